#pragma once

#include <QByteArray>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QWidget;

#include "platform/Prompt.h"

// The longest a test waits for what the work under test brings about on its own time (a list
// filled once its window shows, a window released, a message delivered, a process ended): far
// past what a machine busy with other builds takes, so that only a fault reaches it and fails
// the test rather than leaving it hanging. A test waits for the outcome itself, polled as the
// events come, never for a fixed time.
inline constexpr int kOutcomeCeilingMs = 120000;

// A long test program runs in parts, each part a ctest test of its own (the build sets
// VALMORA_TEST_PART to "k/n" for part k of n), so that ctest spreads it over the cores and no part
// comes near its time limit. The rows of its tables, and its functions without one, are dealt
// out to the parts in the order they run: each runs in exactly one part. Without the variable
// everything runs. Called first in a test's body, through SKIP_UNLESS_IN_THIS_PART().
bool inThisPart();
#define SKIP_UNLESS_IN_THIS_PART()                        \
    do {                                                  \
        if (!inThisPart()) {                              \
            QSKIP("run by another part of this program"); \
        }                                                 \
    } while (false)

// A fresh temporary folder made the program folder for one test: the working directory moves
// there and back again. Message boxes, input boxes and file dialogs are answered by the hooks.
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + u'/' + relative; }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Where tests leave what a person may look at afterwards (screenshots).
QString testOutputFolder();

// The text of a PDF file as pdftotext (poppler-utils) lays it out, pages ending in a form feed;
// empty when the file cannot be read.
QString pdfText(const QString& pdf);

// Empty when every character of `lines` has the same advance width in `font` (fallback fonts
// included, as the text is laid out), so that columns made with blanks line up; else the first
// character whose width differs, with both widths.
QString unevenCharacter(const QFont& font, const QStringList& lines);

// Writes `bytes` to a file, creating its folder.
bool writeTestFile(const QString& path, const QByteArray& bytes);
QByteArray readTestFile(const QString& path);

// Copies the folder `from`, with all it holds, into `to` (made when it is missing), as `cp -a`
// does: every file with the same bytes, permissions and modification time, folders alike, links as
// links; entries of the same names replaced, the rest of `to` left alone. The statistics refresh
// dates the week by a file's time and the orders held aside are weighed against the orderforms'
// times: a copy stands for the original in every way the program can tell. It runs in this
// process, so that a child forked to end as a crash would can copy the game folder as it stands.
// False at the first entry that could not be copied, or one that is not a file, a folder or a
// link.
bool copyFolderAsItIs(const QString& from, const QString& to);

// Every entry under `folder`, hidden ones too (relative name -> bytes; "<dir>" for a folder, a
// link by its target): what a test compares before and after to show that nothing changed.
QMap<QString, QByteArray> folderSnapshot(const QString& folder);

// Lowers one of this program's resource limits until it is destroyed, so that writes fail for
// root as for anyone: a read-only folder cannot promise that, since permissions do not stop root.
class ResourceLimit {
public:
    // Every file written stops at `bytes`, as on a full disk: the write past it fails with an
    // error instead of ending the program.
    static std::unique_ptr<ResourceLimit> fileSize(qint64 bytes);
    // No file can be opened or made, as in a folder the user may not write to.
    static std::unique_ptr<ResourceLimit> noFreeFileHandles();

    ~ResourceLimit();
    ResourceLimit(const ResourceLimit&) = delete;
    ResourceLimit& operator=(const ResourceLimit&) = delete;
    // False when the limit could not be lowered.
    bool active() const { return active_; }

private:
    ResourceLimit(int resource, quint64 value);
    int resource_ = 0;
    quint64 previous_ = 0;
    bool changed_ = false;
    bool active_ = false;
};

// The message boxes the hook took since it was last cleared, and their titles.
QList<platform::ShownMessage> shown();
QStringList shownTitles();
QStringList titlesOf(const QList<platform::ShownMessage>& boxes);

// A left-button press and release at `pos` of `widget`, a place between pixels included (a
// position in twips seldom falls on a whole pixel), as the window system delivers them.
void clickAt(QWidget* widget, const QPointF& pos);

// A click on the button called `name` of `window`, as the user gives it.
void clickButton(const QObject& window, const QString& name);

// The control called `name` of a window, found as a user finds it: by its name. A control that
// is not there ends the test program with its name, rather than crashing it later.
template <typename T>
T* child(const QObject& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (!control) {
        qFatal("%s has no control %s", qPrintable(window.objectName()), qPrintable(name));
    }
    return control;
}

// Element `index` of a control array: the control called name_index.
template <typename T>
T* child(const QObject& window, const QString& name, int index) {
    return child<T>(window, name + u'_' + QString::number(index));
}
