/*
 * Builds and places the viewer's controls. The factory functions give each widget its object name
 * and the viewer's settings. The placement functions turn twip coordinates into pixels, measured
 * from a tab's page where one is involved. The combo-box helpers keep entries in ListTextLess
 * order and size the drop-down list to its entries. ReadProgress limits progress updates during
 * long reads and lets pending events run while it updates.
 */
#include "viewer/window/forms/ViewerControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "platform/Twips.h"
#include "viewer/window/ViewerSubs.h"

using platform::twipsToPixels;

QPoint TabControl::pageOrigin() const {
    return pageRect().topLeft();
}

QRect TabControl::pageRect() const {
    // This is the style's rectangle for the tab contents in the tab control's own coordinates, so
    // its top-left is where a page's origin sits.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void placeOnTab(const TabControl& tab, QWidget* control, int left, int top, int width, int height) {
    // A control of a screen: the screen's place on its page counts.
    QPoint origin = tab.pageOrigin();
    // The walk stops at the ancestor that is one of the tab's pages and adds the positions of the
    // screens in between. The page's own place comes from pageOrigin.
    for (QWidget* up = control->parentWidget(); up && tab.indexOf(up) < 0;
         up = up->parentWidget()) {
        origin += up->pos();
    }
    // Twips are measured from the tab control, so the accumulated origin is subtracted. A negative
    // height takes the control's size hint instead of a twip height.
    control->setGeometry(twipsToPixels(left) - origin.x(), twipsToPixels(top) - origin.y(),
                         twipsToPixels(width),
                         height < 0 ? control->sizeHint().height() : twipsToPixels(height));
}

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    // This is the same conversion without any tab offset, for a control placed directly in its
    // parent.
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         height < 0 ? control->sizeHint().height() : twipsToPixels(height));
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Plain text keeps a caption that contains "<" from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QTreeView* newListView(QWidget* parent, const QString& name) {
    auto* view = new QTreeView(parent);
    view->setObjectName(name);
    // These settings make the tree a flat, read-only list with single whole-row selection. The
    // last column does not stretch, which leaves the widths to fitColumnsToTexts.
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    return view;
}

QProgressBar* newProgressBar(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    return bar;
}

namespace {

// The entries are filled and refilled at run time: the list is measured each time it opens.
class ViewerCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        // Measuring before the base opens the list lets the new minimum width apply to this
        // opening.
        widenListToEntries(this);
        QComboBox::showPopup();
    }
};

}  // namespace

void widenListToEntries(QComboBox* box) {
    QAbstractItemView* list = box->view();
    // Measured to the fraction of a pixel, as the entries are drawn.
    const QFontMetricsF metrics(list->font());
    qreal widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    }
    // An entry's text stands between margins inside the list's frame, and a long list has its
    // scroll bar beside the entries.
    const int textMargins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    // The widest entry is rounded up once. The scroll bar's width is always reserved, whether or
    // not the list is long enough to show one.
    list->setMinimumWidth(static_cast<int>(std::ceil(widest)) + textMargins + scrollBar +
                          2 * list->frameWidth());
}

QComboBox* newViewerCombo(QWidget* parent, const QString& name) {
    auto* combo = new ViewerCombo(parent);
    combo->setObjectName(name);
    // The box is editable with NoInsert: a typed text shows in the edit field but never becomes a
    // new entry.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    return combo;
}

void fillSorted(QComboBox* combo, QStringList entries) {
    // A stable sort keeps texts that are equal under ListTextLess in their given order. Afterwards
    // the box has no current entry until one is chosen.
    std::stable_sort(entries.begin(), entries.end(), ListTextLess);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

void setBoxText(QComboBox* box, const QString& text) {
    // findText gives -1 for a text not in the list, so no entry is selected while the edit field
    // still shows the text.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

void addSorted(QComboBox* combo, const QString& entry) {
    // The first entry that sorts after the new one: equal entries keep the order they came in.
    int low = 0;
    int high = combo->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        // This is an upper-bound search: an equal entry moves `low` past it. Adding "B" to A, B, C
        // goes from low 0, high 3 to middle 1 (not less, so low 2), then middle 2 (less, so high
        // 2), and the entry is inserted at 2.
        if (ListTextLess(entry, combo->itemText(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    combo->insertItem(low, entry);
}

void bringToFront(QWidget* screen) {
    // This does nothing unless the screen's parent is a stacked widget.
    if (auto* stack = qobject_cast<QStackedWidget*>(screen->parentWidget())) {
        stack->setCurrentWidget(screen);
    }
}

ReadProgress::ReadProgress(QProgressBar& bar) : bar_(bar) {
    bar_.setValue(0);
    bar_.show();
    // The timer starts here, so the first step repaints only after 30 ms have passed.
    sinceEvents_.start();
}

void ReadProgress::step(int read, int total) {
    // Steps that arrive within 30 ms of the last update are dropped, so events are processed at
    // most about 33 times a second, however many rows are read.
    if (sinceEvents_.elapsed() >= 30) {
        // The maximum follows the larger count, so a read that outruns its total still fills the
        // bar without going past its end.
        bar_.setMaximum(std::max(total, read));
        bar_.setValue(read);
        // Pending events, including paints and clicks, are handled here while the read goes on.
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
}

void ReadProgress::hide() {
    bar_.hide();
}
