#include "viewer/packs/PackImport.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileLimits.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/SqlDatabase.h"
#include "shared/StatsCodeTables.h"
#include "viewer/packs/PackFile.h"

namespace {

// The longest text a value record or a summary record may declare. A pack is not trusted to
// declare honestly, so nothing larger is ever allocated.
constexpr qint64 kValueCap = 64 * 1024;
constexpr qint64 kSummaryCap = 8 * 1024 * 1024;
constexpr qint64 kLowestMatchCode = 1;
constexpr qint64 kHighestMatchCode = 2147483647;

const QString kSummaryTable = QStringLiteral("Summary");

// A pack that fails a check: the message names the record.
struct BadPack {
    QString problem;
};

// A record of the pack as the messages name it; the text is made only for a message.
struct Where {
    qint64 record = 0;
    QStringView table;
    QString text() const { return QStringLiteral("Record %1 (table %2)").arg(record).arg(table); }
};

// Where a record's compressed text splits into its declared length and its zlib stream.
struct Declared {
    qsizetype colon = 0;
    qint64 length = 0;
};

// The declared length of the compressed text at the start of `record`. Throws BadPack, `where`
// naming the record, when the record holds none or declares more than `cap`.
Declared declaredLength(QByteArrayView record, qint64 cap, const Where& where) {
    qsizetype colon = 0;
    while (colon < record.size() && colon <= 9 && record[colon] >= '0' && record[colon] <= '9') {
        ++colon;
    }
    if (colon > 9) {
        throw BadPack{where.text() + QStringLiteral(" gives its length in more than nine digits.")};
    }
    if (colon == 0 || colon >= record.size() || record[colon] != ':') {
        throw BadPack{where.text() + QStringLiteral(" is neither a table name nor a value.")};
    }
    const qint64 length = record.first(colon).toLongLong();
    if (length > cap) {
        throw BadPack{where.text() + QStringLiteral(" declares a text of %1 characters; at most %2 "
                                                    "are taken.")
                                         .arg(length)
                                         .arg(cap)};
    }
    return Declared{colon, length};
}

// One reused inflate stream for every value of a pack.
class Inflater {
public:
    Inflater() = default;
    ~Inflater() {
        if (ready_) {
            inflateEnd(&z_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends to `out` the plain bytes of the compressed text at the start of `record`, which
    // declares `declared`: all of the declared length, the bytes its stream lacks being blanks.
    // The filler after the stream is not read. Throws BadPack, `where` naming the record.
    void appendTo(QByteArray& out, QByteArrayView record, const Declared& declared,
                  const Where& where) {
        if (!ready_) {
            if (inflateInit(&z_) != Z_OK) {
                throw BadPack{QStringLiteral("There is not memory enough to read the pack.")};
            }
            ready_ = true;
        } else {
            inflateReset(&z_);
        }
        const qsizetype from = out.size();
        const qsizetype length = static_cast<qsizetype>(declared.length);
        // One byte more than declared, so that a stream holding more shows as such.
        out.resize(from + length + 1);
        const QByteArrayView data = record.sliced(declared.colon + 1);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z_.avail_in = static_cast<uInt>(data.size());
        z_.next_out = reinterpret_cast<Bytef*>(out.data() + from);
        z_.avail_out = static_cast<uInt>(length + 1);
        const int result = inflate(&z_, Z_FINISH);
        if (result == Z_STREAM_END) {
            if (static_cast<qint64>(z_.total_out) > declared.length) {
                throw tooLong(where, declared.length);
            }
            // A whole stream shorter than its length reads as its text and then blanks.
            std::fill(out.begin() + from + static_cast<qsizetype>(z_.total_out),
                      out.begin() + from + length, ' ');
            out.resize(from + length);
            return;
        }
        if (result == Z_BUF_ERROR && z_.avail_out == 0) {
            throw tooLong(where, declared.length);
        }
        if (result == Z_BUF_ERROR) {
            throw BadPack{where.text() + QStringLiteral(" is cut short.")};
        }
        if (result == Z_MEM_ERROR) {
            throw BadPack{QStringLiteral("There is not memory enough to read the pack.")};
        }
        throw BadPack{where.text() +
                      QStringLiteral(" cannot be uncompressed: its data is corrupt.")};
    }

private:
    static BadPack tooLong(const Where& where, qint64 length) {
        return BadPack{
            where.text() +
            QStringLiteral(" holds more than the %1 characters its length says.").arg(length)};
    }

    z_stream z_{};
    bool ready_ = false;
};

// A column of a local table, with the limits its definition sets.
struct Field {
    QString name;
    pack::ColumnKind kind = pack::ColumnKind::Text;
    bool matchCode = false;
    std::optional<std::pair<qint64, qint64>> range;  // whole numbers
    std::optional<qsizetype> width;                  // texts
};

// The limits written in a table's definition, one column per line as the schema writes them:
// "Name INTEGER ... BETWEEN a AND b" and "Name TEXT ... length(Name) <= n".
void readLimits(platform::SqlDatabase& db, const QString& table, QList<Field>& fields) {
    platform::SqlStatement sql = db.run(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    if (!sql.next()) {
        return;
    }
    static const QRegularExpression column(QStringLiteral("^\\s*\"?(\\w+)\"?\\s"));
    static const QRegularExpression between(
        QStringLiteral("BETWEEN\\s+(-?\\d+)\\s+AND\\s+(-?\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression length(
        QStringLiteral("length\\(\\s*\\w+\\s*\\)\\s*<=\\s*(\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : sql.value(0).toString().split(u'\n')) {
        const QRegularExpressionMatch name = column.match(line);
        if (!name.hasMatch()) {
            continue;
        }
        for (Field& field : fields) {
            if (field.name.compare(name.captured(1), Qt::CaseInsensitive) != 0) {
                continue;
            }
            if (const QRegularExpressionMatch m = between.match(line); m.hasMatch()) {
                field.range = std::pair(m.captured(1).toLongLong(), m.captured(2).toLongLong());
            }
            if (const QRegularExpressionMatch m = length.match(line); m.hasMatch()) {
                field.width = m.captured(1).toLongLong();
            }
        }
    }
}

bool isMatchTable(const QString& table) {
    return table == u"MatchMain" || table == u"MatchTeam" || table == u"MatchPlayer" ||
           table == u"MatchGoal";
}

// The tables whose rows carry no key: a row equal to a stored one is the same fact sent again.
bool isKeylessTable(const QString& table) {
    return table == u"Coaching" || table == u"Managers" || table == u"Skills" ||
           table == u"Tables" || table == u"Trades";
}

QList<Field> localFields(platform::SqlDatabase& db, const QString& table) {
    QString error;
    const std::optional<QList<pack::Column>> columns = pack::tableColumns(db, table, &error);
    if (!columns) {
        throw BadPack{error};
    }
    QList<Field> fields;
    for (const pack::Column& column : *columns) {
        fields.append(Field{column.name, column.kind, false, std::nullopt, std::nullopt});
    }
    if (isMatchTable(table)) {
        fields.first().matchCode = true;
    }
    readLimits(db, table, fields);
    return fields;
}

// A number written with "." or "," before its decimals.
std::optional<double> realNumber(QString text) {
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok) {
        return whole;
    }
    // A whole number written with decimals, as another viewer may write a number column.
    const std::optional<double> real = realNumber(text);
    if (real && std::trunc(*real) == *real && std::fabs(*real) < 9.0e15) {
        return static_cast<qint64>(*real);
    }
    return std::nullopt;
}

// How a pack writes the day and the month of a date such as 5/8/2026. Viewers write their dates
// day first, but other systems write their short date month first, and a date whose day is 12
// or less reads both ways: the order is decided once for the whole pack (checkPack), never one
// date at a time.
enum class DateOrder { Undecided, DayFirst, MonthFirst };

// The two readings of a date written with slashes, day first (d/M/yyyy) and month first
// (M/d/yyyy): one or two digits for each of the first two parts, four for the year. A reading
// that names no real day is invalid; both are for a text of any other form. Read by hand: Qt's
// parser of a format costs more than storing the row.
struct SlashDate {
    QDate dayFirst;
    QDate monthFirst;
    bool readsOneWay() const { return dayFirst.isValid() != monthFirst.isValid(); }
    bool readsTwoWays() const {
        return dayFirst.isValid() && monthFirst.isValid() && dayFirst != monthFirst;
    }
};

SlashDate slashDate(QStringView text) {
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const QChar c : text) {
        if (c == u'/' && part < 2) {
            ++part;
        } else if (c >= u'0' && c <= u'9' && digits[part] < 4) {
            values[part] = values[part] * 10 + (c.unicode() - u'0');
            ++digits[part];
        } else {
            return SlashDate();
        }
    }
    const bool slashForm = part == 2 && digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 &&
                           digits[1] <= 2 && digits[2] == 4;
    if (!slashForm) {
        return SlashDate();
    }
    return SlashDate{QDate(values[2], values[1], values[0]),
                     QDate(values[2], values[0], values[1])};
}

// A date as the pack's order reads it, or as year-month-day, which reads one way whatever the
// order. Undecided takes either reading: the pack is still being checked.
std::optional<QDate> dateValue(const QString& text, DateOrder order) {
    if (text.size() == 10) {
        const QDate iso = QDate::fromString(text, Qt::ISODate);
        if (iso.isValid()) {
            return iso;
        }
    }
    const SlashDate slash = slashDate(text);
    QDate date;
    switch (order) {
        case DateOrder::DayFirst:
            date = slash.dayFirst;
            break;
        case DateOrder::MonthFirst:
            date = slash.monthFirst;
            break;
        case DateOrder::Undecided:
            date = slash.dayFirst.isValid() ? slash.dayFirst : slash.monthFirst;
            break;
    }
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The value to store for a pack's text in `field`. A number or a date may stand before blanks
// (a declared length above its text's gives them), which the database would not take.
QVariant fieldValue(const QString& packText, const Field& field, qint64 record,
                    const QString& table, DateOrder order) {
    const QString text = field.kind == pack::ColumnKind::Text && !field.matchCode
                             ? packText
                             : TrimTrailingBlanks(packText);
    const auto refuse = [&](const QString& why) {
        // A hostile text may be long: the message shows its beginning.
        const QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
        return BadPack{QStringLiteral("Record %1 (table %2, column %3): %4 %5")
                           .arg(record)
                           .arg(table, field.name, platform::quoted(shown), why)};
    };
    if (field.matchCode) {
        const std::optional<qint64> code = wholeNumber(text);
        if (!code || *code < kLowestMatchCode || *code > kHighestMatchCode) {
            throw refuse(QStringLiteral("is no match code"));
        }
        return *code;
    }
    if (field.kind == pack::ColumnKind::Text) {
        const QString stored = TrimTrailingBlanks(text);
        if (field.width && stored.size() > *field.width) {
            throw refuse(QStringLiteral("is longer than the %1 characters the column holds")
                             .arg(*field.width));
        }
        return stored;
    }
    // The empty text is how a pack carries a value that was not set.
    if (text.isEmpty()) {
        return QVariant();
    }
    switch (field.kind) {
        case pack::ColumnKind::Whole: {
            const std::optional<qint64> whole = wholeNumber(text);
            if (!whole) {
                throw refuse(QStringLiteral("is not a whole number"));
            }
            if (field.range && (*whole < field.range->first || *whole > field.range->second)) {
                throw refuse(QStringLiteral("lies outside %1 to %2")
                                 .arg(field.range->first)
                                 .arg(field.range->second));
            }
            return *whole;
        }
        case pack::ColumnKind::Real: {
            const std::optional<double> real = realNumber(text);
            if (!real) {
                throw refuse(QStringLiteral("is not a number"));
            }
            return *real;
        }
        case pack::ColumnKind::Date: {
            const std::optional<QDate> date = dateValue(text, order);
            if (!date) {
                throw refuse(QStringLiteral("is not a date"));
            }
            return date->toString(Qt::ISODate);
        }
        case pack::ColumnKind::Text:
            break;
    }
    return text;
}

// A table block of a checked pack: where its rows' texts stand among the pack's texts.
struct Block {
    QString table;
    qint64 nameRecord = 0;
    qint64 firstText = 0;
    qint64 rows = 0;
};

struct SummaryRow {
    qint64 record = 0;
    qint64 matchCode = 0;
    qint64 text = 0;
};

// A date of the pack with day and month, where it stands.
struct DateSeen {
    QString text;
    qint64 record = 0;
    QString table;
    SlashDate readings;

    QString where() const {
        return QStringLiteral("%1 (record %2, table %3)")
            .arg(platform::quoted(text))
            .arg(record)
            .arg(table);
    }
};

// A date as the person at the screen reads it, whatever the system's language: 5 August 2026.
QString spelt(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"));
}

// A pack decoded and checked against the local tables. Only its plain texts are kept, every
// value's and summary's bytes one after the other, bounded by kMaxPackTextBytes; the rows are
// made from them again while they are stored.
struct CheckedPack {
    QByteArray texts;
    std::vector<quint32> ends;  // where each text ends in `texts`
    QList<Block> blocks;
    QList<SummaryRow> summaries;
    QHash<QString, QList<Field>> fieldsOf;
    // The order of every date of the pack. Undecided while the pack's dates all read two ways
    // (`twoWays` is the first of them): only the person importing it can tell.
    DateOrder dateOrder = DateOrder::DayFirst;
    std::optional<DateSeen> twoWays;

    QByteArrayView text(qint64 index) const {
        const quint32 from = index == 0 ? 0 : ends[static_cast<size_t>(index - 1)];
        return QByteArrayView(texts).sliced(from, ends[static_cast<size_t>(index)] - from);
    }
    // Row `row` of `block` as the values to store; the values were checked before.
    QVariantList row(const Block& block, qint64 row) const {
        const QList<Field> fields = fieldsOf.value(block.table);
        const qint64 first = block.firstText + row * fields.size();
        QVariantList values;
        values.reserve(fields.size());
        for (qsizetype c = 0; c < fields.size(); ++c) {
            values.append(fieldValue(platform::gameCodePage().decode(text(first + c)), fields[c],
                                     block.nameRecord + 1 + row * fields.size() + c, block.table,
                                     dateOrder));
        }
        return values;
    }
    qint64 firstRecord(const Block& block, qint64 row) const {
        return block.nameRecord + 1 + row * fieldsOf.value(block.table).size();
    }
    // The stored summary: a compressed text, one character per byte.
    QString summary(const SummaryRow& row) const {
        return compressedTextCodePage().decode(text(row.text));
    }
};

void tick(const PackImportProgress& progress) {
    if (progress.tick) {
        progress.tick();
    }
}

// The whole pack decoded and checked against the local tables. The lengths its texts declare
// are added up first, so that a pack that would inflate past kMaxPackTextBytes is refused
// before any of it is inflated.
CheckedPack checkPack(platform::SqlDatabase& db, const QByteArray& bytes,
                      const PackImportProgress& progress) {
    if (bytes.isEmpty()) {
        throw BadPack{QStringLiteral("The file is empty.")};
    }
    const pack::Reader reader(bytes);
    if (reader.strayValues() > 0) {
        throw BadPack{QStringLiteral("Record 1 is not the name of a table.")};
    }
    if (reader.markerRecord() == 0) {
        throw BadPack{
            QStringLiteral("The file has no \"Summary\" record after its tables: it is cut short "
                           "or it is not a pack.")};
    }
    // Past the marker the file ends before its first summary record (nothing reads the bytes
    // up to it, whether they were written or not), or holds whole summary records.
    const qint64 summaryStart = (reader.firstSummary() - 1) * pack::kSummaryRecordLength;
    if (bytes.size() > summaryStart &&
        (bytes.size() - summaryStart) % pack::kSummaryRecordLength != 0) {
        throw BadPack{QStringLiteral("The summary part of the file is cut short inside record %1.")
                          .arg(bytes.size() / pack::kSummaryRecordLength + 1)};
    }

    // The records as they stand in the file's bytes, which the reader has found whole.
    const auto tableRecord = [&](qint64 record) {
        return QByteArrayView(bytes).sliced((record - 1) * pack::kTableRecordLength,
                                            pack::kTableRecordLength);
    };
    const auto summaryRecord = [&](qint64 record) {
        return QByteArrayView(bytes).sliced((record - 1) * pack::kSummaryRecordLength,
                                            pack::kSummaryRecordLength);
    };

    CheckedPack checked;
    for (const pack::Reader::Block& found : reader.blocks()) {
        if (!checked.fieldsOf.contains(found.table)) {
            checked.fieldsOf.insert(found.table, localFields(db, found.table));
        }
        const qsizetype columns = checked.fieldsOf[found.table].size();
        if (found.valueCount % columns != 0) {
            throw BadPack{QStringLiteral("The %1 block from record %2 holds %3 values, which are "
                                         "no whole number of rows of %4 columns.")
                              .arg(found.table)
                              .arg(found.nameRecord)
                              .arg(found.valueCount)
                              .arg(columns)};
        }
    }

    // What the texts declare together, and the match codes of the summaries.
    QList<qint64> summaryCodes;
    qint64 total = 0;
    const auto count = [&](const Declared& d, qint64 record) {
        total += d.length;
        if (total > kMaxPackTextBytes) {
            throw BadPack{QStringLiteral("Its values and summaries come to more than %1 of text "
                                         "(record %2 passes that), more than any real pack "
                                         "holds.")
                              .arg(platform::limitText(kMaxPackTextBytes))
                              .arg(record)};
        }
    };
    for (const pack::Reader::Block& found : reader.blocks()) {
        for (qint64 i = 0; i < found.valueCount; ++i) {
            const qint64 record = found.firstValueRecord() + i;
            count(declaredLength(tableRecord(record), kValueCap, Where{record, found.table}),
                  record);
        }
    }
    for (qint64 i = 0; i < reader.summaryCount(); ++i) {
        const qint64 record = reader.firstSummary() + i;
        const QByteArrayView bytesOf = summaryRecord(record);
        const Where where{record, kSummaryTable};
        const QByteArrayView code = bytesOf.first(pack::kMatchCodeDigits);
        bool digits = true;
        for (const char c : code) {
            digits = digits && c >= '0' && c <= '9';
        }
        const qint64 matchCode = digits ? code.toLongLong() : 0;
        if (matchCode < kLowestMatchCode || matchCode > kHighestMatchCode) {
            throw BadPack{where.text() + QStringLiteral(": %1 is no match code")
                                             .arg(platform::quoted(QString::fromLatin1(code)))};
        }
        summaryCodes.append(matchCode);
        count(declaredLength(bytesOf.sliced(pack::kMatchCodeDigits), kSummaryCap, where), record);
    }

    // The texts themselves: room for all of them at once, so the store never grows twice over.
    checked.texts.reserve(static_cast<qsizetype>(total) + 1);
    Inflater inflater;
    const platform::CodePage& page = platform::gameCodePage();
    const auto inflateText = [&](QByteArrayView record, qint64 cap, const Where& where) {
        inflater.appendTo(checked.texts, record, declaredLength(record, cap, where), where);
        checked.ends.push_back(static_cast<quint32>(checked.texts.size()));
        return static_cast<qint64>(checked.ends.size()) - 1;
    };
    // The first date that reads day first only, month first only, and two ways.
    std::optional<DateSeen> dayFirstOnly;
    std::optional<DateSeen> monthFirstOnly;
    std::optional<DateSeen> twoWays;
    for (const pack::Reader::Block& found : reader.blocks()) {
        const QList<Field>& fields = checked.fieldsOf[found.table];
        const qint64 rows = found.valueCount / fields.size();
        checked.blocks.append(
            Block{found.table, found.nameRecord, qint64(checked.ends.size()), rows});
        for (qint64 i = 0; i < found.valueCount; ++i) {
            const qint64 record = found.firstValueRecord() + i;
            const qint64 at =
                inflateText(tableRecord(record), kValueCap, Where{record, found.table});
            const QString text = page.decode(checked.text(at));
            const Field& field = fields[static_cast<qsizetype>(i % fields.size())];
            // Every date reads at least one way here; which way is decided below.
            fieldValue(text, field, record, found.table, DateOrder::Undecided);
            if (field.kind == pack::ColumnKind::Date) {
                const QString date = TrimTrailingBlanks(text);
                const SlashDate readings = slashDate(date);
                std::optional<DateSeen>* seen = nullptr;
                if (readings.readsTwoWays()) {
                    seen = &twoWays;
                } else if (readings.readsOneWay()) {
                    seen = readings.dayFirst.isValid() ? &dayFirstOnly : &monthFirstOnly;
                }
                if (seen && !*seen) {
                    *seen = DateSeen{date, record, found.table, readings};
                }
            }
            if ((i + 1) % fields.size() == 0) {
                tick(progress);
            }
        }
    }
    if (dayFirstOnly && monthFirstOnly) {
        throw BadPack{QStringLiteral("Its dates are not written in one order: %1 reads only day "
                                     "first, %2 only month first.")
                          .arg(dayFirstOnly->where(), monthFirstOnly->where())};
    }
    if (dayFirstOnly) {
        checked.dateOrder = DateOrder::DayFirst;
    } else if (monthFirstOnly) {
        checked.dateOrder = DateOrder::MonthFirst;
    } else if (twoWays) {
        checked.dateOrder = DateOrder::Undecided;
        checked.twoWays = twoWays;
    }
    for (qint64 i = 0; i < reader.summaryCount(); ++i) {
        const qint64 record = reader.firstSummary() + i;
        const qint64 at = inflateText(summaryRecord(record).sliced(pack::kMatchCodeDigits),
                                      kSummaryCap, Where{record, kSummaryTable});
        checked.summaries.append(SummaryRow{record, summaryCodes[i], at});
        tick(progress);
    }
    return checked;
}

// The database failed a statement; the transaction is rolled back.
struct DatabaseFailure {
    QString problem;
};

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// "a IS ? AND b IS ?" over `columns`.
QString allEqual(const QStringList& columns) {
    QStringList terms;
    for (const QString& column : columns) {
        terms.append(quoted(column) + QStringLiteral(" IS ?"));
    }
    return terms.join(QStringLiteral(" AND "));
}

// A row's values in few bytes: two rows of a table with the same digest are the same row.
struct RowDigest {
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const RowDigest&) const = default;
};

struct RowDigestHash {
    size_t operator()(const RowDigest& digest) const { return static_cast<size_t>(digest.low); }
};

// The rows of each table that the pack has given so far.
class GivenRows {
public:
    // True when an equal row of `table` was given before; the row counts as given from now.
    bool givenBefore(const QString& table, const QVariantList& row) {
        hash_.reset();
        for (const QVariant& value : row) {
            // The kind of each value, then its bytes: 1 and "1" are not the same value.
            if (value.isNull()) {
                hash_.addData("n");
            } else if (value.typeId() == QMetaType::LongLong) {
                const qint64 whole = value.toLongLong();
                hash_.addData("i");
                hash_.addData(QByteArrayView(reinterpret_cast<const char*>(&whole), sizeof whole));
            } else if (value.typeId() == QMetaType::Double) {
                const double real = value.toDouble();
                hash_.addData("d");
                hash_.addData(QByteArrayView(reinterpret_cast<const char*>(&real), sizeof real));
            } else {
                const QString text = value.toString();
                const qint64 size = text.size();
                hash_.addData("s");
                hash_.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
                hash_.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()),
                                             text.size() * qsizetype(sizeof(char16_t))));
            }
        }
        const QByteArray sum = hash_.result();
        RowDigest digest;
        std::memcpy(&digest.high, sum.constData(), sizeof digest.high);
        std::memcpy(&digest.low, sum.constData() + sizeof digest.high, sizeof digest.low);
        return !rows_[table].insert(digest).second;
    }
    void forget(const QString& table) { rows_.remove(table); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha1};
    QHash<QString, std::unordered_set<RowDigest, RowDigestHash>> rows_;
};

class Importer {
public:
    Importer(platform::SqlDatabase& db, const CheckedPack& pack, const PackImportProgress& progress)
        : db_(db),
          pack_(pack),
          progress_(progress),
          tomorrow_(QDate::currentDate().addDays(1).toString(Qt::ISODate)) {}

