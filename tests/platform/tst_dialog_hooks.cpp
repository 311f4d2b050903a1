/*
 * Checks the hooks that let tests answer modal message, input and file dialogs. With a hook
 * enabled, each call takes the next queued answer, or a default when none is queued, and records
 * what it was asked to show. Tests then read those records back through shown().
 */
#include <QtTest>

#include "platform/gui/FileDialog.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/MessageBox.h"

// The hooks through which tests answer the modal boxes and read back what they showed.
class TestDialogHooks : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Disabling and enabling the message hook before each test leaves it empty of the previous
        // test's answers and records; the test expects exactly three records.
        platform::MessageBoxHook().disable();
        platform::MessageBoxHook().enable();
    }
    void queuedAnswersThenDefault();
    void inputAndFileDialogs();
};

void TestDialogHooks::queuedAnswersThenDefault() {
    using namespace platform;
    MessageBoxHook().setNextAnswer(Answer::No);
    // The queued No is used once; the next Yes/No box falls back to Yes, and an Ok box to Ok.
    QCOMPARE(messageBox("Save?", Buttons::YesNo, Icon::Question, "Title"), Answer::No);
    QCOMPARE(messageBox("Again?", Buttons::YesNo, Icon::Question, "Title"), Answer::Yes);
    QCOMPARE(messageBox("Gone", Buttons::Ok, Icon::Critical, "Missing"), Answer::Ok);
    const QList<ShownMessage> shown = MessageBoxHook().shown();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].text, QString("Save?"));
    QCOMPARE(shown[0].answer, Answer::No);
    QCOMPARE(shown[2].title, QString("Missing"));
    QCOMPARE(shown[2].icon, Icon::Critical);
}

void TestDialogHooks::inputAndFileDialogs() {
    using namespace platform;
    InputBoxHook().enable();
    InputBoxHook().setNextAnswer("typed");
    QCOMPARE(inputBox("Name?", "Ask", "def"), QString("typed"));
    QCOMPARE(inputBox("Name?", "Ask"), QString());  // nothing queued: a cancel
    QCOMPARE(InputBoxHook().shown().first().defaultText, QString("def"));
    FileDialogHook().enable();
    FileDialogHook().setNextAnswer("/tmp/a.zip");
    QCOMPARE(openFileName(nullptr, "Open", "/tmp", "Zip (*.zip)"), QString("/tmp/a.zip"));
    // With nothing queued, the save dialog returns an empty name. It is still recorded and flagged
    // as a save.
    QCOMPARE(saveFileName(nullptr, "Save"), QString());
    QCOMPARE(FileDialogHook().shown().size(), 2);
    QVERIFY(FileDialogHook().shown()[1].save);
    QCOMPARE(FileDialogHook().shown()[0].filter, QString("Zip (*.zip)"));
}

QTEST_MAIN(TestDialogHooks)
#include "tst_dialog_hooks.moc"
