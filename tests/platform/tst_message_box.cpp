#include <QtTest>

#include "platform/gui/MessageBox.h"
#include "support/RealMessageBoxes.h"

Q_DECLARE_METATYPE(platform::Buttons)
Q_DECLARE_METATYPE(platform::Answer)

// What the keys and the window's close button do to the real message boxes: a question whose
// buttons are all answers must be answered by one of them, as on the system the programs were
// first made for; a box with a Cancel is cancelled by Escape, one with OK alone closed with OK.
// A box that ends without any button chosen gives no answer.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void escapeAndCloseGiveOnlyASafeAnswer_data();
    void escapeAndCloseGiveOnlyASafeAnswer();
};

void TestMessageBox::escapeAndCloseGiveOnlyASafeAnswer_data() {
    using platform::Answer;
    using platform::Buttons;
    QTest::addColumn<Buttons>("buttons");
    // "escape", "close" (the window's button), "enter", "ended" (the box's loop ended from
    // outside, as when the program is made to quit while it is open)
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("staysOpen");  // then answered by a click on `clicked`
    QTest::addColumn<QMessageBox::StandardButton>("clicked");
    QTest::addColumn<Answer>("answer");
    const auto none = QMessageBox::NoButton;
    QTest::newRow("Yes No, Escape")
        << Buttons::YesNo << "escape" << true << QMessageBox::Yes << Answer::Yes;
    QTest::newRow("Yes No, Escape, then No")
        << Buttons::YesNo << "escape" << true << QMessageBox::No << Answer::No;
    QTest::newRow("Yes No, close button")
        << Buttons::YesNo << "close" << true << QMessageBox::Yes << Answer::Yes;
    QTest::newRow("Yes No, Enter") << Buttons::YesNo << "enter" << false << none << Answer::Yes;
    QTest::newRow("Abort Retry Ignore, Escape")
        << Buttons::AbortRetryIgnore << "escape" << true << QMessageBox::Retry << Answer::Retry;
    QTest::newRow("Abort Retry Ignore, close button")
        << Buttons::AbortRetryIgnore << "close" << true << QMessageBox::Ignore << Answer::Ignore;
    // A question whose No changes nothing: No is the default, and what leaves the box gives it.
    QTest::newRow("Yes No, No the safe side, Enter")
        << Buttons::YesNoSafeNo << "enter" << false << none << Answer::No;
    QTest::newRow("Yes No, No the safe side, Escape")
        << Buttons::YesNoSafeNo << "escape" << false << none << Answer::No;
    QTest::newRow("Yes No, No the safe side, close button")
        << Buttons::YesNoSafeNo << "close" << false << none << Answer::No;
    // A question whose Cancel alone changes nothing: Cancel is the default.
    QTest::newRow("Yes No Cancel, Cancel the safe side, Enter")
        << Buttons::YesNoSafeCancel << "enter" << false << none << Answer::Cancel;
    QTest::newRow("Yes No Cancel, Cancel the safe side, Escape")
        << Buttons::YesNoSafeCancel << "escape" << false << none << Answer::Cancel;
    QTest::newRow("Yes No Cancel, Cancel the safe side, close button")
        << Buttons::YesNoSafeCancel << "close" << false << none << Answer::Cancel;
    QTest::newRow("Yes No Cancel, Escape")
        << Buttons::YesNoCancel << "escape" << false << none << Answer::Cancel;
    QTest::newRow("Yes No Cancel, close button")
        << Buttons::YesNoCancel << "close" << false << none << Answer::Cancel;
    QTest::newRow("OK Cancel, Escape")
        << Buttons::OkCancel << "escape" << false << none << Answer::Cancel;
    QTest::newRow("Retry Cancel, close button")
        << Buttons::RetryCancel << "close" << false << none << Answer::Cancel;
    QTest::newRow("OK, Escape") << Buttons::Ok << "escape" << false << none << Answer::Ok;
    QTest::newRow("OK, close button") << Buttons::Ok << "close" << false << none << Answer::Ok;
    // No button was chosen: no answer that a question would act on.
    QTest::newRow("Yes No, ended") << Buttons::YesNo << "ended" << false << none << Answer::None;
    QTest::newRow("OK Cancel, ended")
        << Buttons::OkCancel << "ended" << false << none << Answer::None;
}

void TestMessageBox::escapeAndCloseGiveOnlyASafeAnswer() {
    QFETCH(platform::Buttons, buttons);
    QFETCH(QString, gesture);
    QFETCH(bool, staysOpen);
    QFETCH(QMessageBox::StandardButton, clicked);
    QFETCH(platform::Answer, answer);
    bool open = false;
    RealMessageBoxes boxes({[&](QMessageBox& box) {
        if (gesture == u"close") {
            RealMessageBoxes::closeWindow(box);
        } else if (gesture == u"ended") {
            box.done(QDialog::Rejected);
        } else {
            RealMessageBoxes::pressKey(box, gesture == u"enter" ? Qt::Key_Return : Qt::Key_Escape);
        }
        open = box.isVisible();
        if (open) {
            RealMessageBoxes::click(box, clicked);
        }
    }});
    QCOMPARE(platform::messageBox("Save the changes?", buttons, platform::Icon::Question, "Saving"),
             answer);
    QCOMPARE(boxes.titles(), QStringList{"Saving"});
    QCOMPARE(open, staysOpen);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
