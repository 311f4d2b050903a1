/*
 * Helpers shared by the tests. inThisPart() deals test cases among parallel runs, and
 * ProgramFolderFixture runs a test in a temporary current folder with the platform hooks reset.
 * copyFolderAsItIs() and folderSnapshot() copy and compare test folders, keeping links, modes and
 * times. ResourceLimit lowers a process limit for one object's lifetime and restores it
 * afterwards. The rest read PDF text, check fixed-width fonts, and send clicks to widgets.
 */
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/gui/FileDialog.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Printer.h"

bool inThisPart() {
    // VALMORA_TEST_PART as "k/n" with 1 ≤ k ≤ n takes every nth call, starting at call k; any
    // other value means a single part that takes every call. For example, with "2/3" the calls 0
    // to 4 give false, true, false, false, true. Every part must make its calls in the same order.
    static const auto [part, parts] = [] {
        const QStringList given = qEnvironmentVariable("VALMORA_TEST_PART").split(u'/');
        const int n = given.size() == 2 ? given[1].toInt() : 0;
        const int k = given.size() == 2 ? given[0].toInt() : 0;
        return n > 0 && k >= 1 && k <= n ? std::pair{k - 1, n} : std::pair{0, 1};
    }();
    static int dealt = 0;
    return dealt++ % parts == part;
}

ProgramFolderFixture::ProgramFolderFixture() : previous_(QDir::currentPath()) {
    // Turning each hook off and then on again leaves it on and starting empty for each test.
    QDir::setCurrent(dir_.path());
    platform::MessageBoxHook().disable();
    platform::MessageBoxHook().enable();
    platform::InputBoxHook().disable();
    platform::InputBoxHook().enable();
    platform::FileDialogHook().disable();
    platform::FileDialogHook().enable();
    platform::PrinterHook().disable();
    platform::PrinterHook().enable();
}

ProgramFolderFixture::~ProgramFolderFixture() {
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is removed.
    QDir::setCurrent(previous_);
}