    PackImportResult run() {
        for (const char* table : {"Coaching", "Managers", "Skills", "Tables", "Trades"}) {
            platform::SqlStatement last = prepare(
                QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(quoted(table)));
            exec(last, {});
            last.next();
            storedUpTo_.insert(QString::fromLatin1(table), last.value(0).toLongLong());
        }
        // The matches first, so that the rows of a refused match are known before they come.
        for (const Block& block : pack_.blocks) {
            reading(block.table);
            if (block.table == u"Clubs") {
                replaceClubs(block);
            } else if (block.table == u"MatchMain") {
                addMatches(block);
            }
        }
        reading(kSummaryTable);
        for (const Block& block : pack_.blocks) {
            reading(block.table);
            if (block.table != u"Clubs" && block.table != u"MatchMain") {
                addRows(block);
            }
        }
        reading(kSummaryTable);
        addSummaries();
        return result_;
    }

private:
    void reading(const QString& table) {
        if (progress_.reading) {
            progress_.reading(table);
        }
    }

    platform::SqlStatement prepare(const QString& sql) {
        platform::SqlStatement statement = db_.prepare(sql);
        if (!statement.ok()) {
            throw DatabaseFailure{statement.error()};
        }
        return statement;
    }

    void exec(platform::SqlStatement& statement, const QVariantList& values,
              const Where& where = {}) {
        if (!statement.exec(values)) {
            throw DatabaseFailure{
                (where.record == 0 ? QString() : where.text() + QStringLiteral(" was refused: ")) +
                statement.error()};
        }
    }

