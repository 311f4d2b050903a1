#pragma once

#include <QPoint>
#include <QStringList>
#include <QTabWidget>

class QComboBox;

// The viewer's ways with controls: a tab control that places its pages' controls in twips
// measured from its own corner, and the sorted combo boxes.

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;
    // Where a page's top left corner lies in the tab control, below the tab strip.
    QPoint pageOrigin() const;
};

// Gives `control`, a control of one of `tab`'s pages, its place in twips from the tab control's
// top left corner; a height of -1 keeps the control's own (combo boxes).
void placeOnTab(const TabControl& tab, QWidget* control, int left, int top, int width,
                int height = -1);
// The same in twips from the top left corner of the control's parent (a frame).
void placeTwips(QWidget* control, int left, int top, int width, int height = -1);

// A combo box with an editable text whose entries are only picked, never added by typing.
QComboBox* newViewerCombo(QWidget* parent, const QString& name);

// Replaces the entries of a sorted combo box by `entries`, in the order of ListTextLess.
void fillSorted(QComboBox* combo, QStringList entries);
// Adds one entry to a sorted combo box at its place.
void addSorted(QComboBox* combo, const QString& entry);
