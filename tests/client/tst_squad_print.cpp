/*
 * Checks printing of the squad sheet. SquadPrintLines cuts sheet lines to kSquadPrintWidth,
 * CurrentClubSquadPrint finds the sheet from the current club's code, and the squad screen's print
 * button sends the lines through the printer hook into a PDF. init gives each case a reset model
 * and a fresh program folder. cleanup unloads the forms and clears both hooks, so recorded jobs
 * and messages never carry into the next case. The screen cases go through openSquad first, then
 * set the printer hook's next answer before clicking the print button.
 */
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "client/files/WeeklyReports.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/SquadPrint.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Printer.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

using platform::PrinterHook;

namespace {

// A sheet line of `length` characters whose every character tells where it stands.
QString ruler(int length) {
    // The character at position i is 'A' + (i / 10) % 26, so 0-9 are 'A', 10-19 'B', and position
    // 260 starts over at 'A'; a cut in the wrong place shows as a wrong letter run. For example,
    // ruler(155).mid(154) is the single letter 'P', since 154 / 10 = 15.
    QString line;
    for (int i = 0; i < length; ++i) {
        line += QChar(u'A' + (i / 10) % 26);
    }
    return line;
}

// Lines as pdftotext gives them back: runs of blanks made one (its layout does not keep every
// blank of a line), empty lines left out.
QStringList simplifiedLines(const QStringList& lines) {
    // simplified() trims both ends and turns each run of whitespace into one blank. Lines that end
    // up empty are dropped, so both sides are compared without their empty sheet lines.
    QStringList kept;
    for (const QString& line : lines) {
        const QString bare = line.simplified();
        if (!bare.isEmpty()) {
            kept << bare;
        }
    }
    return kept;
}

}  // namespace

// The squad print: the club's squad sheet, found by its club code, printed line by line with
// long lines cut to the print width; a cancel or a missing sheet prints nothing.
class TestSquadPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linesSplitAtThePrintWidth_data();
    void linesSplitAtThePrintWidth();
    void sheetFoundByClubCode_data();
    void sheetFoundByClubCode();

    void printedThroughTheDialog();
    void cancelPrintsAndShowsNothing();
    void missingSheetPrintsNothing();
    void printerFailureSaysSo();

private:
    SquadScr& openSquad();
    QString ashValeSheet() const;
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestSquadPrint::init() {
    // Replacing the end-program hooks with no-ops means a call to end the program inside a case
    // does nothing and the test run goes on.
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestSquadPrint::cleanup() {
    // Deferred deletes are flushed both before and after unloadAll, so widgets queued with
    // deleteLater, by the forms and by the unloading itself, are gone before the hooks are cleared
    // and the folder is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MessageBoxHook().clear();
    PrinterHook().clear();
    folder_.reset();
}

// At a width of 154: 154 characters stay whole; 155 give 154 + 1; 200 give 154 + 46; 400 give 154
// + 154 + 92; 308 give exactly two pieces, with no empty third. Short, empty and blank-led lines
// pass through unchanged, and the lines around a long one keep their places.
void TestSquadPrint::linesSplitAtThePrintWidth_data() {
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QStringList>("printed");
    const QString l200 = ruler(200);
    const QString l154 = ruler(154);
    const QString l400 = ruler(400);
    QTest::newRow("short lines in order")
        << QStringList{"first", "", "  third"} << QStringList{"first", "", "  third"};
    QTest::newRow("154 characters whole") << QStringList{l154} << QStringList{l154};
    QTest::newRow("155 characters")
        << QStringList{ruler(155)} << QStringList{ruler(154), ruler(155).mid(154)};
    QTest::newRow("200 characters: 154 and 46")
        << QStringList{"before", l200, "after"}
        << QStringList{"before", l200.left(154), l200.mid(154), "after"};
    QTest::newRow("400 characters go on being split")
        << QStringList{l400} << QStringList{l400.left(154), l400.mid(154, 154), l400.mid(308)};
    QTest::newRow("308 characters: two whole pieces")
        << QStringList{ruler(308)} << QStringList{ruler(154), ruler(308).mid(154)};
}

void TestSquadPrint::linesSplitAtThePrintWidth() {
    QFETCH(QStringList, sheet);
    QFETCH(QStringList, printed);
    const QStringList got = SquadPrintLines(sheet);
    QCOMPARE(got, printed);
    // Each printed piece is also checked against the constant itself, so these data rows and
    // kSquadPrintWidth have to agree.
    for (const QString& line : got) {
        QVERIFY(line.size() <= kSquadPrintWidth);
    }
}

// The file name is the code with "SQUAD" added, cut to eight characters, plus ".TXT", inside
// Squadsheets. ABC gives ABCSQUAD (3 + 5 = 8); ABCDEF gives ABCDEFSQ; ABCDEFG gives ABCDEFGS; an
// eight-character code fills the name; a ten-character code is cut to its first eight. The last
// row stores the folder and file in lower case and still expects the sheet to be found.
void TestSquadPrint::sheetFoundByClubCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("three characters") << "ABC"
                                      << "Squadsheets/ABCSQUAD.TXT";
    QTest::newRow("six characters") << "ABCDEF"
                                    << "Squadsheets/ABCDEFSQ.TXT";
    QTest::newRow("seven characters") << "ABCDEFG"
                                      << "Squadsheets/ABCDEFGS.TXT";
    QTest::newRow("eight characters") << "ABCDEFGH"
                                      << "Squadsheets/ABCDEFGH.TXT";
    QTest::newRow("ten characters") << "ABCDEFGHIJ"
                                    << "Squadsheets/ABCDEFGH.TXT";
    QTest::newRow("names in another case") << "ABCDEF"
                                           << "squadsheets/abcdefsq.txt";
}