    bool found(platform::SqlStatement& query, const QVariantList& values, const Where& where) {
        exec(query, values, where);
        return query.next();
    }

    // The columns of a block that hold dates.
    QList<qsizetype> dateColumns(const Block& block) const {
        QList<qsizetype> dates;
        const QList<Field> fields = pack_.fieldsOf.value(block.table);
        for (qsizetype c = 0; c < fields.size(); ++c) {
            if (fields[c].kind == pack::ColumnKind::Date) {
                dates.append(c);
            }
        }
        return dates;
    }

    // No week after tomorrow has been played (tomorrow leaves room for a peer a time zone
    // ahead); stored, such a date would stand as the database's latest week from then on.
    bool afterTomorrow(const QVariantList& row, const QList<qsizetype>& dates) const {
        for (const qsizetype c : dates) {
            // ISO texts sort as their days do; a missing date is the empty text, before any day.
            if (row[c].toString() > tomorrow_) {
                return true;
            }
        }
        return false;
    }

    // A row left out as a match's: for its match's date, or because the match was refused.
    void leaveOutOfMatch(qint64 code) {
        ++(late_.contains(code) ? result_.rowsAfterTomorrow : result_.skippedRows);
    }

    QStringList columnsOf(const Block& block) const {
        QStringList columns;
        for (const Field& field : pack_.fieldsOf.value(block.table)) {
            columns.append(field.name);
        }
        return columns;
    }