QString testOutputFolder() {
    const QString folder = QStringLiteral(TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    return folder;
}

QString pdfText(const QString& pdf) {
    QProcess process;
    // -layout keeps the page's columns. The result is empty when pdftotext is missing, times out,
    // crashes or exits non-zero.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(kOutcomeCeilingMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns a description of the first character whose advance differs from a blank's, or an empty
// string when every character is as wide as a blank.
QString unevenCharacter(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    const qreal blank = metrics.horizontalAdvance(QStringLiteral(" "));
    for (const QString& line : lines) {
        for (const QChar c : line) {
            const qreal width = metrics.horizontalAdvance(QString(c));
            if (!qFuzzyCompare(width, blank)) {
                return QStringLiteral("'%1' (U+%2) is %3 wide, a blank %4")
                    .arg(c)
                    .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                    .arg(width)
                    .arg(blank);
            }
        }
    }
    return QString();
}

bool writeTestFile(const QString& path, const QByteArray& bytes) {
    // Creates any missing parent folders first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The times of `path` (a link itself, not what it leads to) set to those of `source`.
bool keepTimes(const std::filesystem::path& path, const struct stat& source) {
    const timespec times[2] = {source.st_atim, source.st_mtim};
    // AT_SYMLINK_NOFOLLOW sets a link's own times rather than its target's.
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

// Copies folders, links and regular files, keeping their modes and times. Anything else makes it
// fail, and it stops at the first error with the target partly written.
bool copyFolderAsItIs(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    const fs::path source(QFile::encodeName(from).toStdString());
    const fs::path target(QFile::encodeName(to).toStdString());
    std::error_code error;
    struct stat top {};
    if (::stat(source.c_str(), &top) != 0 || !S_ISDIR(top.st_mode) ||
        (!fs::create_directories(target, error) && error)) {
        return false;
    }
    // A folder's time moves on with every entry made in it: folders get their times once full.
    QList<std::pair<fs::path, struct stat>> folders{{target, top}};
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end;
         it.increment(error)) {
        struct stat st {};
        const fs::path copy = target / it->path().lexically_relative(source);
        if (::lstat(it->path().c_str(), &st) != 0) {
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            // Its own permissions once full: a folder that may not be written to is copied too.
            if (::mkdir(copy.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
            folders.append({copy, st});
            continue;
        }
        // Removing an earlier copy first lets create_symlink and copy_file, which by default
        // refuse an existing target, succeed.
        if (::unlink(copy.c_str()) != 0 && errno != ENOENT) {
            return false;
        }
        if (S_ISLNK(st.st_mode)) {
            const fs::path link = fs::read_symlink(it->path(), error);
            if (error) {
                return false;
            }
            fs::create_symlink(link, copy, error);
        } else if (S_ISREG(st.st_mode)) {
            fs::copy_file(it->path(), copy, error);
            // Masking with 07777 keeps the setuid, setgid and sticky bits along with the
            // permissions.
            if (!error && ::chmod(copy.c_str(), st.st_mode & 07777) != 0) {
                return false;
            }
        } else {
            return false;  // a pipe or a device: no test folder holds one to be copied
        }
        if (error || !keepTimes(copy, st)) {
            return false;
        }
    }
    if (error) {
        return false;
    }
    // Runs after every entry is in place. Setting a child's mode or times does not change its
    // folder's time, so any order holds.
    for (const auto& [folder, st] : folders) {
        if (::chmod(folder.c_str(), st.st_mode & 07777) != 0 || !keepTimes(folder, st)) {
            return false;
        }
    }
    return true;
}

QMap<QString, QByteArray> folderSnapshot(const QString& folder) {
    // Keys are paths relative to folder, hidden entries included. Links are recorded by their
    // target and folders as a marker, so two snapshots match only on names, targets and file
    // bytes, not on modes or times.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        struct stat st {};
        const bool plain =
            ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
        // A pipe is named, not read: reading it would wait for a writer.
        files[name] = info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8()
                      : info.isDir()   ? QByteArray("<dir>")
                      : plain          ? readTestFile(path)
                                       : QByteArray("<special>");
    }
    return files;
}

// Only the soft limit changes. Setting it above the hard limit fails, leaving active_ false.
ResourceLimit::ResourceLimit(int resource, quint64 value) : resource_(resource) {
    rlimit limit{};
    if (getrlimit(resource_, &limit) != 0) {
        return;
    }
    previous_ = limit.rlim_cur;
    // Set once the old value is known, so the destructor restores it even when setrlimit failed.
    changed_ = true;
    limit.rlim_cur = static_cast<rlim_t>(value);
    active_ = setrlimit(resource_, &limit) == 0;
}

ResourceLimit::~ResourceLimit() {
    if (!changed_) {
        return;
    }
    rlimit limit{};
    // The limits are read again so that the hard limit is written back as it stands now.
    getrlimit(resource_, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previous_);
    setrlimit(resource_, &limit);
}

std::unique_ptr<ResourceLimit> ResourceLimit::fileSize(qint64 bytes) {
    // Without this the first write past the limit would end the test program; the program is
    // never meant to get the signal otherwise, so it is not handed back.
    std::signal(SIGXFSZ, SIG_IGN);
    return std::unique_ptr<ResourceLimit>(new ResourceLimit(RLIMIT_FSIZE, quint64(bytes)));
}

std::unique_ptr<ResourceLimit> ResourceLimit::noFreeFileHandles() {
    // A new file gets the lowest free handle; a limit at that handle refuses it.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0) {  // none free already: a limit of none keeps it so
        return std::unique_ptr<ResourceLimit>(new ResourceLimit(RLIMIT_NOFILE, 0));
    }
    ::close(lowestFree);
    return std::unique_ptr<ResourceLimit>(new ResourceLimit(RLIMIT_NOFILE, quint64(lowestFree)));
}

QList<platform::ShownMessage> shown() {
    return platform::MessageBoxHook().shown();
}

QStringList shownTitles() {
    return titlesOf(shown());
}

QStringList titlesOf(const QList<platform::ShownMessage>& boxes) {
    QStringList titles;
    for (const platform::ShownMessage& box : boxes) {
        titles << box.title;
    }
    return titles;
}

void clickButton(const QObject& window, const QString& name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void clickAt(QWidget* widget, const QPointF& pos) {
    // mapTo and mapToGlobal take whole points, so the fraction is added back. For example, pos
    // (10.25, 4.5) on a widget at (100, 50) in its window gives scene (110.25, 54.5).
    const QPointF fraction = pos - pos.toPoint();
    const QPointF scene = QPointF(widget->mapTo(widget->window(), pos.toPoint())) + fraction;
    const QPointF global = QPointF(widget->mapToGlobal(pos.toPoint())) + fraction;
    // The press holds the left button and the release holds none. Both are sent straight to the
    // widget, keeping the fractional position.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, pos, scene, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}
