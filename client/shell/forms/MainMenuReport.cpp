// What the main menu shows of the model: the current club's report and pictures, the controls
// a loaded week makes usable, the week's start and end.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/WeeklyChoices.h"
#include "client/screens/forms/BackgroundLabel.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/LogoPicture.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Welcome.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/ScaledPicture.h"

namespace {

// True when the game's name starts with "WREN" in any letter case: such games have no weekly
// administration.
bool IsWrenGame(const QString& gameName) {
    return gameName.left(4).toUpper() == u"WREN";
}

QString count(qint64 value) {
    return QString::number(value);
}

// The money boxes: the label, the currency symbol, a blank, the amount with its sign.
QString money(const char* label, qint64 value) {
    return QLatin1String(label) + gameSettings().CurrencySymbol + u' ' + QString::number(value);
}

// Shows `text` as the combo's chosen line. A text that is none of its lines (an orderform
// edited by hand) shows no line rather than another club's choice.
void showChoice(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

void MainMenu::FollowModel() {
    FollowClubs(TeamList);
    FollowBackground(*this, Background, kMainMenuBackground);
    // Drawn for the menu's size on the thread pool while the week loads, ready for the first
    // paint.
    Background->paintAhead();
    ClientModel& model = clientModel();
    connect(&model, &ClientModel::loadStarted, this, [this] {
        clubShownInLoad_ = false;
        Welcome& welcome = Welcome::instance();
        welcome.show();
        welcome.repaint();
    });
    connect(&model, &ClientModel::weekLoaded, this, &MainMenu::ShowWeek);
    connect(&model, &ClientModel::currentClubChanged, this, &MainMenu::ShowClub);
    ShowClub();
}

void MainMenu::ShowWeek() {
    ShowClubControls();
    ShowMenuPictures();
    // The load ends by choosing its first club, which the menu has shown already.
    if (!clubShownInLoad_) {
        ShowClub();
    }
}

void MainMenu::ShowClub() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const FillingScope filling;
    ShowClubReport();
    ShowClubPictures();
    clubShownInLoad_ = true;
}

void MainMenu::ShowChoiceLocks() {
    // A pending upgrade locks its choice.
    ProgramState& s = state();
    const bool clubs = s.ClubCount() > 0;
    const WeeklyChoiceLocks locks =
        s.hasCurrentClub() ? WeeklyChoiceLocksOf(s.currentClub()) : WeeklyChoiceLocks{};
    ComboCap->setEnabled(clubs && !locks.capacity);
    ComboFac->setEnabled(clubs && !locks.facility);
    ComboDept->setEnabled(clubs && !locks.department);
}

void MainMenu::ShowClubControls() {
    const bool clubs = state().ClubCount() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command2, Command3, BtnChangeShirt, btnChangeBadge, btnSquad, BtnFixtures, BtnScouting,
             BtnLastWeek, BtnNews, btnViewer, btnNote, btnAuto, btnVidi, BtnPreferences,
             ComboBet}) {
        w->setEnabled(clubs);
    }
    ShowChoiceLocks();
    // Such games have no weekly administration.
    if (IsWrenGame(gameSettings().GameName)) {
        btnAdmin->hide();
    } else {
        btnAdmin->setEnabled(clubs);
    }
}

void MainMenu::ShowMenuPictures() {
    if (UsesMarlinLayout(gameSettings().ShortGameName)) {
        // The menu lays its controls out itself: the logo takes the wider size in its place.
        ValmoraLogoImage->setFixedWidth(platform::twipsToPixels(4000));
    }
    const QPixmap logo = GameLogoFromFile();
    ValmoraLogoImage->setPixmap(logo.isNull() ? Images(2) : logo);
    // Scaled to its box on the thread pool while the menu is shown, as the other pictures are.
    platform::ScalePictureAhead(*ValmoraLogoImage);
    // With a current club, its own pictures stand there (or these, when it has none).
    if (!state().hasCurrentClub()) {
        BadgeImage->setPixmap(Images(1));
        ShirtImage->setPixmap(Images(1));
    }
    // The buttons' pictures are the same for every week.
    if (menuIconsShown_) {
        return;
    }
    menuIconsShown_ = true;
    const std::pair<QPushButton*, int> buttons[] = {
        {btnSquad, 3},       {BtnLastWeek, 4}, {BtnLoadTurn, 5}, {BtnNews, 6},
        {BtnPreferences, 7}, {BtnScouting, 8}, {BtnFixtures, 9}, {btnViewer, 12},
        {btnNote, 13},       {btnVidi, 14},    {btnAuto, 15},    {btnAdmin, 16},
    };
    for (const auto& [button, picture] : buttons) {
        button->setIcon(QIcon(Images(picture)));
    }
}

