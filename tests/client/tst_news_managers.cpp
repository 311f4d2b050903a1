/*
 * Tests two parts of the weekly data: the parsing of the managers' e-mail file into the address
 * book and the EmailPlayer recipient list, and the listing of weekly news files by their first
 * line on the News screen. Every test starts from a reset ClientModel and a fresh program folder,
 * writes files into its Weekly folder, and calls LoadManagerEmails or LoadWeeklyNewsList. It then
 * reads the result both from weeklyData() and from the named child widgets of the form singletons.
 * Several tests load twice to check that a reload replaces the lists rather than adding to them.
 */
#include <QtTest>

#include <QComboBox>
#include <QTreeWidget>

#include "client/admin/forms/EmailPlayer.h"
#include "client/files/NewsAndManagers.h"
#include "client/model/ClientModel.h"
#include "client/reports/forms/News.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoWeekly.h"

namespace {

// Collects every item text of a combo box in order, so a whole recipient list can be compared in
// one QCOMPARE.
QStringList comboTexts(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) {
        texts.append(combo.itemText(i));
    }
    return texts;
}

// Renders an address book as "Name <EMail>" entries joined by " | ". Each parse result then
// becomes one string whose order and count a failing comparison shows at once.
QString book(const std::vector<ManagerRec>& managers) {
    QStringList entries;
    for (const ManagerRec& m : managers) {
        entries.append(m.Name + " <" + m.EMail + ">");
    }
    return entries.join(" | ");
}

}  // namespace

// The week's news files on the news screen and the managers' address book.
class TestNewsManagers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoAddressBook();
    void demoGameManagerWithoutAddress();
    void addressBookRules_data();
    void addressBookRules();
    void recipientListOncePerLoad();
    void moreThanFiveThousandManagers();
    void noAddressFileLeavesListEmpty();
    void newsList();
    void newsListWithoutWeeklyFolder();
    void newsHeadings_data();
    void newsHeadings();

private:
    // Created in init and destroyed in cleanup, so every test gets its own empty program folder
    // and no file written by one test is seen by the next.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestNewsManagers::init() {
    // The model is a singleton, so the address book and news list left by an earlier test must be
    // cleared before this one loads anything.
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestNewsManagers::cleanup() {
    // Unloading the forms makes EmailPlayer and News build fresh widgets in the next test, so
    // combo and tree contents cannot carry over. This happens before the folder goes.
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestNewsManagers::demoAddressBook() {
    const auto managers = ParseManagerEmails(demo::demoEmailsLines());
    QCOMPARE(book(managers),
             QString("Ann Hale <ann.hale@valmora.example> | Bo Strand <bo.strand@valmora.example> "
                     "| Cy Dene <cd.wanderers@valmora.example> | Maximilian "
                     "Fitzgerald-Worthington "
                     "<maximilian.fitzgerald-worthington@longdomain.valmora.example>"));
}

// The demo game's address file: 64 clubs, Manager 0 running two of them, and Fernhill Park's
// manager (15) without an e-mail address; the address book holds the other 62.
void TestNewsManagers::demoGameManagerWithoutAddress() {
    QVERIFY(placeDemoGame(folder_->path()));
    const auto lines = platform::readLines(folder_->file("Weekly/EMAILS.TXT"));
    QVERIFY(lines);
    QVERIFY(lines->contains("Fernhill Park - orders by post (Manager 15)"));
    QVERIFY(lines->contains("Oakham Celtic - manager14@valmora.example (Manager 14)"));
    LoadManagerEmails();
    const std::vector<ManagerRec>& managers = weeklyData().ManagerBook;
    // The 64 club lines give 62 managers: Manager 0's second club adds no entry, and Manager 15
    // has no address. Manager 1 does not appear at all, so index 1 is Manager 2, index k is
    // Manager k+1 up to index 13 (Manager 14), and index 14 skips to Manager 16.
    QCOMPARE(managers.size(), size_t(62));
    QCOMPARE(book({managers[0], managers[1], managers[13], managers[14]}),
             QString("Manager 0 <manager0@valmora.example> | Manager 2 <manager2@valmora.example> "
                     "| Manager 14 <manager14@valmora.example> | Manager 16 "
                     "<manager16@valmora.example>"));
    for (const ManagerRec& m : managers) {
        QVERIFY2(m.EMail.contains('@'), qPrintable(m.Name));
    }
    const QStringList recipients =
        comboTexts(*child<QComboBox>(EmailPlayer::instance(), "EmailTo"));
    // The 62 managers plus the leading "(All Managers)" entry make 63 items.
    QCOMPARE(recipients.size(), 63);
    QCOMPARE(recipients.first(), QString("(All Managers)"));
    // Recipient names are padded with blanks to 20 characters: "Manager 14" has 10 characters and
    // 10 blanks follow it.
    QVERIFY(recipients.contains("Manager 14          "));
    QVERIFY(!recipients.contains("Manager 15          "));
}

void TestNewsManagers::addressBookRules_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    // When a name appears twice, only its first line is kept, and it keeps the address from that
    // line.
    QTest::newRow("first line decides the address")
        << QStringList{"A - a@x (Ann)", "B - b@x (Ann)", "C - c@x (Bob)"}
        << "Ann <a@x> | Bob <c@x>";
    QTest::newRow("names differing in case are two managers")
        << QStringList{"A - a@x (Ann Hale)", "B - b@x (ann hale)"}
        << "Ann Hale <a@x> | ann hale <b@x>";
    // Blanks inside the brackets are trimmed before names are compared, so both lines give the one
    // manager "Ann".
    QTest::newRow("blanks around a name make no difference")
        << QStringList{"A - a@x (  Ann )", "B - b@x (Ann)"} << "Ann <a@x>";
    QTest::newRow("a long name stays whole and matches again")
        << QStringList{"A - a@x (Bartholomew Fitzwilliam-Smythe)",
                       "B - b@x (Bartholomew Fitzwilliam-Smythe)"}
        << "Bartholomew Fitzwilliam-Smythe <a@x>";
    QTest::newRow("a long address stays whole")
        << QStringList{"A - a.very.long.address.of.a.manager@some.long.domain.example (Al)"}
        << "Al <a.very.long.address.of.a.manager@some.long.domain.example>";
    QTest::newRow("club name with a dash")
        << QStringList{"Castle - Dene - Wanderers - cd@x (Cy)"} << "Cy <cd@x>";
    QTest::newRow("headings and lines without @ are passed over")
        << QStringList{"Managers", "Club - address (name)", "", "A - a@x (Ann)"} << "Ann <a@x>";
    // Pins the exact output for a line that has neither the dash nor the brackets, so any change
    // to that handling shows up here.
    QTest::newRow("markers missing")
        << QStringList{"just@an.address"} << "ust@an.address <st@an.address>";
}

