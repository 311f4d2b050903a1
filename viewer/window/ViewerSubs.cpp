/*
 * Implements the viewer's shared conversions: reading a stored position number, formatting week
 * dates, ordering list texts and writing bound values into SQL text. The position number goes
 * through a hand-written scanner, so a text with blanks or trailing letters still yields its
 * leading number.
 */
#include "viewer/window/ViewerSubs.h"

#include <array>

namespace {

// The leading decimal number of a text: blanks are skipped wherever they stand, then a sign,
// digits, one decimal point and an exponent are read up to the first other character; no digits
// give 0.
double leadingValue(const QString& text) {
    QString number;
    bool point = false;
    bool exponent = false;
    bool digits = false;
    for (const QChar c : text) {
        // Blanks are dropped wherever they stand, so "1 2" reads as 12.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            continue;
        }
        const QChar last = number.isEmpty() ? QChar() : number.back();
        // Only ASCII digits are taken, because isDigit alone also accepts the digits of other
        // scripts.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if ((c == u'-' || c == u'+') && (number.isEmpty() || last == u'E')) {
        } else if (c == u'.' && !point && !exponent) {
            point = true;
        } else if ((c == u'e' || c == u'E') && digits && !exponent) {
            // An exponent needs digits before it and is stored as "E" so that the sign test above
            // sees it. A second point or exponent ends the number.
            exponent = true;
            number += u'E';
            continue;
        } else {
            break;
        }
        number += c;
    }
    // An exponent with nothing after it is cut off, so "2.5e" and "2.5E-" both read as 2.5.
    if (number.endsWith(u'E') || number.endsWith(u"E-") || number.endsWith(u"E+")) {
        number.truncate(number.indexOf(u'E'));
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A text with no digits, such as "-", "abc" or an empty one, fails to convert and gives 0.
    return ok ? value : 0.0;
}

}  // namespace

QString PositionCodeFromNumber(const QVariant& number) {
    static const std::array<const char16_t*, 10> codes = {
        u"AGKP", u"DEFL", u"DEFC", u"DEFR", u"MIDL", u"MIDC", u"MIDR", u"STRL", u"STRC", u"STRR"};
    const double value = leadingValue(number.toString());
    for (int n = 1; n <= 10; ++n) {
        // The comparison is exact, so 2.5 or 7.0001 matches no code and falls through to "?".
        if (value == n) {
            return QString::fromUtf16(codes[static_cast<size_t>(n - 1)]);
        }
    }
    return QStringLiteral("?");
}

QString ShownDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

bool ListTextLess(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    // Texts equal without regard to case fall back to the case-sensitive order, so "ABC" always
    // comes before "abc".
    return folded != 0 ? folded < 0 : a < b;
}

QString SqlWithLiterals(const QString& sql, const QVariantList& values) {
    QString out;
    qsizetype next = 0;
    for (const QChar c : sql) {
        // Once the values run out, any further question marks are copied unchanged.
        if (c != u'?' || next >= values.size()) {
            out += c;
            continue;
        }
        const QVariant& value = values[next++];
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                out += value.toString();
                break;
            case QMetaType::QDate:
                out += u'\'' + value.toDate().toString(Qt::ISODate) + u'\'';
                break;
            default:
                // Every other type, texts included, is quoted with each single quote doubled, so
                // it's becomes 'it''s'.
                out += u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        }
    }
    return out;
}
