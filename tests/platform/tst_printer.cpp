/*
 * Tests printText by printing to PDF files in place of a printer. PrinterHook gives the dialog's
 * answer, the copies and the output file, queued with setNextAnswer, and records every job it
 * showed; with nothing queued, the dialog counts as cancelled. The PDF's text, from pdfText, is
 * compared line by line, with each form feed counting one page. Each test gets its own folder from
 * init and loses it in cleanup, so file names can repeat between tests.
 */
#include <QtTest>

#include <QFile>
#include <QFontDatabase>

#include "platform/gui/Printer.h"
#include "support/TestSupport.h"

using platform::PrinterHook;
using platform::PrintOutcome;

namespace {

QStringList numberedLines(int count) {
    QStringList lines;
    for (int n = 1; n <= count; ++n) {
        lines << QStringLiteral("Line %1 of the sheet").arg(n, 3, 10, QLatin1Char('0'));
    }
    return lines;
}

// The PDF's non-empty lines, each without the blanks that pdftotext lays out before it.
QStringList printedText(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        // Form feeds are removed before trimming, so a line that starts a page still compares
        // equal to the line that was asked for.
        const QString bare = QString(line).remove(u'\f').trimmed();
        if (!bare.isEmpty()) {
            lines << bare;
        }
    }
    return lines;
}

}  // namespace

// The printer layer: the dialog's copies or cancel through the hook, a fixed-pitch font, the
// text line by line over as many pages as it needs, printed to a PDF in place of a printer.
class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linesInOrderOverPages_data();
    void linesInOrderOverPages();
    void copiesAreAllPrinted();
    void cancelPrintsNothing();
    void fixedPitchFontTaken_data();
    void fixedPitchFontTaken();
    void unwritableOutputFails();

private:
    // Created fresh before each test, so no PDF from an earlier test can be mistaken for this
    // one's.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestPrinter::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestPrinter::cleanup() {
    folder_.reset();
}

void TestPrinter::linesInOrderOverPages_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pages");
    // At 6 points, 3 lines fit on one page and 300 need three.
    QTest::newRow("one page") << 3 << 1;
    QTest::newRow("three pages") << 300 << 3;
}

void TestPrinter::linesInOrderOverPages() {
    QFETCH(int, lineCount);
    QFETCH(int, pages);
    const QString pdf = folder_->file(QStringLiteral("out.pdf"));
    // One copy, printed to the test's own PDF.
    PrinterHook().setNextAnswer({1, pdf});
    const QStringList lines = numberedLines(lineCount);
    QString error;
    QCOMPARE(platform::printText(nullptr, {"Sheet", "Courier New", 6, lines}, &error),
             PrintOutcome::Printed);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(PrinterHook().shown().size(), 1);
    QCOMPARE(PrinterHook().shown().first().copies, 1);
    QCOMPARE(PrinterHook().shown().first().lines, lines);
    const QString text = pdfText(pdf);
    QCOMPARE(printedText(text), lines);
    // Each page ends with a form feed, so their count is the page count.
    QCOMPARE(text.count(u'\f'), pages);
    // A page is filled before the next one starts.
    QStringList onPages = text.split(u'\f');
    onPages.removeLast();  // after the last page's form feed
    QList<qsizetype> perPage;
    for (const QString& page : onPages) {
        perPage << printedText(page).size();
    }
    // Every page but the last holds as many lines as the first, and the last holds no more.
    for (qsizetype i = 0; i + 1 < perPage.size(); ++i) {
        QCOMPARE(perPage.at(i), perPage.first());
    }
    QVERIFY(perPage.last() <= perPage.first());
}

void TestPrinter::copiesAreAllPrinted() {
    const QString pdf = folder_->file(QStringLiteral("copies.pdf"));
    // Two copies of two lines give the lines twice and two form feeds, so each copy takes a page
    // of its own.
    PrinterHook().setNextAnswer({2, pdf});
    const QStringList lines = numberedLines(2);
    QCOMPARE(platform::printText(nullptr, {"Sheet", "Courier New", 6, lines}),
             PrintOutcome::Printed);
    QCOMPARE(PrinterHook().shown().first().copies, 2);
    const QString text = pdfText(pdf);
    QCOMPARE(printedText(text), lines + lines);
    QCOMPARE(text.count(u'\f'), 2);
}

