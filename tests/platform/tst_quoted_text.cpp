#include <QtTest>

#include "platform/QuotedText.h"

// How a message shows a text from outside: whole between quotes when it is short and plain, with
// its ends still clear whatever quotes it holds; else only its length.
class TestQuotedText : public QObject {
    Q_OBJECT
private slots:
    void outsideTextAsAMessageShowsIt_data();
    void outsideTextAsAMessageShowsIt();
};

void TestQuotedText::outsideTextAsAMessageShowsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a file name") << "ASHVSQUA.TXT"
                                 << "\"ASHVSQUA.TXT\"";
    QTest::newRow("nothing") << ""
                             << "\"\"";
    QTest::newRow("a quote inside") << "ZZ#Q\"uote.TXT"
                                    << "\"ZZ#Q\"\"uote.TXT\"";
    QTest::newRow("a quote alone") << "\""
                                   << "\"\"\"\"";
    QTest::newRow("two quotes") << "\"\""
                                << "\"\"\"\"\"\"";
    QTest::newRow("a quote at the end") << "NEWS.TXT\""
                                        << "\"NEWS.TXT\"\"\"";
    QTest::newRow("a quote at the start") << "\"NEWS.TXT"
                                          << "\"\"\"NEWS.TXT\"";
    QTest::newRow("blanks and a %1") << " A %1 "
                                     << "\" A %1 \"";
    QTest::newRow("300 characters") << QString(300, u'x') << u'"' + QString(300, u'x') + u'"';
    QTest::newRow("301 characters")
        << QString(301, u'x') << "(a text of 301 characters, not shown)";
    // The bound is the text's own length, not what its doubled quotes make of it.
    QTest::newRow("300 quotes") << QString(300, u'"') << u'"' + QString(600, u'"') + u'"';
    QTest::newRow("301 quotes") << QString(301, u'"') << "(a text of 301 characters, not shown)";
    QTest::newRow("a line break") << "A\r\nB"
                                  << "(a text of 4 characters, not shown)";
    // A tab only moves the words after it along the line: it shows as a blank.
    QTest::newRow("a tab") << "A\tB"
                           << "\"A B\"";
    QTest::newRow("a tab and a line break") << "A\tB\nC"
                                            << "(a text of 5 characters, not shown)";
    QTest::newRow("ESC and a quote") << "\"\x1b[2J\""
                                     << "(a text of 6 characters, not shown)";
    QTest::newRow("U+202E") << QStringLiteral(u"AB\u202eTXT.EXE")
                            << "(a text of 10 characters, not shown)";
    QTest::newRow("U+2028") << QStringLiteral(u"A\u2028B") << "(a text of 3 characters, not shown)";
    // Invisible format characters beyond the first 65536 hide as those below do: each is a pair
    // of UTF-16 halves, and the length counts both.
    QTest::newRow("U+E0001, a language tag")
        << QStringLiteral(u"NEWS\U000E0001.TXT") << "(a text of 10 characters, not shown)";
    QTest::newRow("tag letters U+E0041 and U+E007F")
        << QStringLiteral(u"A\U000E0041\U000E007FB") << "(a text of 6 characters, not shown)";
    QTest::newRow("U+1BCA0, a shorthand format control")
        << QStringLiteral(u"A\U0001BCA0B") << "(a text of 4 characters, not shown)";
    QTest::newRow("U+1BCA3, a shorthand format control")
        << QStringLiteral(u"\U0001BCA3") << "(a text of 2 characters, not shown)";
    // What can be seen stays, beyond the first 65536 too.
    QTest::newRow("an emoji") << QStringLiteral(u"GOAL\U0001F600.TXT")
                              << QStringLiteral(u"\"GOAL\U0001F600.TXT\"");
    QTest::newRow("a CJK Extension B character")
        << QStringLiteral(u"\U00020000\"") << QStringLiteral(u"\"\U00020000\"\"\"");
}

void TestQuotedText::outsideTextAsAMessageShowsIt() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(platform::quoted(text), shown);
}

QTEST_GUILESS_MAIN(TestQuotedText)
#include "tst_quoted_text.moc"
