#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The player-details message: one squad player's figures and a free message, mailed to one
// manager of the week's address book or to all of them, or saved for sending by hand.
class EmailPlayer : public QWidget {
    Q_OBJECT
public:
    static EmailPlayer& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // What the squad screen's e-mail action does: the player's name into txtPlayer, and the
    // window shown, modeless, beside `beside`. The details describe the player `currentRow`
    // names when they are built (the text of the squad grid's first column in its current
    // row); without it, the player named here.
    void ShowForPlayer(const QString& playerName, QWidget* beside = nullptr,
                       std::function<QString()> currentRow = {});

    // The managers of the week's address book; nothing without the address file.
    void ShowRecipients();

    // Builds the details of the player the squad grid's current row names; false, after a box
    // that says so, when it names no player of the current club.
    bool CreateDetails();
    // The text the last CreateDetails built.
    const QString& detailsText() const { return DetailsText; }

    void btnEmailDetails_Click();
    void btnSaveDetails_Click();
    void btnClose_Click();

private:
    QString DetailsText;
    std::function<QString()> CurrentRow;

    QLineEdit* txtPlayer = nullptr;     // the player's name, set by the squad screen
    QPlainTextEdit* txtHelp = nullptr;  // how the screen is used
    QLabel* Text1 = nullptr;
    QComboBox* EmailTo = nullptr;  // "(All Managers)", then every manager of the week
    QLabel* Text3 = nullptr;
    QPlainTextEdit* EmailText = nullptr;  // the manager's own message
    QPushButton* btnEmailDetails = nullptr;
    QPushButton* btnSaveDetails = nullptr;
    QPushButton* btnClose = nullptr;
};