void TestNewsManagers::addressBookRules() {
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(book(ParseManagerEmails(lines)), expected);
}

void TestNewsManagers::recipientListOncePerLoad() {
    QVERIFY(writeTestFile(folder_->file("Weekly/EMAILS.TXT"),
                          platform::joinLines(demo::demoEmailsLines())));
    // Loading twice must still give four managers and five combo items; a second load that
    // appended would double both.
    LoadManagerEmails();
    LoadManagerEmails();
    auto* recipients = EmailPlayer::instance().findChild<QComboBox*>("EmailTo");
    QVERIFY(recipients);
    QCOMPARE(comboTexts(*recipients),
             (QStringList{"(All Managers)", "Ann Hale            ", "Bo Strand           ",
                          "Cy Dene             ", "Maximilian Fitzgerald-Worthington"}));
    QCOMPARE(weeklyData().ManagerBook.size(), size_t(4));
}

void TestNewsManagers::moreThanFiveThousandManagers() {
    QStringList lines{"heading", "heading"};
    for (int i = 1; i <= 6000; ++i) {
        // Each manager appears on two lines with different addresses, 12000 lines in all. Only the
        // first address is kept, so the book ends with m6000 and the list has no fixed limit near
        // 5000.
        lines.append(QString("Club %1 - m%1@x.example (Manager %1)").arg(i));
        lines.append(QString("Second club %1 - other%1@x.example (Manager %1)").arg(i));
    }
    // The file name is written in lower case, so the loader must find the address file whatever
    // the case of its name.
    QVERIFY(writeTestFile(folder_->file("weekly/emails.txt"), platform::joinLines(lines)));
    LoadManagerEmails();
    QCOMPARE(weeklyData().ManagerBook.size(), size_t(6000));
    QCOMPARE(weeklyData().ManagerBook.back().EMail, QString("m6000@x.example"));
    // 6000 managers plus "(All Managers)".
    QCOMPARE(child<QComboBox>(EmailPlayer::instance(), "EmailTo")->count(), 6001);
}

void TestNewsManagers::noAddressFileLeavesListEmpty() {
    QVERIFY(writeTestFile(folder_->file("Weekly/EMAILS.TXT"),
                          platform::joinLines(demo::demoEmailsLines())));
    LoadManagerEmails();
    QFile::remove(folder_->file("Weekly/EMAILS.TXT"));
    // After the file is gone, a reload empties both the book and the combo, including the "(All
    // Managers)" entry that a load with addresses adds.
    LoadManagerEmails();
    QCOMPARE(child<QComboBox>(EmailPlayer::instance(), "EmailTo")->count(), 0);
    QVERIFY(weeklyData().ManagerBook.empty());
}

