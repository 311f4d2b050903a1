#pragma once

#include <QWidget>

class QComboBox;
class QPlainTextEdit;

class EmailPlayer : public QWidget {
    Q_OBJECT
public:
    static EmailPlayer& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The managers of the week's address book; nothing without the address file.
    void ShowRecipients();

private:
    QComboBox* EmailTo = nullptr;       // "(All Managers)", then every manager of the week
    QPlainTextEdit* txtHelp = nullptr;  // how the screen is used
};
