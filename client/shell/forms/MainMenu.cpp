/*
 * Builds the main menu window. Form_Load wires the way back from other screens, starts painting
 * pictures ahead, runs the load step, then builds the controls, connects their handlers and starts
 * following the model, in that order. buildControls creates every named control through small
 * factory helpers and places them in one page layout: the heading, a three-column club report with
 * the weekly choices, two rows of screen buttons and a row of other actions. The background label
 * sits outside the layouts and is resized by hand.
 */
#include "client/shell/forms/MainMenu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/files/GameSettings.h"
#include "client/screens/forms/BackgroundLabel.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/MenuPictures.h"
#include "client/shell/forms/Welcome.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/Painting.h"
#include "platform/gui/ScaledPicture.h"

namespace {

// Side of the square badge and shirt boxes in the heading.
constexpr int kPictureBoxSize = 76;

// Makes one line of the club report. NoFocus also keeps Tab from stopping on these boxes.
QLineEdit* reportBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    // Each control's object name matches its member's name, so findChild can locate it by that
    // name.
    box->setObjectName(QString::fromLatin1(name));
    // The report only shows the club's figures; nothing typed here would go anywhere.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Entries are added in list order, so index i is entry i. storeOrder keeps the chosen entry's
// text, not its index.
QComboBox* orderList(QWidget* parent, const char* name, const QStringList& entries) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    return list;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The box keeps a fixed size and stretches any picture to fill it, for example the logo to 200×100
// whatever the file's own size.
platform::ScaledPictureLabel* pictureBox(QWidget* parent, const char* name, int width, int height) {
    auto* label = new platform::ScaledPictureLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(width, height);
    label->setScaledContents(true);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Stacks the boxes in the order given, which is the display order. The closing stretch takes spare
// height below the last box instead of spreading the boxes apart.
QGroupBox* reportGroup(QWidget* parent, const QString& title, const QList<QLineEdit*>& boxes) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(3);
    column->setContentsMargins(8, 6, 8, 8);
    for (QLineEdit* box : boxes) {
        column->addWidget(box);
    }
    column->addStretch();
    return group;
}

}  // namespace

// Every caller gets the one menu held by the form registry.
MainMenu& MainMenu::instance() {
    return platform::formInstance<MainMenu>();
}

// Built once. Entry 0 is the "no increase" choice, and the entry texts themselves become the
// club's order, so rewording one changes what is stored.
const QStringList& MainMenu::DeptEntries() {
    static const QStringList entries{
        QStringLiteral("No department increase this week"),
        QStringLiteral("GK Coach Department increase"),
        QStringLiteral("Def Coach Department increase"),
        QStringLiteral("Mid Coach Department increase"),
        QStringLiteral("Att Coach Department increase"),
        QStringLiteral("Physio Department increase"),
        QStringLiteral("Groundsman Department increase"),
        QStringLiteral("Marketing Department increase"),
        QStringLiteral("Scout Department increase"),
    };
    return entries;
}

const QStringList& MainMenu::CapEntries() {
    static const QStringList entries{QStringLiteral("No capacity increase this week"),
                                     QStringLiteral("Action capacity increase")};
    return entries;
}

const QStringList& MainMenu::FacEntries() {
    static const QStringList entries{QStringLiteral("No facility increase this week"),
                                     QStringLiteral("Action facility increase")};
    return entries;
}

const QStringList& MainMenu::BetEntries() {
    static const QStringList entries{QStringLiteral("No betting this week"),
                                     QStringLiteral("Bet this week")};
    return entries;
}

// The calls at the end must stay in order: connectHandlers connects the pointers buildControls
// creates, and FollowModel starts after the controls exist.
void MainMenu::Form_Load() {
    // The screens' way back; the menu is made anew after an unload.
    SetMainMenuShower([] { MainMenu::instance().show(); });
    // The pictures of the welcome window, which shows while the week loads, and the menu's own,
    // which show once it is loaded: painted on other threads while the menu is built.
    PaintWelcomePicturesAhead();
    PaintMenuPicturesAhead();
    // The style draws the report's group boxes from a picture file, the first one the start reads.
    platform::LoadPictureReadersAhead();
    // The load step and the caption are set again by StartUp, with the same caption.
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Main Menu")));
    buildControls();
    connectHandlers();
    FollowModel();
}

// Numbering is MenuPicture's; this method only forwards n.
QPixmap MainMenu::Images(int n) const {
    return MenuPicture(n);
}

