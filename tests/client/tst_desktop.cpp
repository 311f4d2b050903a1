#include <QtTest>

#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <zip.h>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "platform/Mail.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"

namespace {

// Counts its ticks while the handler under test runs, and notes each time whether the menu
// took commands then: a window that never yields lets no tick through.
class Ticker : public QObject {
public:
    explicit Ticker(QWidget& menu) : menu_(menu) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            ++ticks;
            if (menu_.isEnabled()) {
                ++enabledTicks;
            }
            // A click meanwhile must not start another command.
            if (menu_.isVisible()) {
                QTest::mouseClick(child<QPushButton>(menu_, "BtnPreferences"), Qt::LeftButton);
            }
        });
        timer_.start(5);
    }
    int ticks = 0;
    int enabledTicks = 0;

private:
    QWidget& menu_;
    QTimer timer_;
};

// A weekly archive with the demo's files and one large file: unpacking and checking it takes
// long enough for a timer to fire many times.
bool addLargeMember(const QString& zipPath) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), 0, &err);
    if (!z) {
        return false;
    }
    static const QByteArray text = [] {
        QByteArray line = "NEWS OF THE WEEK 0123456789 abcdefghijklmnopqrstuvwxyz\r\n";
        QByteArray all;
        for (int i = 0; i < 400000; ++i) {
            all += line;
            line[17] = char('0' + i % 10);
        }
        return all;
    }();
    zip_source_t* src = zip_source_buffer(z, text.constData(), text.size(), 0);
    if (zip_file_add(z, "LARGENEWS.TXT", src, ZIP_FL_ENC_RAW) < 0) {
        zip_source_free(src);
        zip_discard(z);
        return false;
    }
    return zip_close(z) == 0;
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hungMailProgramIsStoppedWhileTheWindowPaints();
    void largeImportLetsTheWindowPaint();

private:
    void startDemo();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestDesktop::init() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestDesktop::cleanup() {
    platform::MailHook::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestDesktop::startDemo() {
    QVERIFY(placeDemoGame(folder_->path()));
    ClientModel::instance().reset();
    QVERIFY(MainMenu::instance().StartUp());
    platform::MessageBoxHook().clear();
}

void TestDesktop::hungMailProgramIsStoppedWhileTheWindowPaints() {
    startDemo();
    // A mail program that never ends by itself: a Send that waited for it would never end.
    const QString program = folder_->file("hung-sendmail");
    const QString pidFile = folder_->file("hung-sendmail.pid");
    QVERIFY(writeTestFile(program, "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) +
                                       "'\ncat > /dev/null\nexec sleep 100000\n"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::MailHook::setProgram(program);
    platform::MailHook::setTimeLimit(300);

    MainMenu& menu = MainMenu::instance();
    Ticker ticker(menu);
    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    // The first orderform waited for the limit, not for the program, which was ended; the others
    // were not tried.
    const qint64 pid = readTestFile(pidFile).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(remainingProcesses({pid}, kOutcomeCeilingMs).isEmpty());
    // The menu went on painting meanwhile, and took no command.
    QVERIFY2(ticker.ticks > 0, qPrintable(QString::number(ticker.ticks)));
    QCOMPARE(ticker.enabledTicks, 0);
    QVERIFY(!platform::formLoaded<Preferences>() || !Preferences::instance().isVisible());
    QVERIFY(menu.isEnabled());

    // The demo's team sheets are incomplete: the question comes first, answered "Yes".
    const platform::ShownMessage last = shown().last();
    QCOMPARE(last.title, QString("Orderform not sent"));
    QCOMPARE(last.icon, platform::Icon::Critical);
    QVERIFY2(last.text.startsWith("These orderforms were NOT sent:"), qPrintable(last.text));
    QVERIFY2(last.text.contains("did not finish"), qPrintable(last.text));
}

void TestDesktop::largeImportLetsTheWindowPaint() {
    startDemo();
    const QString squadZip = folder_->file(demo::demoSquadZipPath());
    const QString weeklyZip = folder_->file(demo::demoWeeklyZipPath());
    QVERIFY(addLargeMember(weeklyZip));
    Prefs().SquadZip = squadZip;
    Prefs().WeeklyZip = weeklyZip;
    SavePreferences();

    MainMenu& menu = MainMenu::instance();
    QTest::mouseClick(child<QPushButton>(menu, "BtnLoadTurn"), Qt::LeftButton);
    LoadTurn& dialog = LoadTurn::instance();
    Ticker ticker(menu);
    // The reload that follows the unpacking shows its own steps: count only up to its start.
    int ticksBeforeReload = -1;
    int enabledBeforeReload = -1;
    connect(&ClientModel::instance(), &ClientModel::loadStarted, this, [&] {
        if (ticksBeforeReload < 0) {
            ticksBeforeReload = ticker.ticks;
            enabledBeforeReload = ticker.enabledTicks;
        }
    });
    QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    QVERIFY2(ticksBeforeReload > 0, qPrintable(QString::number(ticksBeforeReload)));
    QCOMPARE(enabledBeforeReload, 0);
    QVERIFY(!platform::formLoaded<Preferences>() || !Preferences::instance().isVisible());
    QCOMPARE(shown().first().title, QString("New turn loaded !"));
    QCOMPARE(QFileInfo(folder_->file("Weekly/LARGENEWS.TXT")).size(), qint64(400000 * 56));
    QVERIFY(menu.isEnabled());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
