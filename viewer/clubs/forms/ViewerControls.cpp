/*
 * Places controls in twips and keeps combo boxes sorted. pageOrigin asks the style where a tab
 * page's contents begin, and placeOnTab subtracts that from a position measured from the tab
 * control's corner. A control inside a page then lands where the twips say on the whole tab
 * control. fillSorted and addSorted both order by ListTextLess, so entries added one by one fall
 * in with a filled list.
 */
#include "viewer/clubs/forms/ViewerControls.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

#include "platform/Twips.h"
#include "viewer/clubs/ViewerSubs.h"

using platform::twipsToPixels;

QPoint TabControl::pageOrigin() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

void placeOnTab(const TabControl& tab, QWidget* control, int left, int top, int width, int height) {
    const QPoint origin = tab.pageOrigin();
    control->setGeometry(twipsToPixels(left) - origin.x(), twipsToPixels(top) - origin.y(),
                         twipsToPixels(width),
                         height < 0 ? control->sizeHint().height() : twipsToPixels(height));
}

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         height < 0 ? control->sizeHint().height() : twipsToPixels(height));
}

QComboBox* newViewerCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    return combo;
}

void fillSorted(QComboBox* combo, QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), ListTextLess);
    combo->clear();
    combo->addItems(entries);
    // Leaves nothing picked, so the edit text stays empty until the user chooses.
    combo->setCurrentIndex(-1);
}

void addSorted(QComboBox* combo, const QString& entry) {
    // The first entry that sorts after the new one: equal entries keep the order they came in.
    int low = 0;
    int high = combo->count();
    while (low < high) {
        // Finds the first entry greater than the new one. Inserting B into A, B, C stops at index
        // 2, after the existing B.
        const int middle = (low + high) / 2;
        if (ListTextLess(entry, combo->itemText(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    combo->insertItem(low, entry);
}