void MainMenu::buildControls() {
    // Created first and pushed behind the other controls at the end of buildControls.
    Background = AddBackground(*this);

    // Heading: the game's logo, the club list, the club's badge and shirt.
    ValmoraLogoImage = pictureBox(this, "ValmoraLogoImage", 200, 100);
    ValmoraLogoImage->setFrameShape(QFrame::NoFrame);
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
    TeamList->setMinimumWidth(260);
    QFont clubFont = TeamList->font();
    // The club name is shown 1.35 times the default size and bold: 9 pt becomes 12.15 pt.
    clubFont.setPointSizeF(clubFont.pointSizeF() * 1.35);
    clubFont.setBold(true);
    TeamList->setFont(clubFont);
    BadgeImage = pictureBox(this, "BadgeImage", kPictureBoxSize, kPictureBoxSize);
    ShirtImage = pictureBox(this, "ShirtImage", kPictureBoxSize, kPictureBoxSize);
    btnChangeBadge = button(this, "btnChangeBadge", QStringLiteral("Change Badge"));
    BtnChangeShirt = button(this, "BtnChangeShirt", QStringLiteral("Change Shirt"));

    // The club report.
    txtCredit = reportBox(this, "txtCredit");
    txtStamp = reportBox(this, "txtStamp");
    txtStadium = reportBox(this, "txtStadium");
    txtCapacity = reportBox(this, "txtCapacity");
    txtFacilities = reportBox(this, "txtFacilities");
    txtCapInc = reportBox(this, "txtCapInc");
    txtFacInc = reportBox(this, "txtFacInc");
    txtDeptUp = reportBox(this, "txtDeptUp");
    txtGames = reportBox(this, "txtGames");
    txtPotCrowd = reportBox(this, "txtPotCrowd");
    txtSTHolders = reportBox(this, "txtSTHolders");
    txtCrowd = reportBox(this, "txtCrowd");
    txtAveGate = reportBox(this, "txtAveGate");
    txtGKCoach = reportBox(this, "txtGKCoach");
    txtDFCoach = reportBox(this, "txtDFCoach");
    txtMDCoach = reportBox(this, "txtMDCoach");
    txtATCoach = reportBox(this, "txtATCoach");
    txtGround = reportBox(this, "txtGround");
    txtMarket = reportBox(this, "txtMarket");
    txtPhysio = reportBox(this, "txtPhysio");
    txtScout = reportBox(this, "txtScout");
    txtWages = reportBox(this, "txtWages");
    txtCosts = reportBox(this, "txtCosts");
    txtGate = reportBox(this, "txtGate");
    txtMerch = reportBox(this, "txtMerch");
    txtSpon = reportBox(this, "txtSpon");
    txtMonBet = reportBox(this, "txtMonBet");
    txtBetWin = reportBox(this, "txtBetWin");
    txtTranRec = reportBox(this, "txtTranRec");
    txtTranSpent = reportBox(this, "txtTranSpent");
    txtSundIn = reportBox(this, "txtSundIn");
    txtSundOut = reportBox(this, "txtSundOut");
    txtBank = reportBox(this, "txtBank");

    // The four weekly choices are filled from the static lists, so their indexes match those
    // lists.
    ComboDept = orderList(this, "ComboDept", DeptEntries());
    ComboCap = orderList(this, "ComboCap", CapEntries());
    ComboFac = orderList(this, "ComboFac", FacEntries());
    ComboBet = orderList(this, "ComboBet", BetEntries());

    // The screens.
    btnSquad = button(this, "btnSquad", QStringLiteral("Squad Actions"));
    BtnFixtures = button(this, "BtnFixtures", QStringLiteral("Fixtures"));
    BtnScouting = button(this, "BtnScouting", QStringLiteral("Scouting"));
    btnAdmin = button(this, "btnAdmin", QStringLiteral("Weekly Admin"));
    btnAuto = button(this, "btnAuto", QStringLiteral("Auto Turn"));
    BtnLastWeek = button(this, "BtnLastWeek", QStringLiteral("Last week"));
    BtnNews = button(this, "BtnNews", QStringLiteral("News"));
    btnVidi = button(this, "btnVidi", QStringLiteral("Vidiprinter"));
    btnViewer = button(this, "btnViewer", QStringLiteral("Kickscope"));
    btnNote = button(this, "btnNote", QStringLiteral("Notepad"));
    BtnPreferences = button(this, "BtnPreferences", QStringLiteral("Preferences"));
    BtnLoadTurn = button(this, "BtnLoadTurn", QStringLiteral("Load Turn"));

    // The week's other actions.
    BtnHonours = button(this, "BtnHonours", QStringLiteral("Show Club History"));
    btnMemo = button(this, "btnMemo", QStringLiteral("Replay weekly Reports"));
    btnLoadStats = button(this, "btnLoadStats", QStringLiteral("Refresh Stats Database"));
    // Index 0 clears the current club's turn and index 1 all turns; btnClear_Click receives this
    // index.
    btnClear[0] = button(this, "btnClear_0", QStringLiteral("Clear This Turn"));
    btnClear[1] = button(this, "btnClear_1", QStringLiteral("Clear All Turns"));
    Command2 = button(this, "Command2", QStringLiteral("Save Orderform"));
    Command3 = button(this, "Command3", QStringLiteral("Send Orderform"));
    btnQuit = button(this, "btnQuit", QStringLiteral("Exit Program"));

    // Layout: heading, the report in three columns with the weekly choices under the staff,
    // then the screens' buttons with their pictures and the row of the week's other actions.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(14, 10, 14, 12);
    page->setSpacing(10);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(ValmoraLogoImage);
    auto* clubColumn = new QVBoxLayout;
    // The caption label has no member; it belongs to the menu and lives as long as the menu.
    auto* clubCaption = new QLabel(QStringLiteral("Club"), this);
    QFont captionFont = clubCaption->font();
    captionFont.setBold(true);
    clubCaption->setFont(captionFont);
    clubColumn->addStretch();
    clubColumn->addWidget(clubCaption);
    clubColumn->addWidget(TeamList);
    clubColumn->addStretch();
    // Stretch 1 gives the club column the heading's spare width, keeping logo and pictures at
    // their fixed sizes.
    heading->addLayout(clubColumn, 1);
    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(10);
    pictures->setVerticalSpacing(4);
    pictures->addWidget(BadgeImage, 0, 0, Qt::AlignHCenter);
    pictures->addWidget(ShirtImage, 0, 1, Qt::AlignHCenter);
    pictures->addWidget(btnChangeBadge, 1, 0);
    pictures->addWidget(BtnChangeShirt, 1, 1);
    heading->addLayout(pictures);
    page->addLayout(heading);

    auto* report = new QHBoxLayout;
    report->setSpacing(10);
    // All three report columns have stretch 1, so they share the width equally.
    report->addWidget(reportGroup(this, QStringLiteral("Club and ground"),
                                  {txtCredit, txtStamp, txtStadium, txtCapacity, txtFacilities,
                                   txtCapInc, txtFacInc, txtDeptUp, txtGames, txtAveGate,
                                   txtPotCrowd, txtSTHolders, txtCrowd}),
                      1);
    report->addWidget(
        reportGroup(this, QStringLiteral("Finances"),
                    {txtWages, txtCosts, txtGate, txtMerch, txtSpon, txtSundIn, txtSundOut,
                     txtMonBet, txtBetWin, txtTranRec, txtTranSpent, txtBank}),
        1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(8);
    rightColumn->addWidget(reportGroup(this, QStringLiteral("Staff"),
                                       {txtGKCoach, txtDFCoach, txtMDCoach, txtATCoach, txtGround,
                                        txtPhysio, txtScout, txtMarket}));
    auto* orders = new QGroupBox(QStringLiteral("This week's choices"), this);
    auto* ordersColumn = new QVBoxLayout(orders);
    ordersColumn->setSpacing(3);
    ordersColumn->setContentsMargins(8, 6, 8, 8);
    // The choices are stacked in the same order as their handlers and entry lists: department,
    // capacity, facility, betting.
    for (QComboBox* list : {ComboDept, ComboCap, ComboFac, ComboBet}) {
        ordersColumn->addWidget(list);
    }
    rightColumn->addWidget(orders);
    auto* saveSend = new QHBoxLayout;
    saveSend->addWidget(Command2);
    saveSend->addWidget(Command3);
    rightColumn->addLayout(saveSend);
    report->addLayout(rightColumn, 1);
    page->addLayout(report);

    auto* screens = new QGridLayout;
    screens->setSpacing(6);
    const QList<QPushButton*> screenButtons{btnSquad,  BtnFixtures, BtnScouting,    btnAdmin,
                                            btnAuto,   BtnLastWeek, BtnNews,        btnVidi,
                                            btnViewer, btnNote,     BtnPreferences, BtnLoadTurn};
    // Six buttons per row: row i / 6, column i % 6. The 12 buttons fill two rows; for example, i =
    // 7 (btnVidi) lands in row 1, column 1.
    for (int i = 0; i < screenButtons.size(); ++i) {
        QPushButton* b = screenButtons[i];
        b->setIconSize(QSize(kMenuButtonPictureSize, kMenuButtonPictureSize));
        // The 12 px added to the icon size leaves room for the button's frame around the picture.
        b->setMinimumHeight(kMenuButtonPictureSize + 12);
        screens->addWidget(b, i / 6, i % 6);
    }
    page->addLayout(screens);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(6);
    for (QPushButton* b : {BtnHonours, btnMemo, btnLoadStats, btnClear[0], btnClear[1]}) {
        actions->addWidget(b);
    }
    // The stretch pushes btnQuit to the right end, apart from the other actions.
    actions->addStretch();
    actions->addWidget(btnQuit);
    page->addLayout(actions);

    // The background covers the whole window whatever its size.
    Background->setGeometry(rect());
    Background->lower();
    // expandedTo takes the larger value of each dimension, so the window is never smaller than the
    // default background in width or in height.
    resize(sizeHint().expandedTo(QSize(DefaultBackgrounds::kWidth, DefaultBackgrounds::kHeight)));
}

// Keeps the background covering the whole window after every resize.
void MainMenu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Background stays null until buildControls runs, and a resize can come before that.
    if (Background) {
        Background->setGeometry(rect());
        Background->lower();
    }
}