// A cancel comes either from no queued answer or from an answer of 0 copies. Both must record a
// job with 0 copies and no lines, and neither may create the file.
void TestPrinter::cancelPrintsNothing() {
    // Nothing queued: the dialog is cancelled.
    QCOMPARE(platform::printText(nullptr, {"Sheet", "Courier New", 6, numberedLines(4)}),
             PrintOutcome::Cancelled);
    PrinterHook().setNextAnswer({0, folder_->file(QStringLiteral("never.pdf"))});
    QCOMPARE(platform::printText(nullptr, {"Sheet", "Courier New", 6, numberedLines(4)}),
             PrintOutcome::Cancelled);
    QCOMPARE(PrinterHook().shown().size(), 2);
    for (const platform::PrintedJob& job : PrinterHook().shown()) {
        QCOMPARE(job.copies, 0);
        QVERIFY(job.lines.isEmpty());
    }
    QVERIFY(!QFile::exists(folder_->file(QStringLiteral("never.pdf"))));
}

// The family asked for where it is installed and fixed-pitch, else the one the set-up installs,
// whatever monospace fonts the machine has besides (fontconfig's first choice among them differs
// from one desktop to the next).
void TestPrinter::fixedPitchFontTaken_data() {
    const QString standard = QStringLiteral("DejaVu Sans Mono");
    const QString courier = QStringLiteral("Courier New");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("taken");
    // What is expected depends on whether this machine has the sheets' family installed.
    QTest::newRow("the sheets' family")
        << courier << (QFontDatabase::hasFamily(courier) ? courier : standard);
    QTest::newRow("the standard family") << standard << standard;
    QTest::newRow("a proportional family") << QStringLiteral("DejaVu Sans") << standard;
    QTest::newRow("no such family") << QStringLiteral("No Such Font At All") << standard;
}

void TestPrinter::fixedPitchFontTaken() {
    QFETCH(QString, asked);
    QFETCH(QString, taken);
    PrinterHook().setNextAnswer({1, folder_->file(QStringLiteral("font.pdf"))});
    // The lines mix narrow and wide characters, blanks and non-ASCII letters, so a proportional
    // font gives at least one character of uneven width.
    const QStringList lines{
        QStringLiteral("Name                 Pos Age  PA CO TA  Value"),
        QStringLiteral("Will Mill-Iliffe     GK   19   9 11  4  £1,250,000"),
        QStringLiteral("Rui Falcão (Mgd)     ST   31 [W] {i} |l| ~@#%&*_=+?!\"/;:")};
    QCOMPARE(platform::printText(nullptr, {"Sheet", asked, 6, lines}), PrintOutcome::Printed);
    const platform::PrintedJob job = PrinterHook().shown().first();
    // The size asked for is passed on unchanged, as a floating-point point size.
    QCOMPARE(job.pointSize, 6.0);
    QFont font(job.fontFamily);
    font.setPointSizeF(job.pointSize);
    const QString uneven = unevenCharacter(font, lines);
    QVERIFY2(uneven.isEmpty(), qPrintable(job.fontFamily + QStringLiteral(": ") + uneven));
    QCOMPARE(job.fontFamily, taken);
}

void TestPrinter::unwritableOutputFails() {
    // The folder does not exist, so the PDF cannot be written and the job is reported as Failed
    // with a reason.
    PrinterHook().setNextAnswer({1, folder_->file(QStringLiteral("no/such/folder/out.pdf"))});
    QString error;
    QCOMPARE(platform::printText(nullptr, {"Sheet", "Courier New", 6, numberedLines(2)}, &error),
             PrintOutcome::Failed);
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
