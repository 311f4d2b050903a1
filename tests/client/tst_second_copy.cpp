#include <QtTest>

#include <QDir>
#include <QProcess>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/AtomicFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// Two programs in one game folder: a second copy of the client started beside a running one,
// and the client starting while the viewer writes its pack there. Each side is its own process.
class TestSecondCopy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondCopyEndsUntouched();
    void killedCopyNeverKeepsTheNextOut();
    void packBeingWrittenSurvivesAStart();

private:
    int endedAtOnce_ = 0;
};

namespace {

// True once another process holds the folder's lock; the probe's own lock, when it gets one, is
// let go at once.
bool heldByAnother(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The client itself, started in `folder` as the manager would start it.
class RunningClient {
public:
    explicit RunningClient(const QString& folder) {
        process_.setWorkingDirectory(folder);
        process_.setProgram(QStringLiteral(ORDERFORM_PROGRAM));
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start();
    }
    ~RunningClient() { kill(); }
    bool started() { return process_.waitForStarted(kOutcomeCeilingMs); }
    void kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kOutcomeCeilingMs);
        }
    }

private:
    QProcess process_;
};

// A program with one write under way: the child makes the temporary file and writes half, tells
// the parent, and finishes the write only when the parent says so. The parent learns whether the
// commit succeeded.
class WriterInAnotherProcess {
public:
    explicit WriterInAnotherProcess(const QString& path) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            platform::AtomicFileWriter file(path);
            const bool half = file.open() && file.write(QByteArray("first half;"));
            char c = half ? 'y' : 'n';
            (void)!::write(ready_[1], &c, 1);
            (void)!::read(go_[0], &c, 1);
            const bool whole = half && file.write(QByteArray("second half")) && file.commit();
            ::_exit(whole ? 0 : 1);
        }
    }
    // True when the child has written its first half.
    bool halfWritten() {
        char c = 'n';
        return child_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == 'y';
    }
    // Lets the child finish; true when its commit succeeded.
    bool finish() {
        const char c = 'g';
        int status = 0;
        return ::write(go_[1], &c, 1) == 1 && ::waitpid(child_, &status, 0) == child_ &&
               WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    pid_t child_ = -1;
};

}  // namespace

void TestSecondCopy::init() {
    ClientModel::instance().reset();
    endedAtOnce_ = 0;
    EndProgramAtOnceHook() = [this] { ++endedAtOnce_; };
    EndProgramHook() = [] {};
}

void TestSecondCopy::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
}

// Started in a folder where a client runs, the copy says so and ends before it removes, writes
// or loads anything: a leftover-looking file of the running copy's stays where it is.
void TestSecondCopy::secondCopyEndsUntouched() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    // The week is seen once here, so that the running copy's start writes nothing more.
    QVERIFY(MainMenu::instance().StartUp());
    cleanup();
    init();

    // A leftover of a cut save, which the running copy's start clears: once it is gone, so is
    // the clearing.
    const QString cutSave = folder.file(".notepad.vlm.new-9z8y");
    QVERIFY(writeTestFile(cutSave, "cut short"));
    RunningClient first(folder.path());
    QVERIFY(first.started());
    QTRY_VERIFY_WITH_TIMEOUT(heldByAnother(folder.path()), kOutcomeCeilingMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(cutSave), kOutcomeCeilingMs);
    // This one the running copy is writing.
    QVERIFY(writeTestFile(folder.file(".valmora.ini.new-1a2b"), "being written"));
    const QMap<QString, QByteArray> before = folderSnapshot(folder.path());

    platform::MessageBoxHook().clear();
    QVERIFY(!MainMenu::instance().StartUp());
    QCOMPARE(endedAtOnce_, 1);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Already open"));
    QVERIFY2(shown()[0].text.contains(QStringLiteral("already open in this folder")),
             qPrintable(shown()[0].text));
    QCOMPARE(shown()[0].icon, platform::Icon::Warning);
    QCOMPARE(state().ClubCount(), 0);
    QVERIFY(!MainMenu::instance().isVisible());
    QCOMPARE(folderSnapshot(folder.path()), before);
}

// The lock goes with the process however it ends: after a kill the next start loads the week
// and clears what the killed copy left.
void TestSecondCopy::killedCopyNeverKeepsTheNextOut() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    RunningClient first(folder.path());
    QVERIFY(first.started());
    QTRY_VERIFY_WITH_TIMEOUT(heldByAnother(folder.path()), kOutcomeCeilingMs);
    first.kill();
    QVERIFY(!heldByAnother(folder.path()));
    QVERIFY(writeTestFile(folder.file(".valmora.ini.new-1a2b"), "cut short"));

    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(endedAtOnce_, 0);
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(!QFileInfo::exists(folder.file(".valmora.ini.new-1a2b")));
    // The copy that runs now holds the folder in its turn.
    QVERIFY(ClientModel::instance().GameFolder.claim(folder.path()));
}

// The viewer writes Pack.tvp into the game folder; a client starting meanwhile leaves the
// pack's temporary file alone, and the pack is saved whole.
void TestSecondCopy::packBeingWrittenSurvivesAStart() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    WriterInAnotherProcess viewer(folder.file("Pack.tvp"));
    QVERIFY(viewer.halfWritten());

    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(state().ClubCount(), 3);

    QVERIFY(viewer.finish());
    QCOMPARE(readTestFile(folder.file("Pack.tvp")), QByteArray("first half;second half"));
}

QTEST_MAIN(TestSecondCopy)
#include "tst_second_copy.moc"
