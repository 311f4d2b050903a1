#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

#include "client/loading/LoadAllTurnData.h"

class BackgroundLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class ScaledPictureLabel;
}

// The client's main window: the current club's report, its four weekly choices and the way to
// every other screen. It exists for the whole run; closing it ends the program.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    static MainMenu& instance();
    // The load step, run once when the form is created: the controls and the caption. Every
    // part of the program touches the menu, so the start-up itself is a step of its own.
    void Form_Load();
    // The program's start: today's date, the game settings, the whole load of the week's files
    // with the menu hidden, then the menu and, on a new week, the ticker or the first memo.
    // False when the program has to end (game.ini is missing).
    bool StartUp();

    // Picture n (from 1) of the menu's picture list: 1 the default badge, shirt and menu
    // background, 2 the default logo, 3 to 9 and 12 to 16 the button pictures, 10 and 11 the
    // other screens' default backgrounds. A null picture for any other n.
    QPixmap Images(int n) const;

    // Handlers.
    void TeamList_Click(int index);
    void ComboDept_Click(int index);
    void ComboCap_Click(int index);
    void ComboFac_Click(int index);
    void ComboBet_Click(int index);
    void btnAdmin_Click();
    void btnAuto_Click();
    void btnSquad_Click();
    void BtnScouting_Click();
    void BtnFixtures_Click();
    void BtnLastWeek_Click();
    void BtnNews_Click();
    void btnVidi_Click();
    void BtnPreferences_Click();
    void btnViewer_Click();
    // Opens the club history of the current club beside the menu.
    void BtnHonours_Click();
    void btnNote_Click();
    void BtnLoadTurn_Click();
    void btnLoadStats_Click();
    void btnMemo_Click();
    void btnClear_Click(int Index);
    void btnChangeBadge_Click();
    void BtnChangeShirt_Click();
    void Command2_Click();
    void Command3_Click();
    void btnQuit_Click();

    // The weekly choices' entries, first entry first.
    static const QStringList& DeptEntries();
    static const QStringList& CapEntries();
    static const QStringList& FacEntries();
    static const QStringList& BetEntries();

    // The week's files loaded afresh, with the welcome window while they load and the menu,
    // the week's reports and the notes reminder after. False when the program has to end
    // (game.ini is missing).
    bool ReloadWeek(WeekLoad why = WeekLoad::StartOrReload);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    // What the menu shows of the model, from its creation on.
    void FollowModel();
    // After a load: the controls a loaded week makes usable, the pictures, the current club.
    void ShowWeek();
    // The current club's report and pictures.
    void ShowClub();
    void ShowClubControls();
    // The weekly choices a pending upgrade locks.
    void ShowChoiceLocks();
    void ShowMenuPictures();
    void ShowClubPictures();
    void ShowClubReport();
    // Shows a full screen in the menu's place.
    void showInstead(QWidget& screen);
    // Asks for a picture and keeps it as the current club's badge or shirt.
    void ChangeClubPicture(bool badge);

    // The current club has been shown since the load began.
    bool clubShownInLoad_ = false;
    bool menuIconsShown_ = false;
    BackgroundLabel* Background = nullptr;  // the screen's background picture
    platform::ScaledPictureLabel* ValmoraLogoImage = nullptr;
    platform::ScaledPictureLabel* BadgeImage = nullptr;
    platform::ScaledPictureLabel* ShirtImage = nullptr;
    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
    // The club's weekly choices; the chosen entry's text is the order.
    QComboBox* ComboDept = nullptr;
    QComboBox* ComboCap = nullptr;
    QComboBox* ComboFac = nullptr;
    QComboBox* ComboBet = nullptr;
    // The club report, written by the club report whenever a club becomes current.
    QLineEdit* txtCredit = nullptr;
    QLineEdit* txtStamp = nullptr;
    QLineEdit* txtStadium = nullptr;
    QLineEdit* txtCapacity = nullptr;
    QLineEdit* txtFacilities = nullptr;
    QLineEdit* txtCapInc = nullptr;
    QLineEdit* txtFacInc = nullptr;
    QLineEdit* txtDeptUp = nullptr;
    QLineEdit* txtGames = nullptr;
    QLineEdit* txtPotCrowd = nullptr;
    QLineEdit* txtSTHolders = nullptr;
    QLineEdit* txtCrowd = nullptr;
    QLineEdit* txtAveGate = nullptr;
    QLineEdit* txtGKCoach = nullptr;
    QLineEdit* txtDFCoach = nullptr;
    QLineEdit* txtMDCoach = nullptr;
    QLineEdit* txtATCoach = nullptr;
    QLineEdit* txtGround = nullptr;
    QLineEdit* txtMarket = nullptr;
    QLineEdit* txtPhysio = nullptr;
    QLineEdit* txtScout = nullptr;
    QLineEdit* txtWages = nullptr;
    QLineEdit* txtCosts = nullptr;
    QLineEdit* txtGate = nullptr;
    QLineEdit* txtMerch = nullptr;
    QLineEdit* txtSpon = nullptr;
    QLineEdit* txtMonBet = nullptr;
    QLineEdit* txtBetWin = nullptr;
    QLineEdit* txtTranRec = nullptr;
    QLineEdit* txtTranSpent = nullptr;
    QLineEdit* txtSundIn = nullptr;
    QLineEdit* txtSundOut = nullptr;
    QLineEdit* txtBank = nullptr;
    // Navigation and actions.
    QPushButton* btnAdmin = nullptr;         // "Weekly Admin"
    QPushButton* btnAuto = nullptr;          // "Auto Turn"
    QPushButton* btnSquad = nullptr;         // "Squad Actions"
    QPushButton* BtnScouting = nullptr;      // "Scouting"
    QPushButton* BtnFixtures = nullptr;      // "Fixtures"
    QPushButton* BtnLastWeek = nullptr;      // "Last week"
    QPushButton* BtnNews = nullptr;          // "News"
    QPushButton* btnVidi = nullptr;          // "Vidiprinter"
    QPushButton* BtnPreferences = nullptr;   // "Preferences"
    QPushButton* btnViewer = nullptr;        // "Kickscope"
    QPushButton* BtnHonours = nullptr;       // "Show Club History"
    QPushButton* btnNote = nullptr;          // "Notepad"
    QPushButton* BtnLoadTurn = nullptr;      // "Load Turn"
    QPushButton* btnLoadStats = nullptr;     // "Refresh Stats Database"
    QPushButton* btnMemo = nullptr;          // "Replay weekly Reports"
    std::array<QPushButton*, 2> btnClear{};  // "Clear This Turn", "Clear All Turns"
    QPushButton* btnChangeBadge = nullptr;   // "Change Badge"
    QPushButton* BtnChangeShirt = nullptr;   // "Change Shirt"
    QPushButton* Command2 = nullptr;         // "Save Orderform"
    QPushButton* Command3 = nullptr;         // "Send Orderform"
    QPushButton* btnQuit = nullptr;          // "Exit Program"
};
