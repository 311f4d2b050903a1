#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The one-to-one dialog: one of eleven instructions for a player, or the rousing team talk.
// Modeless; the chosen instruction stays chosen from one use to the next.
class OneToOne : public QWidget {
    Q_OBJECT
public:
    static OneToOne& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Shows the dialog for `player` (empty when the squad screen names nobody), who stays the
    // talk's player whatever the squad screen selects meanwhile.
    void Open(const QString& player);

    void OneToOneOption_Click(int Index);
    void OKButton_Click();
    void CancelButton_Click();

private:
    QString player_;
    QLineEdit* txtOnePlayer = nullptr;
    std::array<QRadioButton*, 11> OneToOneOption{};
    QButtonGroup* options_ = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
