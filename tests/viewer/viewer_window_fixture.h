#pragma once

#include <QString>
#include <QStringList>

class Main;
class QAbstractItemView;
class QComboBox;
class QPixmap;
class QPoint;
class QTreeView;
class QWidget;

// The viewer's window driven as a manager drives it: lists found by name, rows double-clicked.
namespace viewerwindow {

// Every viewer window unloaded, its deletions run and the model emptied: a test's cleanup.
void unloadViewer();
// Chooses `name` in a combo box as a hand does: the entry above it, then one key down (its click
// runs).
void pickWithKeys(QComboBox* combo, const QString& name);
// Picks `name` in the club list with the keyboard, as a choice (its click runs).
void pickClub(Main& main, const QString& name);
// The same with `name` in the player box of the "Players" tab, which it shows.
void pickPlayer(Main& main, const QString& name);
// The viewer's window shown with the results of `club`.
Main& showClub(const QString& club);
// The texts of a list's row, and its headers.
QStringList rowTexts(const QTreeView* view, int row);
QStringList headers(const QTreeView* view);
// A double-click as a hand makes it at `at` of the view's viewport: the first press selects,
// the second opens.
void doubleClickAt(QAbstractItemView* view, const QPoint& at);
// The same on `row`.
void doubleClickRow(QTreeView* view, int row);
// The first value `sql` reads from the database at `path`; empty when it reads none.
QString firstValue(const QString& path, const QString& sql);
// The results row of match `code`, found by the code the row carries; -1 for none.
int resultRow(const QTreeView* view, qint32 code);
// The details of match `code` through a double-click on its results row.
void openMatch(Main& main, qint32 code);

// The entries of `box`, in the order it holds them.
QStringList boxEntries(const QComboBox* box);
// Those of the box named `name` in `window`.
QStringList boxEntries(const QWidget& window, const QString& name);

// Opens the drop-down list of `box` as a click on its arrow does.
void openList(QComboBox* box);
// The first entry of `box` whose text, with the margins an entry has, is wider than what its
// list shows of it once opened; empty when every entry shows whole. The list is closed again.
QString firstEntryCutShort(QComboBox* box);
// `window` as the screen shows it with the list of `box` open over it.
QPixmap grabWithList(QWidget& window, QComboBox* box);
// The shown columns of `view` whose header or widest text, with a cell's margins, is wider than
// the column, or that end past the view's visible width; named by their headers.
QStringList columnsCutShort(const QTreeView* view);

}  // namespace viewerwindow