    platform::SqlStatement insertInto(const QString& table, const QStringList& columns) {
        QStringList names;
        for (const QString& column : columns) {
            names.append(quoted(column));
        }
        return prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(table), names.join(QStringLiteral(", ")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    }

    void replaceClubs(const Block& block) {
        platform::SqlStatement empty = prepare(QStringLiteral("DELETE FROM Clubs"));
        exec(empty, {});
        given_.forget(block.table);
        platform::SqlStatement insert = insertInto(block.table, columnsOf(block));
        for (qint64 r = 0; r < block.rows; ++r) {
            const QVariantList row = pack_.row(block, r);
            if (given_.givenBefore(block.table, row)) {
                ++result_.skippedRows;
            } else {
                exec(insert, row, Where{pack_.firstRecord(block, r), block.table});
            }
            tick(progress_);
        }
    }

    // A match whose code is stored, or which is stored under another code, is refused; so is a
    // match whose code an earlier match of the pack took, though the rows of that one stay.
    void addMatches(const Block& block) {
        const QStringList columns = columnsOf(block);
        platform::SqlStatement insert = insertInto(block.table, columns);
        platform::SqlStatement byCode =
            prepare(QStringLiteral("SELECT 1 FROM MatchMain WHERE %1 = ?").arg(quoted(columns[0])));
        platform::SqlStatement sameByCode =
            prepare(QStringLiteral("SELECT 1 FROM MatchMain WHERE %1").arg(allEqual(columns)));
        platform::SqlStatement sameMatch =
            prepare(QStringLiteral("SELECT 1 FROM MatchMain WHERE %1 LIMIT 1")
                        .arg(allEqual(columns.mid(1))));
        const QList<qsizetype> dates = dateColumns(block);
        for (qint64 r = 0; r < block.rows; ++r) {
            const QVariantList row = pack_.row(block, r);
            const Where where{pack_.firstRecord(block, r), block.table};
            const qint64 code = row[0].toLongLong();
            if (afterTomorrow(row, dates)) {
                ++result_.rowsAfterTomorrow;
                // Left out as a refused match is, with its rows, unless the code is of a match
                // this pack has stored.
                if (!added_.contains(code)) {
                    refused_.insert(code);
                    late_.insert(code);
                    // A summary under the code may be this match's: none goes to a stored
                    // match of the code.
                    storedAsGiven_.insert(code, false);
                }
            } else if (found(byCode, {code}, where)) {
                ++result_.refusedMatches;
                const bool same = found(sameByCode, row, where);
                if (!same) {
                    ++result_.matchCodesInUse;
                }
                if (!added_.contains(code)) {
                    refused_.insert(code);
                    // A pack that gives the code to another match as well leaves it unknown
                    // which of the two its summary is of.
                    storedAsGiven_.insert(code, same && storedAsGiven_.value(code, true));
                }
            } else if (found(sameMatch, row.mid(1), where)) {
                ++result_.refusedMatches;
                refused_.insert(code);
            } else {
                exec(insert, row, where);
                added_.insert(code);
            }
            tick(progress_);
        }
    }

    void addRows(const Block& block) {
        const QStringList columns = columnsOf(block);
        platform::SqlStatement insert = insertInto(block.table, columns);
        const bool ofMatches = isMatchTable(block.table);
        std::optional<platform::SqlStatement> stored;
        if (isKeylessTable(block.table)) {
            stored = prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <= ? LIMIT 1")
                                 .arg(quoted(block.table), allEqual(columns)));
        }
        const qint64 upTo = storedUpTo_.value(block.table);
        const QList<qsizetype> dates = dateColumns(block);
        for (qint64 r = 0; r < block.rows; ++r) {
            const QVariantList row = pack_.row(block, r);
            const Where where{pack_.firstRecord(block, r), block.table};
            if (afterTomorrow(row, dates)) {
                ++result_.rowsAfterTomorrow;
            } else if (ofMatches && refused_.contains(row[0].toLongLong())) {
                leaveOutOfMatch(row[0].toLongLong());
            } else if (given_.givenBefore(block.table, row) ||
                       (stored && found(*stored, row + QVariantList{upTo}, where))) {
                ++result_.skippedRows;
            } else {
                exec(insert, row, where);
            }
            tick(progress_);
        }
    }

