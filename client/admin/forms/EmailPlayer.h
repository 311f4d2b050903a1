#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class EmailPlayer : public QWidget {
    Q_OBJECT
public:
    static EmailPlayer& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The managers of the week's address book; nothing without the address file.
    void ShowRecipients();
    // The squad screen names the player whose details are sent.
    void SetPlayer(const QString& name);

private:
    QComboBox* EmailTo = nullptr;       // "(All Managers)", then every manager of the week
    QPlainTextEdit* txtHelp = nullptr;  // how the screen is used
    QLineEdit* txtPlayer = nullptr;     // the player whose details are sent
};