void TestSquadPrint::sheetFoundByClubCode() {
    QFETCH(QString, code);
    QFETCH(QString, file);
    // Decoys that a wrong cut or a path outside the folder would pick up.
    QVERIFY(writeTestFile(folder_->file(code + "SQUAD.TXT"), "outside the folder\r\n"));
    const QString folder = file.section(u'/', 0, 0);
    // For a three-character code the uncut name equals the real one, so the next write replaces
    // this decoy.
    QVERIFY(writeTestFile(folder_->file(folder + u'/' + code + "SQUAD.TXT"), "uncut\r\n"));
    // The lines end in CR LF, but the expected lines carry no line ends, so reading must strip
    // them.
    QVERIFY(writeTestFile(folder_->file(file), "Sheet of " + code.toLatin1() + "\r\nline 2\r\n"));
    ClubRec club;
    club.Code = code;
    state().ManagedClubs.push_back(club);
    state().CurClub = 0;
    const SquadPrint print = CurrentClubSquadPrint();
    // lines holds no value when the sheet cannot be read; error then carries the reason, which
    // becomes the failure text.
    QVERIFY2(print.lines.has_value(), qPrintable(print.error));
    QCOMPARE(*print.lines, QStringList({"Sheet of " + code, "line 2"}));
}

// The demo game started and Ash Vale's squad screen shown from the menu.
SquadScr& TestSquadPrint::openSquad() {
    // A failure here only warns; the case's own checks that follow then fail.
    if (!placeDemoGame(folder_->path())) {
        qWarning("the demo game was not placed");
    }
    MainMenu& menu = MainMenu::instance();
    if (!menu.StartUp()) {
        qWarning("the demo did not start");
    }
    QTest::mouseClick(child<QPushButton>(menu, "btnSquad"), Qt::LeftButton);
    SquadScr& squad = SquadScr::instance();
    if (!QTest::qWaitForWindowExposed(&squad, kOutcomeCeilingMs)) {
        qWarning("SquadScr was not shown");
    }
    // Messages or print jobs recorded while starting up are cleared, so each case counts only what
    // its own click produced.
    platform::MessageBoxHook().clear();
    PrinterHook().clear();
    return squad;
}

QString TestSquadPrint::ashValeSheet() const {
    // Uses the same SquadSheetPath lookup as the print, so the test edits the exact file that will
    // be read.
    return SquadSheetPath(state().currentClub().Code);
}