    void addSummaries() {
        if (pack_.summaries.isEmpty()) {
            return;
        }
        const std::optional<QList<pack::Column>> columns = pack::tableColumns(db_, kSummaryTable);
        if (!columns || columns->size() < 2) {
            throw DatabaseFailure{
                QStringLiteral("The statistics database has no table Summary "
                               "of a match code and a text.")};
        }
        platform::SqlStatement insert =
            insertInto(kSummaryTable, {(*columns)[0].name, (*columns)[1].name});
        platform::SqlStatement hasSummary =
            prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                        .arg(quoted(kSummaryTable), quoted((*columns)[0].name)));
        for (const SummaryRow& summary : pack_.summaries) {
            const QVariantList row = {summary.matchCode, pack_.summary(summary)};
            const Where where{summary.record, kSummaryTable};
            bool add = false;
            if (!refused_.contains(summary.matchCode)) {
                add = !given_.givenBefore(kSummaryTable, row);
            } else if (storedAsGiven_.value(summary.matchCode, false)) {
                // The match may have gone in without its summary, from a pack cut right after
                // its tables; a summary it has stays.
                add = !found(hasSummary, {summary.matchCode}, where);
                result_.summariesOfStoredMatches += add ? 1 : 0;
            }
            if (add) {
                exec(insert, row, where);
            } else if (refused_.contains(summary.matchCode)) {
                leaveOutOfMatch(summary.matchCode);
            } else {
                ++result_.skippedRows;
            }
            tick(progress_);
        }
    }

