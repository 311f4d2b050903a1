/*
 * Opens the last-week, news, ticker and memo windows and checks what each one shows, with a fresh
 * model, program folder and stepped clock for each test. The data comes either from the demo game
 * placed in the folder or from weeklyData() and state() filled by the test. The test then calls
 * the window's own entry point: StartTicker, ShowMemo or the newsLoaded signal. Clicks go through
 * QTest on widgets found by object name, and message boxes are read back through shown(). cleanup
 * unloads every form and flushes the deferred deletions before it drops the clock and folder.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "client/files/OrderformFile.h"
#include "client/model/ClientModel.h"
#include "client/reports/forms/Kickscope.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/News.h"
#include "client/reports/forms/TickerForm.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Clicks the push button of that object name in window, e.g. click(menu, "BtnNews").
void click(QWidget& window, const char* button) {
    QTest::mouseClick(child<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// Clicks the news list's row whose file is `fileName`.
void clickNews(News& news, const QString& fileName) {
    auto* list = child<QTreeWidget>(news, "lvwNewsFiles");
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = list->topLevelItem(r);
        // Column 1 holds the file name; the click goes to the centre of that row's rectangle in
        // the list's viewport.
        if (item->text(1) == fileName) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
            return;
        }
    }
    // QFAIL records the failure and returns from this helper.
    QFAIL(qPrintable("no news row for " + fileName));
}

// Builds 250 characters that run through the alphabet from B: i = 1 gives 'B', i = 25 gives 'Z'
// and i = 26 gives 'A', so neighbouring characters always differ and an offset of one shows in the
// text.
QString ticker250() {
    QString text;
    for (int i = 1; i <= 250; ++i) {
        text += QChar(u'A' + (i % 26));
    }
    return text;
}

}  // namespace

// The last-week, news, ticker and memo windows as a manager uses them.
class TestReportScreens : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoScreensLeadBackToTheMenu();
    void lastWeekLayout();
    void newsFileShown_data();
    void newsFileShown();
    void tickerTicks_data();
    void tickerTicks();
    void memoNavigation_data();
    void memoNavigation();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<platform::SteppedClock> clock_;
};

void TestReportScreens::init() {
    ClientModel::instance().reset();
    // Both program-ending hooks are replaced with functions that do nothing, so no screen reached
    // from the menu can end the test run.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
    clock_ = std::make_unique<platform::SteppedClock>();
}

void TestReportScreens::cleanup() {
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.reset();
    folder_.reset();
}

// The demo game as the run command opens it: each report screen shows the week and leads back.
void TestReportScreens::demoScreensLeadBackToTheMenu() {
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    platform::MessageBoxHook().clear();

    click(menu, "BtnLastWeek");
    LastWk& last = LastWk::instance();
    QVERIFY(last.isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(last.windowTitle().endsWith(" orderform entry : Last Week"));
    QVERIFY(!child<QPlainTextEdit>(last, "txtCoach")->toPlainText().isEmpty());
    QVERIFY(!child<QPlainTextEdit>(last, "txtOther")->toPlainText().isEmpty());
    last.grab().save(testOutputFolder() + "/last_week_screen.png");
    // Save writes every club's orderform.
    click(last, "Command2");
    // Every managed club must then have its orderform at OrderformPath; a missing one is named in
    // the failure.
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY2(QFile::exists(OrderformPath(club.Code)), qPrintable(club.Code));
    }
    click(last, "BtnReturnToMain");
    QVERIFY(menu.isVisible());
    QVERIFY(!last.isVisible());

    click(menu, "BtnNews");
    News& news = News::instance();
    QVERIFY(news.isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(news.windowTitle().endsWith(" orderform entry : Weekly News"));
    // NEWS.TXT from the demo's list is opened; its first line is the paper's heading, and
    // txtReading stays hidden.
    clickNews(news, "NEWS.TXT");
    const QStringList shown = child<QPlainTextEdit>(news, "NewsText")->toPlainText().split(u'\n');
    QVERIFY(shown.size() > 8);
    QCOMPARE(shown.first(), QString("Valmora Weekly News"));
    QVERIFY(!child<QLineEdit>(news, "txtReading")->isVisible());
    news.grab().save(testOutputFolder() + "/news_screen.png");
    click(news, "BtnReturnToMain");
    QVERIFY(menu.isVisible());
    QVERIFY(!news.isVisible());

    // The viewer opens Kickscope with the menu still shown, unlike the two report screens, which
    // hide it.
    click(menu, "btnViewer");
    QVERIFY(Kickscope::instance().isVisible());
    QVERIFY(menu.isVisible());
    QCOMPARE(Kickscope::instance().windowTitle(), QString("  Kickscope"));
}

void TestReportScreens::lastWeekLayout() {
    LastWk& last = LastWk::instance();
    // The window's size and each widget's geometry are fixed pixel rectangles.
    QCOMPARE(last.size(), QSize(792, 666));
    const std::pair<const char*, QRect> places[] = {
        {"Command2", QRect(8, 16, 121, 57)},          {"Command3", QRect(136, 16, 121, 57)},
        {"BtnReturnToMain", QRect(664, 16, 121, 57)}, {"txtCoach", QRect(16, 112, 329, 65)},
        {"txtPhysio", QRect(376, 112, 401, 65)},      {"txtOne", QRect(16, 216, 329, 69)},
        {"txtInj", QRect(376, 216, 401, 65)},         {"txtScout", QRect(16, 328, 761, 89)},
        {"txtRes", QRect(16, 456, 761, 81)},          {"txtOther", QRect(16, 576, 761, 81)},
    };
    for (const auto& [name, place] : places) {
        QCOMPARE(child<QWidget>(last, name)->geometry(), place);
    }
    QCOMPARE(child<QPushButton>(last, "Command2")->text(), QString("Save Orderform"));
    QCOMPARE(child<QPushButton>(last, "Command3")->text(), QString("Send Orderform"));
    QCOMPARE(child<QPushButton>(last, "BtnReturnToMain")->text(), QString("Main Menu"));
    QCOMPARE(child<QLabel>(last, "lbltxtRes")->text(), QString("Last Week Results"));
    QVERIFY(child<QLabel>(last, "lbltxtRes")->font().bold());
    // bottom() is the label's last pixel row, so bottom()+1 == y-5 leaves five free rows above
    // txtRes: with txtRes at y 456, the label ends at row 450.
    QCOMPARE(child<QLabel>(last, "lbltxtRes")->geometry().bottom() + 1,
             child<QWidget>(last, "txtRes")->y() - 5);
    QCOMPARE(child<QComboBox>(last, "TeamList")->pos(), QPoint(271, 24));
}

// Each row puts onDisk in Weekly with the given bytes (nothing when it is empty), lists the news
// under the name listed, and gives the text expected and whether a warning box appears; CR LF
// becomes a newline, and every line, the last one included, ends with one.
void TestReportScreens::newsFileShown_data() {
    QTest::addColumn<QString>("onDisk");  // the file in Weekly, "" for none
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("listed");  // the name the list's row holds
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("box");

    QTest::newRow("every line, each followed by a line end")
        << "NEWS.TXT" << QByteArray("Weekly News\r\n\r\nLine two\r\n") << "NEWS.TXT"
        << "Weekly News\n\nLine two\n"
        << false;
    QTest::newRow("last line without its end") << "NEWS.TXT" << QByteArray("one\ntwo") << "NEWS.TXT"
                                               << "one\ntwo\n"
                                               << false;
    // An empty file shows empty text with no box, replacing whatever was there.
    QTest::newRow("a file of no lines")
        << "NEWS.TXT" << QByteArray() << "NEWS.TXT" << QString() << false;
    // The file on disk is in lower case while the list holds NEWS.TXT; the lookup ignores case.
    QTest::newRow("found without regard to case")
        << "news.txt" << QByteArray("found\r\n") << "NEWS.TXT"
        << "found\n"
        << false;
    // The expected text gives the characters these bytes must become; the control byte \x01 passes
    // through as it is.
    QTest::newRow("bytes of the game's code page")
        << "NEWS.TXT" << QByteArray("\x80 5 for Jos\xe9\x01\r\n") << "NEWS.TXT"
        << QStringLiteral("€ 5 for José\x01\n") << false;
    // The list names a file that is not on disk, so a warning appears and the text is emptied.
    QTest::newRow("gone since the list was read")
        << "" << QByteArray() << "NEWS.TXT" << QString() << true;
    // game.ini does exist one folder up, yet only the name's last part is looked for in Weekly, so
    // nothing is found and the warning holds that base name.
    QTest::newRow("only the file name counts")
        << "" << QByteArray() << "../game.ini" << QString() << true;
    // Archive/news.txt is cut to news.txt and found as NEWS.TXT in Weekly.
    QTest::newRow("a name with a folder finds the weekly file")
        << "NEWS.TXT" << QByteArray("weekly\r\n") << "Archive/news.txt"
        << "weekly\n"
        << false;
}

void TestReportScreens::newsFileShown() {
    QFETCH(QString, onDisk);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, listed);
    QFETCH(QString, expected);
    QFETCH(bool, box);
    // game.ini is written in the program folder so the ../game.ini row has a real file that the
    // path would reach if it were followed.
    QVERIFY(writeTestFile(folder_->file("game.ini"), "not news\r\n"));
    QVERIFY(QDir().mkpath(folder_->file("Weekly")));
    if (!onDisk.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file("Weekly/" + onDisk), bytes));
    }
    News& news = News::instance();
    news.show();
    // The list is filled from weeklyData() when newsLoaded is emitted, with listed as the row's
    // file name.
    weeklyData().News = {{QStringLiteral("The week's news"), listed}};
    emit clientModel().newsLoaded();
    auto* text = child<QPlainTextEdit>(news, "NewsText");
    // Text set beforehand must be replaced, so an empty expected text shows that the box was
    // cleared, not left as it was.
    text->setPlainText("left from before");
    platform::MessageBoxHook().clear();
    clickNews(news, listed);
    QCOMPARE(text->toPlainText(), expected);
    QVERIFY(!child<QLineEdit>(news, "txtReading")->isVisible());
    QCOMPARE(shown().size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(shown()[0].icon, platform::Icon::Warning);
        QVERIFY(shown()[0].text.contains(platform::baseName(listed)));
    }
    // A second click shows the file once, not twice.
    clickNews(news, listed);
    QCOMPARE(text->toPlainText(), expected);
}

void TestReportScreens::tickerTicks_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("startAt");  // TickerPos after the opener; 0 as the opener leaves it
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("from");  // the first character shown, from 1
    QTest::newRow("tick 1") << 250 << 0 << 1 << 1;
    QTest::newRow("tick 151") << 250 << 0 << 151 << 151;
    // Tick 152 shows characters 152 to 250, 99 of them, padded to 100 with one blank.
    QTest::newRow("tick 152: one blank") << 250 << 0 << 152 << 152;
    QTest::newRow("tick 250: the last character") << 250 << 0 << 250 << 250;
    // After the 250th character the ticker wraps, and tick 251 starts again from the first.
    QTest::newRow("tick 251: from the start again") << 250 << 0 << 251 << 1;
    // Empty text shows 100 blanks and still moves TickerPos on, to 2 after three ticks.
    QTest::newRow("empty text: blanks") << 0 << 0 << 3 << 1;
    // TickerPos is set to 39960 after the opener, and one tick shows the text from there.
    QTest::newRow("past 32,767 characters") << 40000 << 39960 << 1 << 39960;
    QTest::newRow("to the end of a long text") << 40000 << 39960 << 41 << 40000;
    // Forty-one ticks reach character 40000, the last one; the 42nd wraps to 1.
    QTest::newRow("a long text wraps") << 40000 << 39960 << 42 << 1;
}

void TestReportScreens::tickerTicks() {
    QFETCH(int, length);
    QFETCH(int, startAt);
    QFETCH(int, ticks);
    QFETCH(int, from);
    QString text = ticker250();
    // Doubling reaches at least length before the text is cut: 250, 500, up to 64000 for 40000;
    // for length 0 the loop does not run and truncate empties the text.
    while (text.size() < length) {
        text += text;
    }
    text.truncate(length);
    state().TickerText = text;
    // A chosen start is set only after StartTicker, which sets its own.
    TickerForm::StartTicker();
    TickerForm& ticker = TickerForm::instance();
    QVERIFY(ticker.isVisible());
    QCOMPARE(ticker.windowTitle(), QString("Weekly Report"));
    if (startAt > 0) {
        state().TickerPos = startAt;
    }
    // A tick comes every 90 ms; the clock stops one millisecond short of the last tick and is then
    // stepped onto it, e.g. for 151 ticks it moves 13589 ms and then 1.
    clock_->advance(90 * ticks - 1);
    clock_->advance(1);
    // The box shows 100 characters starting at from, padded with blanks, and TickerPos is left one
    // past the first character shown.
    QCOMPARE(child<QLineEdit>(ticker, "txtTicker")->text(),
             text.mid(from - 1, 100).leftJustified(100, u' '));
    QCOMPARE(state().TickerPos, from + 1);
    if (length == 250 && ticks == 1) {
        ticker.grab().save(testOutputFolder() + "/ticker_window.png");
    }
}

void TestReportScreens::memoNavigation_data() {
    QTest::addColumn<int>("memos");
    QTest::addColumn<QString>("clicks");  // N next, P previous
    QTest::addColumn<QString>("number");  // MemoNum
    QTest::addColumn<bool>("previous");   // enabled
    QTest::addColumn<bool>("next");
    QTest::newRow("one memo") << 1 << ""
                              << "1 of 1" << false << false;
    QTest::newRow("three: opened") << 3 << ""
                                   << "1 of 3" << false << true;
    QTest::newRow("three: next once") << 3 << "N"
                                      << "2 of 3" << true << true;
    QTest::newRow("three: next twice") << 3 << "NN"
                                       << "3 of 3" << true << false;
    QTest::newRow("three: and back") << 3 << "NNP"
                                     << "2 of 3" << true << true;
    // Each N and P pair cancels out, so the sheet ends on memo 1 with Previous disabled.
    QTest::newRow("three: back to the first") << 3 << "NPNPNP"
                                              << "1 of 3" << false << true;
}

void TestReportScreens::memoNavigation() {
    QFETCH(int, memos);
    QFETCH(QString, clicks);
    QFETCH(QString, number);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    // Each memo's text holds HTML markup, which must show as written.
    for (int n = 1; n <= memos; ++n) {
        weeklyData().Memos.push_back({QStringLiteral("Ash Vale manager"),
                                      QStringLiteral("Department %1").arg(n),
                                      QStringLiteral("Report line %1 <b>not bold</b>").arg(n)});
    }
    MemoForm& memo = MemoForm::instance();
    // ShowMemo(1) fills the sheet from the first memo; the clicks then move through
    // weeklyData().Memos.
    memo.ShowMemo(1);
    memo.show();
    QCOMPARE(memo.windowTitle(), QString("Weekly Reports"));
    for (QChar c : clicks) {
        click(memo, c == u'N' ? "BtnNext" : "BtnPrevious");
    }
    // The memo number comes from the expected label text: "2 of 3" gives 2.
    const int shownMemo = number.section(u' ', 0, 0).toInt();
    QCOMPARE(child<QLabel>(memo, "MemoNum")->text(), number);
    QCOMPARE(child<QLabel>(memo, "From")->text(), QString("From: Department %1").arg(shownMemo));
    QCOMPARE(child<QLabel>(memo, "To")->text(), QString("To: Ash Vale manager"));
    // To is plain text, so markup in a name would show as written.
    QCOMPARE(child<QLabel>(memo, "To")->textFormat(), Qt::PlainText);
    QCOMPARE(child<QPlainTextEdit>(memo, "txtMemo")->toPlainText(),
             QString("Report line %1 <b>not bold</b>").arg(shownMemo));
    QCOMPARE(child<QPushButton>(memo, "BtnPrevious")->isEnabled(), previous);
    QCOMPARE(child<QPushButton>(memo, "BtnNext")->isEnabled(), next);
    // MemoShown follows the memo on the sheet.
    QCOMPARE(weeklyData().MemoShown, shownMemo);
    QCOMPARE(child<QLabel>(memo, "Label2")->text(), QString("MEMO"));
    if (memos == 3 && clicks == u"N") {
        memo.grab().save(testOutputFolder() + "/memo_sheet.png");
    }
}

QTEST_MAIN(TestReportScreens)
#include "tst_report_screens.moc"
