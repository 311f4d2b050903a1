#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A pair of arrow buttons that steps the number in a text box beside it (its buddy) within a
// range. The number lives in the text box, which may also be typed into; the arrows only ever
// write a value of the range into it.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    void setBuddy(QLineEdit* buddy) { buddy_ = buddy; }
    void setRange(int min, int max);
    // How far one press of an arrow moves the number (1 unless set).
    void setSingleStep(int step) { step_ = step; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

public slots:
    void stepBy(int steps);

private:
    QLineEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int step_ = 1;
};

}  // namespace platform
