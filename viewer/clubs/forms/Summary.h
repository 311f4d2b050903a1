#pragma once

#include <QWidget>

class QPlainTextEdit;

// The window that shows a match's event summary. There is one, made on the first "View Game"
// and reused by every later one; it does not hold the main window up.
class Summary : public QWidget {
    Q_OBJECT
public:
    static Summary& instance();
    // The load step, run once when the form is made.
    void Form_Load();
    // Empties the text; then shows `text` in it.
    void Clear();
    void SetText(const QString& text);

private:
    QPlainTextEdit* txtSummary = nullptr;
};
