/*
 * Builds a column of two auto-repeating arrow buttons that rewrite the number in a buddy line
 * edit. Each press reads the buddy's leading number, clamps it into the range, moves it by whole
 * steps and clamps again. Until setBuddy is called the arrows do nothing.
 */
#include "platform/gui/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/Numbers.h"

namespace platform {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        // Keeps the keyboard focus in the buddy while its arrows are clicked.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setFixedWidth(18);
        layout->addWidget(button);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    // A maximum below the minimum is raised to it, so setRange(5, 2) allows only 5.
    max_ = std::max(min, max);
}

void UpDown::stepBy(int steps) {
    if (!buddy_) {
        return;
    }
    const auto current = leadingNumber<int>(buddy_->text());
    // Text that does not start with a number counts as the minimum. With range 0..10, step 3 and
    // text "9", a press up gives 12, clamped to 10.
    const int from = std::clamp(current.value_or(min_), min_, max_);
    const int to = std::clamp(from + steps * step_, min_, max_);
    const QString text = plainNumber(to);
    // At a bound the text is already right, and the box is left untouched.
    if (buddy_->text() != text) {
        buddy_->setText(text);
    }
}

}  // namespace platform