void TestNewsManagers::newsList() {
    // Files that must not be listed: the exact name CLUBSQUA.TXT, an empty file, a subfolder and a
    // dot file. The ".bak" copy and the lower-case table.txt must still be listed.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), "EXPORT FOR A\r\n"));
    QVERIFY(writeTestFile(folder_->file("Weekly/NEWS.TXT"), "Weekly News\r\nbody\r\n"));
    QVERIFY(writeTestFile(folder_->file("Weekly/table.txt"), "League tables"));
    QVERIFY(writeTestFile(folder_->file("Weekly/clubsqua.txt.bak"), "Old squads\r\n"));
    QVERIFY(writeTestFile(folder_->file("Weekly/EMPTY.TXT"), ""));
    QVERIFY(QDir().mkpath(folder_->file("Weekly/Sub")));
    QVERIFY(writeTestFile(folder_->file("Weekly/.hidden"), "hidden\r\n"));
    LoadWeeklyNewsList();
    // The second call checks that a reload rebuilds the tree instead of adding a second copy of
    // each row.
    LoadWeeklyNewsList();
    auto* list = News::instance().findChild<QTreeWidget*>("lvwNewsFiles");
    QVERIFY(list);
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->headerItem()->text(0), QString("Weekly News Item"));
    QCOMPARE(list->headerItem()->text(1), QString());
    // Column 1 holds the file name behind each heading and stays hidden, so the screen shows only
    // the first-line titles.
    QVERIFY(list->isColumnHidden(1));
    // 7050 / 15 gives a width of 470.
    QCOMPARE(list->columnWidth(0), 7050 / 15);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        rows.append(list->topLevelItem(i)->text(0) + " = " + list->topLevelItem(i)->text(1));
    }
    // Rows are expected in the order of their file names compared without case: clubsqua.txt.bak,
    // NEWS.TXT, table.txt.
    QCOMPARE(rows, (QStringList{"Old squads = clubsqua.txt.bak", "Weekly News = NEWS.TXT",
                                "League tables = table.txt"}));

    // The club squads file in lower case is listed: only the exact name is left out.
    QVERIFY(
        QFile::rename(folder_->file("Weekly/CLUBSQUA.TXT"), folder_->file("Weekly/clubsqua.txt")));
    LoadWeeklyNewsList();
    QCOMPARE(list->topLevelItemCount(), 4);
}

void TestNewsManagers::newsListWithoutWeeklyFolder() {
    LoadWeeklyNewsList();
    QTreeWidget* list = child<QTreeWidget>(News::instance(), "lvwNewsFiles");
    QCOMPARE(list->columnCount(), 2);
    // A missing Weekly folder still sets up the two columns and gives an empty tree rather than
    // failing.
    QCOMPARE(list->topLevelItemCount(), 0);
}

// A weekly file is listed by its first line, read up to the first line feed with the carriage
// returns before it left out, however long; an empty file is not listed.
void TestNewsManagers::newsHeadings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("heading");
    QTest::newRow("crlf") << QByteArray("Weekly News\r\nbody\r\n") << true << "Weekly News";
    QTest::newRow("lf") << QByteArray("Weekly News\nbody") << true << "Weekly News";
    QTest::newRow("no line end") << QByteArray("League tables") << true << "League tables";
    QTest::newRow("blank first line") << QByteArray("\r\nbody\r\n") << true << "";
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("carriage returns before the feed")
        << QByteArray("Cup draw\r\r\nbody") << true << "Cup draw";
    QTest::newRow("a carriage return inside") << QByteArray("Cup\rdraw\n") << true << "Cup\rdraw";
    // The byte above 127 is expected to read as "é" rather than being taken as UTF-8, so headings
    // come through a single-byte code page.
    QTest::newRow("code page") << QByteArray("Caf\xe9 news\r\n") << true
                               << QString::fromUtf8("Caf\u00e9 news");
    // Lengths on both sides of 512 and well past it; every expected heading is the whole line,
    // with nothing cut off.
    for (const int length : {511, 512, 513, 1500}) {
        const QByteArray line(length, 'h');
        QTest::addRow("a heading of %d bytes, crlf", length)
            << line + "\r\nbody" << true << QString::fromLatin1(line);
        QTest::addRow("a heading of %d bytes, no line end", length)
            << line << true << QString::fromLatin1(line);
    }
}

void TestNewsManagers::newsHeadings() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, listed);
    QFETCH(QString, heading);
    QVERIFY(writeTestFile(folder_->file("Weekly/NEWS.TXT"), bytes));
    LoadWeeklyNewsList();
    // Only NEWS.TXT is written, so the list holds one entry when the file has any bytes and none
    // when it is empty.
    QCOMPARE(weeklyData().News.size(), std::size_t(listed ? 1 : 0));
    if (listed) {
        QCOMPARE(weeklyData().News[0].Title, heading);
        QCOMPARE(weeklyData().News[0].FileName, QString("NEWS.TXT"));
    }
}

QTEST_MAIN(TestNewsManagers)
#include "tst_news_managers.moc"
