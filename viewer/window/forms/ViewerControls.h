#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTabWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

// The viewer's ways with controls: a tab control that places its pages' controls in twips
// measured from its own corner, the controls every screen makes alike, the sorted combo boxes,
// and the progress of a long read.

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;
    // Where a page's top left corner lies in the tab control, below the tab strip.
    QPoint pageOrigin() const;
    // Where a page lies in the tab control.
    QRect pageRect() const;
};

// Gives `control`, a control of one of `tab`'s pages or of a screen on one, its place in twips
// from the tab control's top left corner; a height of -1 keeps the control's own (combo boxes).
void placeOnTab(const TabControl& tab, QWidget* control, int left, int top, int width,
                int height = -1);
// The same in twips from the top left corner of the control's parent (a frame).
void placeTwips(QWidget* control, int left, int top, int width, int height = -1);

// Texts from the database go into labels: they are shown as written, never as markup.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption = {});
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption);
// A list in report view: rows of columns, one row selected at a time, sortable where a view
// asks for it.
QTreeView* newListView(QWidget* parent, const QString& name);
QProgressBar* newProgressBar(QWidget* parent, const QString& name);

// A combo box with an editable text whose entries are only picked, never added by typing. Its
// list opens as wide as its longest entry, however narrow the box and whatever it was filled with.
QComboBox* newViewerCombo(QWidget* parent, const QString& name);
// Widens the drop-down list of `box` so that its longest entry shows whole beside the list's
// scroll bar; the box itself keeps its place and width.
void widenListToEntries(QComboBox* box);

// Replaces the entries of a sorted combo box by `entries`, in the order of ListTextLess.
void fillSorted(QComboBox* combo, QStringList entries);
// Shows `text` in a combo box: its entry chosen when it has one, the text shown either way.
void setBoxText(QComboBox* box, const QString& text);
// Adds one entry to a sorted combo box at its place.
void addSorted(QComboBox* combo, const QString& entry);

// Makes `screen`, a page of a tab's stack of screens, the one its stack shows.
void bringToFront(QWidget* screen);

// A long read shown on a status row's progress bar: at 0 and shown from the start, moved on as
// the read reports and hidden at the end. The window's events are let through with each move,
// at most every 30 ms rather than per row read.
class ReadProgress {
public:
    explicit ReadProgress(QProgressBar& bar);
    void step(int read, int total);
    void hide();

private:
    QProgressBar& bar_;
    QElapsedTimer sinceEvents_;
};