void MainMenu::ShowClubPictures() {
    // A picture that is not set, names no file or cannot be read shows the default picture.
    const auto show = [this](QLabel* box, const QString& path) {
        QPixmap picture;
        if (path.isEmpty() || !QFileInfo::exists(path) || !picture.load(path)) {
            picture = Images(1);
        }
        box->setPixmap(picture);
    };
    show(ShirtImage, Prefs().ShirtPic);
    show(BadgeImage, Prefs().BadgePic);
    // The default picture stands in both boxes: scaled once, ahead of their paint.
    platform::ScalePictureAhead(*ShirtImage);
    platform::ScalePictureAhead(*BadgeImage);
}

void MainMenu::ShowClubReport() {
    const ClubRec& club = state().currentClub();
    txtCredit->setText(QStringLiteral(" Number of credits: ") + count(club.Credits));
    txtStamp->setText(QStringLiteral(" Number of stamp credits: ") + count(club.StampCredits));
    txtStadium->setText(QStringLiteral(" Stadium: ") + club.Stadium);
    txtCapacity->setText(QStringLiteral(" Capacity: ") + count(club.Capacity));
    txtFacilities->setText(QStringLiteral(" Facilities: ") + count(club.Facilities));
    txtCapInc->setText(club.CapacityPending);
    txtFacInc->setText(club.FacilityPending);
    txtDeptUp->setText(club.DeptUpgrade);

    ShowChoiceLocks();

    txtGames->setText(QStringLiteral(" Games played: ") + count(club.GamesPlayed));
    txtAveGate->setText(QStringLiteral(" Average gate: ") + count(club.AverageGate));
    txtPotCrowd->setText(QStringLiteral(" Potential crowd: ") + count(club.PotentialCrowd));
    txtSTHolders->setText(QStringLiteral(" Season ticket holders: ") + count(club.SeasonTickets));
    txtCrowd->setText(QStringLiteral(" Crowd rating: ") + count(club.CrowdRating));
    txtGKCoach->setText(QStringLiteral(" Goalkeeper coach: ") + count(club.GkCoachLevel));
    txtDFCoach->setText(QStringLiteral(" Defence coach: ") + count(club.DefCoachLevel));
    txtMDCoach->setText(QStringLiteral(" Midfield coach: ") + count(club.MidCoachLevel));
    txtATCoach->setText(QStringLiteral(" Attack coach: ") + count(club.AttCoachLevel));
    txtGround->setText(QStringLiteral(" Groundsman: ") + count(club.GroundsmanLevel));
    txtPhysio->setText(QStringLiteral(" Physio: ") + count(club.PhysioLevel));
    txtScout->setText(QStringLiteral(" Scout: ") + count(club.ScoutLevel));
    txtMarket->setText(QStringLiteral(" Marketing: ") + count(club.MarketingLevel));
    txtWages->setText(money(" Wage bill: ", club.WageBill));
    txtCosts->setText(money(" Costs: ", club.Costs));
    txtGate->setText(money(" Gate money: ", club.GateMoney));
    txtMerch->setText(money(" Merchandise: ", club.Merchandise));
    txtSpon->setText(money(" Sponsorship: ", club.Sponsorship));
    txtSundIn->setText(money(" Sundries in: ", club.SundriesIn));
    txtSundOut->setText(money(" Sundries out: ", club.SundriesOut));
    txtMonBet->setText(money(" Money bet: ", club.MoneyBet));
    txtBetWin->setText(money(" Bet winnings: ", club.BettingWinnings));
    txtTranRec->setText(money(" Transfers recouped: ", club.TransfersRecouped));
    txtTranSpent->setText(money(" Transfers spent: ", club.TransfersSpent));
    txtBank->setText(money(" Bank Balance: ", club.Balance));

    showChoice(ComboBet, club.BettingOrder);
    showChoice(ComboFac, club.FacilityOrder);
    showChoice(ComboCap, club.CapacityOrder);
    showChoice(ComboDept, club.DeptOrder);
}