    platform::SqlDatabase& db_;
    const CheckedPack& pack_;
    const PackImportProgress& progress_;
    PackImportResult result_;
    QSet<qint64> refused_;  // codes whose match the database did not take
    QSet<qint64> added_;    // codes whose match this pack added
    // Refused codes: true while the stored match is the one the pack gives under the code.
    QHash<qint64, bool> storedAsGiven_;
    QSet<qint64> late_;  // refused codes given to a match dated after tomorrow
    QHash<QString, qint64> storedUpTo_;
    GivenRows given_;
    const QString tomorrow_;  // ISO, as the dates of the rows
};

}  // namespace

QString FindPackFile(const QString& folder) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(QStringLiteral("pack.tvp"), Qt::CaseInsensitive) == 0 &&
            entry.isFile() && !entry.isSymLink()) {
            return entry.filePath();
        }
    }
    return QString();
}

PackImportResult ImportPack(platform::SqlDatabase& db, const QString& path,
                            const PackImportProgress& progress, platform::Prompter* prompter) {
    PackImportResult result;
    const auto badPack = [&](const QString& problem) {
        result.outcome = PackImportResult::Outcome::BadPack;
        result.error = problem;
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return badPack(QStringLiteral("The file cannot be read: ") + file.errorString());
    }
    // Nothing of a file past the limit is read: it is no pack a viewer wrote.
    if (file.size() > kMaxPackBytes) {
        return badPack(QStringLiteral("The file holds %1 bytes, more than any real pack (at "
                                      "most %2).")
                           .arg(file.size())
                           .arg(platform::limitText(kMaxPackBytes)));
    }
    QByteArray bytes = file.read(kMaxPackBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return badPack(QStringLiteral("The file cannot be read: ") + file.errorString());
    }
    file.close();
    if (bytes.size() > kMaxPackBytes) {
        return badPack(QStringLiteral("The file grew past %1 while it was read.")
                           .arg(platform::limitText(kMaxPackBytes)));
    }

    CheckedPack checked;
    try {
        checked = checkPack(db, bytes, progress);
    } catch (const BadPack& bad) {
        return badPack(bad.problem);
    }
    if (checked.twoWays) {
        const DateSeen& date = *checked.twoWays;
        const QString readings =
            QStringLiteral("%1 is %2 read day first and %3 read month first")
                .arg(date.where(), spelt(date.readings.dayFirst), spelt(date.readings.monthFirst));
        if (!prompter) {
            return badPack(QStringLiteral("Its dates read two ways, day first or month first: ") +
                           readings +
                           QStringLiteral(", and none of its dates reads one way only."));
        }
        const platform::Answer answer = prompter->ask(
            QStringLiteral("The dates of this pack read two ways: ") + readings +
                QStringLiteral(", and none of its dates reads one way only.\r\n\r\n") +
                QStringLiteral("Yes reads every date of the pack day first (%1).\r\n"
                               "No reads every date of the pack month first (%2).\r\n"
                               "Cancel imports nothing.\r\n\r\n"
                               "Read the dates day first?")
                    .arg(spelt(date.readings.dayFirst), spelt(date.readings.monthFirst)),
            platform::Buttons::YesNoSafeCancel, platform::Icon::Question,
            QStringLiteral("Dates of the pack"));
        if (answer == platform::Answer::Yes) {
            checked.dateOrder = DateOrder::DayFirst;
        } else if (answer == platform::Answer::No) {
            checked.dateOrder = DateOrder::MonthFirst;
        } else {
            result.outcome = PackImportResult::Outcome::Declined;
            return result;
        }
    }
    // The rows are made from the checked texts; the file's bytes are not needed any more.
    bytes = QByteArray();

    platform::SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        result.error = db.lastError();
        return result;
    }
    try {
        result = Importer(db, checked, progress).run();
    } catch (const DatabaseFailure& failure) {
        result = PackImportResult();
        result.error = failure.problem;
        return result;
    }
    if (!transaction.commit()) {
        const QString error = db.lastError();
        db.rollback();
        result = PackImportResult();
        result.error = error;
        return result;
    }
    result.outcome = PackImportResult::Outcome::Imported;
    return result;
}