void TestSquadPrint::printedThroughTheDialog() {
    SquadScr& squad = openSquad();
    // The sheet as it lies on disk at the click, with two lines too long for one printed line.
    const QString sheetPath = ashValeSheet();
    const std::optional<QStringList> demo = platform::readLines(sheetPath);
    QVERIFY(demo && !demo->isEmpty());
    const QString l200 = ruler(200);
    const QString l400 = ruler(400);
    const QStringList sheet = *demo + QStringList{l200, QStringLiteral("last line"), l400};
    // The sheet is written back with the extra lines before the click, so the job must reflect the
    // file as it is at that moment.
    QVERIFY(platform::writeLines(sheetPath, sheet));

    const QString pdf = testOutputFolder() + QStringLiteral("/squad_print.pdf");
    QFile::remove(pdf);
    // The answer's first value is the copy count and the second is the output file. A count of 0
    // stands for a cancelled dialog, as cancelPrintsAndShowsNothing relies on.
    PrinterHook().setNextAnswer({1, pdf});
    QTest::mouseClick(child<QPushButton>(squad, "BtnPrint"), Qt::LeftButton);

    QCOMPARE(platform::MessageBoxHook().shown().size(), 0);
    QCOMPARE(PrinterHook().shown().size(), 1);
    const platform::PrintedJob job = PrinterHook().shown().first();
    QCOMPARE(job.copies, 1);
    QCOMPARE(job.pointSize, 6.0);
    // The demo's own lines are split as the cases above check; the added ones are spelt out.
    const QStringList expected =
        SquadPrintLines(*demo) +
        QStringList{l200.left(154), l200.mid(154),      QStringLiteral("last line"),
                    l400.left(154), l400.mid(154, 154), l400.mid(308)};
    QCOMPARE(job.lines, expected);
    // The sheet's columns are made with blanks: they line up only when every character of it
    // is as wide as a blank.
    QFont font(job.fontFamily);
    font.setPointSizeF(job.pointSize);
    // unevenCharacter returns empty when every character's width matches a blank; otherwise its
    // text is the failure message.
    const QString uneven = unevenCharacter(font, job.lines);
    QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    // The PDF holds the same text in the same order, every piece whole on its page.
    QCOMPARE(simplifiedLines(pdfText(pdf).split(u'\n')), simplifiedLines(expected));

    // A picture of the first page, to look at.
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-singlefile"), pdf, testOutputFolder() + QStringLiteral("/squad_print")});
}

void TestSquadPrint::cancelPrintsAndShowsNothing() {
    SquadScr& squad = openSquad();
    const QString pdf = folder_->file(QStringLiteral("cancelled.pdf"));
    // A cancel still shows the dialog once, recorded with 0 copies and no lines; no file is
    // written and no message appears.
    PrinterHook().setNextAnswer({0, pdf});
    QTest::mouseClick(child<QPushButton>(squad, "BtnPrint"), Qt::LeftButton);
    QCOMPARE(PrinterHook().shown().size(), 1);
    QCOMPARE(PrinterHook().shown().first().copies, 0);
    QVERIFY(PrinterHook().shown().first().lines.isEmpty());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(platform::MessageBoxHook().shown().size(), 0);
}

void TestSquadPrint::missingSheetPrintsNothing() {
    SquadScr& squad = openSquad();
    const QString sheetPath = ashValeSheet();
    // The removal must succeed, which also confirms that the demo came with this sheet. Without it
    // no dialog is shown at all, and exactly one critical message naming the sheet file appears.
    QVERIFY(QFile::remove(sheetPath));
    const QString pdf = folder_->file(QStringLiteral("missing.pdf"));
    PrinterHook().setNextAnswer({1, pdf});
    QTest::mouseClick(child<QPushButton>(squad, "BtnPrint"), Qt::LeftButton);
    QVERIFY(PrinterHook().shown().isEmpty());
    QVERIFY(!QFile::exists(pdf));
    const QList<platform::ShownMessage> messages = platform::MessageBoxHook().shown();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Print Squad"));
    QCOMPARE(messages.first().icon, platform::Icon::Critical);
    QVERIFY2(messages.first().text.contains(platform::baseName(sheetPath)),
             qPrintable(messages.first().text));
}

void TestSquadPrint::printerFailureSaysSo() {
    SquadScr& squad = openSquad();
    // The output folder does not exist, so writing the PDF fails; only the start of the message is
    // checked.
    PrinterHook().setNextAnswer({1, folder_->file(QStringLiteral("no/such/folder/out.pdf"))});
    QTest::mouseClick(child<QPushButton>(squad, "BtnPrint"), Qt::LeftButton);
    const QList<platform::ShownMessage> messages = platform::MessageBoxHook().shown();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Print Squad"));
    QCOMPARE(messages.first().icon, platform::Icon::Critical);
    QVERIFY2(
        messages.first().text.startsWith(QStringLiteral("The squad sheet could not be printed")),
        qPrintable(messages.first().text));
}

QTEST_MAIN(TestSquadPrint)
#include "tst_squad_print.moc"
