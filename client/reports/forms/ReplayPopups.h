#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Timer;
}

// The pictures that show for a moment when something happens in a replayed match: each is
// shown over every window and closes itself when its timer fires, so the replay waits for it.

class SplashPopup : public QWidget {
    Q_OBJECT
public:
    // Shows the pop-up over every window of the program and returns at once; `closed` says when
    // it has gone.
    void ShowModal();
    // The timer's tick: the pop-up unloads itself, and its next showing is a fresh instance.
    void tmr_Timer();

signals:
    // The pop-up closed, by its timer or by its frame.
    void closed();

protected:
    SplashPopup();
    // The common load step: the caption, the picture (on the control Image1, or drawn on the
    // form itself) and the timer, which runs from now on.
    void LoadPopup(const QString& caption, const QPixmap& picture, bool pictureOnForm);
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Releases this instance of its form.
    virtual void release() = 0;

    QLabel* Image1 = nullptr;
    platform::Timer* tmr = nullptr;  // 3000 ms

private:
    QPixmap formPicture_;
    bool closed_ = false;
};

// A booking.
class frmSplash : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash& instance();
    void Form_Load();

protected:
    void release() override;
};

// A sending-off.
class frmSplash1 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash1& instance();
    void Form_Load();

protected:
    void release() override;
};

// A goal; lblInvolve names a managed club that a goal involves (empty in a replay).
class frmSplash2 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash2& instance();
    void Form_Load();

protected:
    void release() override;

private:
    QLabel* lblInvolve = nullptr;
};

// A corner.
class frmSplash3 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash3& instance();
    void Form_Load();

protected:
    void release() override;
};

// A substitution: the picture is on the form itself.
class frmSplash4 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash4& instance();
    void Form_Load();

protected:
    void release() override;
};

// A tactical analysis: the picture is on the form itself.
class frmSplash5 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash5& instance();
    void Form_Load();

protected:
    void release() override;
};

// Half time and full time: the caller fills txtTime before it shows the pop-up.
class frmSplash6 : public SplashPopup {
    Q_OBJECT
public:
    static frmSplash6& instance();
    void Form_Load();
    void SetTime(const QString& time);

protected:
    void release() override;

private:
    QLabel* txtTime = nullptr;
};

// The closing part of a finished match report, beside the replay until the manager closes it.
class frmRefBlows : public QWidget {
    Q_OBJECT
public:
    static frmRefBlows& instance();
    void Form_Load();
    // Shows `text` without waiting.
    void ShowEnding(const QString& text);
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* txtMsg = nullptr;
    QPushButton* cmdExit = nullptr;  // "Close"
};

// Unloads the replay's pop-ups and frmRefBlows, wherever they are loaded.
void UnloadReplayPopups();
