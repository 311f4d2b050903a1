/*
 * Implements the replay pop-ups. SplashPopup is the shared base, each frmSplash form loads it with
 * its own caption and picture, and frmRefBlows shows the full-time text with a Close button.
 * LoadPopup sizes the window to its picture and starts a 3000 ms timer whose timeout closes it;
 * closeEvent then stops the timer, calls the form's release to hand it back to the form registry,
 * and emits closed at most once. UnloadReplayPopups closes each of these forms that is currently
 * loaded.
 */
#include "client/reports/forms/ReplayPopups.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/reports/forms/PopupPictures.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "platform/Clock.h"
#include "platform/gui/FormRegistry.h"

namespace {
constexpr int kPopupMs = 3000;
}

SplashPopup::SplashPopup() {
    // CustomizeWindowHint with only the title hint gives a title bar without the usual window
    // buttons, and application modality blocks the other windows while the pop-up is up.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
}

void SplashPopup::LoadPopup(const QString& caption, const QPixmap& picture, bool pictureOnForm) {
    setWindowTitle(caption);
    // The window takes the picture's exact size, so rect() below, and the label geometry set later
    // in Form_Load, depend on this coming first.
    setFixedSize(picture.size());
    // The substitution and analysis pictures are painted in paintEvent, and the others sit in a
    // child label.
    if (pictureOnForm) {
        formPicture_ = picture;
    } else {
        Image1 = new QLabel(this);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setPixmap(picture);
        Image1->setGeometry(rect());
    }
    tmr = new platform::Timer(kPopupMs, this);
    tmr->setObjectName(QStringLiteral("tmr"));
    connect(tmr, &platform::Timer::timeout, this, &SplashPopup::tmr_Timer);
    tmr->start();
}

void SplashPopup::ShowModal() {
    // This returns at once, without a local event loop; the modality set in the constructor is
    // what blocks input to the other windows.
    show();
    raise();
    activateWindow();
}

void SplashPopup::tmr_Timer() {
    close();
}

void SplashPopup::closeEvent(QCloseEvent* event) {
    event->accept();
    // The timer, the user or UnloadReplayPopups can each close the pop-up, but only the first
    // close stops the timer, releases the form and emits closed.
    if (closed_) {
        return;
    }
    closed_ = true;
    tmr->stop();
    release();
    emit closed();
}

void SplashPopup::paintEvent(QPaintEvent* event) {
    // The base paint runs first and the picture is drawn over it.
    QWidget::paintEvent(event);
    if (!formPicture_.isNull()) {
        QPainter(this).drawPixmap(0, 0, formPicture_);
    }
}

frmSplash& frmSplash::instance() {
    return platform::formInstance<frmSplash>();
}
void frmSplash::Form_Load() {
    LoadPopup(QStringLiteral("Booked"), PopupPictures::Booking(), false);
}
void frmSplash::release() {
    platform::releaseForm(this);
}

frmSplash1& frmSplash1::instance() {
    return platform::formInstance<frmSplash1>();
}
void frmSplash1::Form_Load() {
    LoadPopup(QStringLiteral("Sent off"), PopupPictures::SendingOff(), false);
}
void frmSplash1::release() {
    platform::releaseForm(this);
}

frmSplash2& frmSplash2::instance() {
    return platform::formInstance<frmSplash2>();
}
void frmSplash2::Form_Load() {
    LoadPopup(QStringLiteral("Goal"), PopupPictures::Goal(), false);
    lblInvolve = new QLabel(this);
    lblInvolve->setObjectName(QStringLiteral("lblInvolve"));
    lblInvolve->setTextFormat(Qt::PlainText);
    lblInvolve->setAlignment(Qt::AlignCenter);
    lblInvolve->setFont(screenFont(QStringLiteral("Arial"), 12, true));
    lblInvolve->setStyleSheet(QStringLiteral("color: white"));
    // The player line is a 24-pixel strip at the top; width() is already the picture's width
    // because LoadPopup came first.
    lblInvolve->setGeometry(0, 2, width(), 24);
}
void frmSplash2::release() {
    platform::releaseForm(this);
}

frmSplash3& frmSplash3::instance() {
    return platform::formInstance<frmSplash3>();
}
void frmSplash3::Form_Load() {
    LoadPopup(QStringLiteral("Corner"), PopupPictures::Corner(), false);
}
void frmSplash3::release() {
    platform::releaseForm(this);
}

frmSplash4& frmSplash4::instance() {
    return platform::formInstance<frmSplash4>();
}
void frmSplash4::Form_Load() {
    LoadPopup(QStringLiteral("Substitution"), PopupPictures::Substitution(), true);
}
void frmSplash4::release() {
    platform::releaseForm(this);
}

frmSplash5& frmSplash5::instance() {
    return platform::formInstance<frmSplash5>();
}
void frmSplash5::Form_Load() {
    LoadPopup(QStringLiteral("Tactical analysis"), PopupPictures::Analysis(), true);
}
void frmSplash5::release() {
    platform::releaseForm(this);
}

frmSplash6& frmSplash6::instance() {
    return platform::formInstance<frmSplash6>();
}
void frmSplash6::Form_Load() {
    LoadPopup(QStringLiteral("Referee"), PopupPictures::Whistle(), false);
    txtTime = new QLabel(this);
    txtTime->setObjectName(QStringLiteral("txtTime"));
    txtTime->setTextFormat(Qt::PlainText);
    txtTime->setAlignment(Qt::AlignCenter);
    txtTime->setFont(screenFont(QStringLiteral("Arial"), 18, true));
    txtTime->setStyleSheet(QStringLiteral("color: white"));
    // The time sits in a strip 36 pixels from the bottom, over the grass below the whistle.
    txtTime->setGeometry(0, height() - 36, width(), 32);
}
void frmSplash6::SetTime(const QString& time) {
    txtTime->setText(time);
}
void frmSplash6::release() {
    platform::releaseForm(this);
}

frmRefBlows& frmRefBlows::instance() {
    return platform::formInstance<frmRefBlows>();
}

void frmRefBlows::Form_Load() {
    setWindowTitle(QStringLiteral("Full time"));
    txtMsg = new QPlainTextEdit(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setReadOnly(true);
    txtMsg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMsg->setFont(screenFont(QStringLiteral("Courier New"), 9));
    cmdExit = new QPushButton(QStringLiteral("Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtMsg);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(820, 520);
    connect(cmdExit, &QPushButton::clicked, this, &frmRefBlows::cmdExit_Click);
}

void frmRefBlows::ShowEnding(const QString& text) {
    txtMsg->setPlainText(text);
    show();
}

void frmRefBlows::cmdExit_Click() {
    close();
}

void frmRefBlows::closeEvent(QCloseEvent* event) {
    // Unlike SplashPopup, every close releases the form, and there is no guard.
    event->accept();
    platform::releaseForm(this);
}

namespace {
template <typename F>
void unloadIfLoaded() {
    // Only a form that formSlot yields is closed, so a pop-up that is absent is skipped rather
    // than created.
    if (F* form = platform::formSlot<F>()) {
        form->close();
    }
}
}  // namespace

void UnloadReplayPopups() {
    // Each close runs that form's closeEvent, so every SplashPopup closed here still emits closed
    // and releases itself.
    unloadIfLoaded<frmRefBlows>();
    unloadIfLoaded<frmSplash>();
    unloadIfLoaded<frmSplash1>();
    unloadIfLoaded<frmSplash2>();
    unloadIfLoaded<frmSplash3>();
    unloadIfLoaded<frmSplash4>();
    unloadIfLoaded<frmSplash5>();
    unloadIfLoaded<frmSplash6>();
}
