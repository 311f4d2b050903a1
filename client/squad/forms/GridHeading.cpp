/*
 * Forwards left-button presses on a grid's heading to a callback without taking them from the
 * header. An event filter owned by the header watches its viewport, turns the press's x into a
 * logical column and its y from pixels into twips, calls the callback, and then lets normal
 * handling go on.
 */
#include "client/squad/forms/GridHeading.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

#include "platform/Twips.h"

namespace {

class HeadingPresses : public QObject {
public:
    HeadingPresses(QHeaderView& header, std::function<void(int, double)> mouseDown)
        : QObject(&header), header_(header), mouseDown_(std::move(mouseDown)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                const QPointF at = press->position();
                mouseDown_(header_.logicalIndexAt(at.toPoint().x()),
                           at.y() * platform::kTwipsPerPixel);
            }
        }
        // The base filter returns false, so the header still receives the press and goes on
        // sorting or resizing as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QHeaderView& header_;
    std::function<void(int, double)> mouseDown_;
};

}  // namespace

void ForwardHeadingPresses(QHeaderView& header,
                           std::function<void(int column, double yTwips)> mouseDown) {
    // The filter is parented to the header and deleted with it. It watches the viewport because a
    // header's mouse presses arrive there.
    header.viewport()->installEventFilter(new HeadingPresses(header, std::move(mouseDown)));
}
