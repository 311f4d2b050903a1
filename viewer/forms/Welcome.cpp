/*
 * Shows a fixed 420 by 300 splash window with a painted banner, a version line, a "Loading" line
 * and a 0 to 100 progress bar. instance() hands out the one form from the registry, and unload()
 * releases it only while one is open. Form_Load builds every control, so it has to run before
 * SetProgress, because WelcomeBar stays null until then.
 */
#include "viewer/forms/Welcome.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>

#include <array>

#include "platform/gui/FormRegistry.h"

namespace {

// The banner: a table of results over a pitch green, the program's name across it.
QPixmap Banner(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient green(0, 0, size.width(), size.height());
    green.setColorAt(0, QColor(22, 92, 48));
    green.setColorAt(1, QColor(12, 58, 30));
    p.fillRect(pixmap.rect(), green);
    // Bars of a season's points, rising to the right.
    constexpr std::array<int, 12> points = {9, 14, 12, 20, 18, 25, 23, 30, 28, 34, 37, 41};
    // For the 388 by 180 banner, base is 162 and barWidth is 388 / 25 = 15. Bar i then starts at x
    // = 15 + 30·i, so the bars and the gaps between them alternate, with a margin of one bar's
    // width at each side. The division by 41, the largest value in points, makes the last bar 90
    // pixels tall, which is half the height, and its alpha is 40 + 12·11 = 172.
    const int base = size.height() - 18;
    const int barWidth = size.width() / (static_cast<int>(points.size()) * 2 + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const int height = points[i] * (size.height() / 2) / 41;
        const int x = barWidth + static_cast<int>(i) * 2 * barWidth;
        p.fillRect(x, base - height, barWidth, height, QColor(255, 255, 255, 40 + 12 * int(i)));
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(barWidth / 2, base, size.width() - barWidth / 2, base);
    QFont font = p.font();
    font.setBold(true);
    // The font sizes follow the height but never drop below 14 or 10 pixels, so the text stays
    // readable on a very small banner.
    font.setPixelSize(std::max(14, size.height() / 5));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRect(0, 10, size.width(), size.height() / 3), Qt::AlignCenter,
               QStringLiteral("TALLYVIEW"));
    font.setBold(false);
    font.setPixelSize(std::max(10, size.height() / 12));
    p.setFont(font);
    p.drawText(QRect(0, 10 + size.height() / 3, size.width(), size.height() / 6), Qt::AlignCenter,
               QStringLiteral("Valmora statistics"));
    p.end();
    return pixmap;
}

}  // namespace

Welcome& Welcome::instance() {
    return platform::formInstance<Welcome>();
}

void Welcome::unload() {
    // unload() does nothing when no form is open, so calling it twice is harmless.
    if (Welcome* open = platform::formSlot<Welcome>()) {
        platform::releaseForm(open);
    }
}

void Welcome::Form_Load() {
    setWindowTitle(QStringLiteral("Welcome to tallyview"));
    // The children are placed at fixed positions. The 16-pixel margins plus the 388-pixel width
    // make the 420-pixel window width, and the bar ends at 282 pixels, inside the 300-pixel
    // height.
    setFixedSize(420, 300);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 388, 180);
    // setGeometry has to come first, because the banner is drawn at Image1->size(). Before the
    // label is placed, that size would not be 388 by 180.
    Image1->setPixmap(Banner(Image1->size()));

    Label1 = new QLabel(QStringLiteral("Version 1.0 "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 204, 388, 20);
    Label1->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(QStringLiteral("Loading Please Wait"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 228, 388, 24);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    WelcomeBar = new QProgressBar(this);
    WelcomeBar->setObjectName(QStringLiteral("WelcomeBar"));
    WelcomeBar->setGeometry(16, 260, 388, 22);
    WelcomeBar->setRange(0, 100);
    WelcomeBar->setValue(0);
    WelcomeBar->setTextVisible(false);
}

// QProgressBar leaves its value unchanged when it is given a value outside its 0 to 100 range.
void Welcome::SetProgress(int value) {
    // The bar paints itself at once when the change shows.
    WelcomeBar->setValue(value);
}
