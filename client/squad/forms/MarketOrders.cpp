/*
 * Builds and drives the order controls shared by the market screens. create lays them out from one
 * corner, and playerClicked sets the spinner ranges from the clicked player. bid, loan and scout
 * pass the box texts to the transfer-market order calls, then show any warnings and either a
 * refusal or a refresh of every order view. showOrders refills the bid and scout lists and stores
 * on each line the player, and for scouting the club, that removeBid and removeScout later pass
 * back. The free functions set up a player result list, reset its columns and sort it from header
 * clicks.
 */
#include "client/squad/forms/MarketOrders.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include <limits>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/OrderViews.h"
#include "client/squad/MarketPlayerList.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/UpDown.h"

namespace {

// The data a list line carries for its removal.
constexpr int kPlayerRole = Qt::UserRole + 1;
// Qt::UserRole itself holds a bid line's kind code, so the player and club roles sit above it;
// only scout lines use the club role.
constexpr int kClubRole = Qt::UserRole + 2;

// Both money spinners step by this amount.
constexpr int kAmountStep = 100000;

// Each helper below makes one control on `screen`, owned by it, with an object name for lookup and
// an absolute rectangle. heading shows its text as plain text, never as rich text.
QLabel* heading(QWidget& screen, const char* name, const QString& text, QRect where) {
    auto* label = new QLabel(text, &screen);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    return label;
}

QLineEdit* box(QWidget& screen, const char* name, const QString& text, QRect where) {
    auto* edit = new QLineEdit(text, &screen);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(where);
    return edit;
}

// The spinner is tied to its buddy box, which holds the value it steps.
platform::UpDown* spinner(QWidget& screen, const char* name, QLineEdit* buddy, QRect where) {
    auto* up = new platform::UpDown(&screen);
    up->setObjectName(QLatin1String(name));
    up->setBuddy(buddy);
    up->setGeometry(where);
    return up;
}

QPushButton* button(QWidget& screen, const char* name, const QString& text, QRect where) {
    auto* b = new QPushButton(text, &screen);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    return b;
}

QListWidget* orderList(QWidget& screen, const char* name, QRect where) {
    auto* list = new QListWidget(&screen);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(where);
    return list;
}

// Reads the number a value text starts with, as an int. When nothing can be read, the largest int
// stands in, so an unreadable maximum leaves the spinner open upward instead of closing it.
int spinnerValue(const QString& text) {
    return static_cast<int>(platform::leadingNumber(text, 0, std::numeric_limits<int>::max())
                                .value_or(std::numeric_limits<int>::max()));
}

// The refusal's text becomes the box body and its title the caption.
void show(const Refusal& r, platform::Icon icon) {
    platform::messageBox(r.text, platform::Buttons::Ok, icon, r.title);
}

}  // namespace

// Every rectangle is offset by `at`. For example, r(106, 20, 20, 26) with `at` at (10, 300) lands
// at x 116, y 320.
void MarketOrders::create(QWidget& screen, QPoint at) {
    const auto r = [at](int x, int y, int w, int h) { return QRect(at.x() + x, at.y() + y, w, h); };
    Text2 = heading(screen, "Text2", QStringLiteral("Amount"), r(0, 0, 130, 18));
    txtBidAmount = box(screen, "txtBidAmount", QStringLiteral("0"), r(0, 20, 104, 26));
    UpAmount = spinner(screen, "UpAmount", txtBidAmount, r(106, 20, 20, 26));
    Text25 = heading(screen, "Text25", QStringLiteral("Contract"), r(136, 0, 80, 18));
    txtBidContract = box(screen, "txtBidContract", QStringLiteral("12"), r(136, 20, 50, 26));
    UpDown6 = spinner(screen, "UpDown6", txtBidContract, r(188, 20, 20, 26));
    Text1 = heading(screen, "Text1", QStringLiteral("Incentive"), r(218, 0, 110, 18));
    txtBidIncentive = box(screen, "txtBidIncentive", QStringLiteral("0"), r(218, 20, 84, 26));
    UpIncentive = spinner(screen, "UpIncentive", txtBidIncentive, r(304, 20, 20, 26));
    // The amount and incentive spinners start at range 0 to 0, so they cannot step until
    // playerClicked widens them. The contract spinner runs 4 to 24 from its box's 12.
    UpAmount->setRange(0, 0);
    UpAmount->setSingleStep(kAmountStep);
    UpDown6->setRange(4, 24);
    UpIncentive->setRange(0, 0);
    UpIncentive->setSingleStep(kAmountStep);

    cmdBid = button(screen, "cmdBid", QStringLiteral("Bid"), r(340, 18, 96, 28));
    cmdLoan = button(screen, "cmdLoan", QStringLiteral("Loan"), r(442, 18, 96, 28));
    chkScoutAgg = new QCheckBox(QStringLiteral("Scout aggressively"), &screen);
    chkScoutAgg->setObjectName(QStringLiteral("chkScoutAgg"));
    chkScoutAgg->setGeometry(r(340, 52, 160, 24));
    cmdScout = button(screen, "cmdScout", QStringLiteral("Scout"), r(544, 18, 112, 28));

    Text3 = heading(screen, "Text3", QStringLiteral("Bids"), r(0, 84, 320, 18));
    lstBidPlayers = orderList(screen, "lstBidPlayers", r(0, 104, 326, 156));
    cmdRemoveBid = button(screen, "cmdRemoveBid", QStringLiteral("Remove Bid"), r(0, 266, 130, 28));
    Text4 = heading(screen, "Text4", QStringLiteral("Scouting"), r(334, 84, 320, 18));
    lstScoutedPlayers = orderList(screen, "lstScoutedPlayers", r(334, 104, 326, 156));
    cmdUnScout = button(screen, "cmdUnScout", QStringLiteral("Remove Scout"), r(334, 266, 130, 28));
}

void MarketOrders::showOrders() {
    // Both lists are cleared first, so with no current club they stay empty.
    lstBidPlayers->clear();
    lstScoutedPlayers->clear();
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    const QList<OrderLine> bids = BidLines(club);
    const QStringList players = BidLinePlayers(club);
    // Bid lines and their players come as two parallel lists. QList::value gives an empty string
    // where the player list is shorter, so no line reads past its end.
    for (qsizetype i = 0; i < bids.size(); ++i) {
        auto* item = new QListWidgetItem(bids[i].text, lstBidPlayers);
        item->setData(Qt::UserRole, bids[i].kind);
        item->setData(kPlayerRole, players.value(i));
    }
    const QList<OrderLine> requests = ScoutRequestLines(club);
    const QList<QStringList> keys = ScoutLineKeys(club);
    // Each scout key holds a player and then a club. A missing key or part leaves an empty string
    // on the line.
    for (qsizetype i = 0; i < requests.size(); ++i) {
        auto* item = new QListWidgetItem(requests[i].text, lstScoutedPlayers);
        item->setData(kPlayerRole, keys.value(i).value(0));
        item->setData(kClubRole, keys.value(i).value(1));
    }
}

void MarketOrders::playerClicked(const MarketSelection& selected) {
    txtBidAmount->setText(selected.MinValue);
    // The box gets the minimum as text exactly as listed, while the spinner bounds are the parsed
    // numbers.
    UpAmount->setRange(spinnerValue(selected.MinValue), spinnerValue(selected.MaxValue));
    UpIncentive->setRange(0, static_cast<int>(IncentiveLimit(selected.MaxValue)));
}

// The texts go out unparsed, together with the incentive spinner's maximum, which is the limit
// playerClicked last set (0 before any click).
BidBoxes MarketOrders::boxes() const {
    return {txtBidAmount->text(), txtBidContract->text(), txtBidIncentive->text(),
            UpIncentive->maximum()};
}

void MarketOrders::showWarnings(const QList<Refusal>& warnings) {
    for (const Refusal& w : warnings) {
        show(w, platform::Icon::Warning);
    }
}

void MarketOrders::finish(const Outcome& refusal) {
    if (refusal) {
        show(*refusal, platform::Icon::Critical);
        return;
    }
    // OrdersChanged marks the shared state as modified, and the rebuild that follows makes every
    // order view show the new orders.
    state().OrdersChanged = true;
    RefreshOrderViews();
}

void MarketOrders::bid(MarketScreen screen, const MarketSelection& selected) {
    // Without a current club nothing happens. Otherwise each warning is shown in its own box
    // before the refusal or the refresh.
    if (!state().hasCurrentClub()) {
        return;
    }
    const MarketOutcome out = GiveBid(state().currentClub(), screen, selected, boxes());
    showWarnings(out.warnings);
    finish(out.refusal);
}

void MarketOrders::loan(MarketScreen screen, const MarketSelection& selected) {
    if (!state().hasCurrentClub()) {
        return;
    }
    const MarketOutcome out = GiveLoan(state().currentClub(), screen, selected, boxes());
    showWarnings(out.warnings);
    // When the loan call returns the fee it worked out, that fee replaces the amount box text. The
    // box is set before finish, so this happens even when the loan is refused.
    if (out.loanFee) {
        txtBidAmount->setText(QString::number(*out.loanFee));
    }
    finish(out.refusal);
}

void MarketOrders::scout(MarketScreen screen, const MarketSelection& selected) {
    if (!state().hasCurrentClub()) {
        return;
    }
    const ScoutOutcome out = GiveScoutRequest(state().currentClub(), screen, selected,
                                              chkScoutAgg->isChecked(), Prefs().ScoutFile);
    // Only a refusal or a stored request leads to finish. When neither happens, nothing more is
    // shown and the views are not rebuilt.
    if (out.refusal || out.stored) {
        finish(out.refusal);
    }
}

void MarketOrders::removeBid() {
    QListWidgetItem* line = lstBidPlayers->currentItem();
    // A current item that is not selected counts as no choice, so a list whose selection was
    // cleared still gets the message.
    if (!line || !line->isSelected()) {
        show({QStringLiteral("No bid selected"),
              QStringLiteral("Please select a bid to remove from the list")},
             platform::Icon::Critical);
        return;
    }
    // The removal goes by the player stored on the line, not by its text. Without a current club
    // nothing is removed, but the views are still refreshed.
    if (state().hasCurrentClub()) {
        RemoveBid(state().currentClub(), line->data(kPlayerRole).toString());
    }
    finish(std::nullopt);
}

void MarketOrders::removeScout() {
    QListWidgetItem* line = lstScoutedPlayers->currentItem();
    if (!line || !line->isSelected()) {
        show({QStringLiteral("No action selected"),
              QStringLiteral("Please select a scout action to remove")},
             platform::Icon::Critical);
        return;
    }
    // A scout request is removed by player and club together, both read from the line's data.
    if (state().hasCurrentClub()) {
        RemoveScoutRequest(state().currentClub(), line->data(kPlayerRole).toString(),
                           line->data(kClubRole).toString());
    }
    finish(std::nullopt);
}

// Makes a flat, read-only view over `players` with whole-row focus and clickable headers, whose
// clicks the screen turns into sorting. The last column does not stretch, so the widths
// ResetResultList sets are kept.
QTreeView* AddMarketPlayerList(QWidget& screen, const QRect& geometry, MarketPlayerList& players) {
    auto* list = new QTreeView(&screen);
    list->setObjectName(QStringLiteral("lvwScoutPlayers"));
    list->setGeometry(geometry);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(&players);
    list->header()->setSectionsClickable(true);
    list->header()->setStretchLastSection(false);
    return list;
}

void ResetResultList(QTreeView& list, MarketPlayerList& players,
                     std::span<const ListColumn> columns, int hidden, int firstValue) {
    // The model is emptied before the new titles are set.
    players.showPlayers({});
    const int shown = static_cast<int>(columns.size());
    QStringList titles;
    for (const ListColumn& c : columns) {
        titles << QLatin1String(c.title);
    }
    players.setHeadings(titles);
    const QFontMetrics metrics(list.font());
    const int padding = 14;
    // Columns after the shown ones, `hidden` of them, are hidden.
    for (int k = shown; k < shown + hidden; ++k) {
        list.setColumnHidden(k, true);
    }
    for (int k = 0; k < shown; ++k) {
        const int twips = columns[static_cast<std::size_t>(k)].twips;
        list.setColumnHidden(k, false);
        // A shown column gets the larger of its twips width in pixels and its title plus 14 pixels
        // of padding. For example, twips worth 80 pixels and a 40-pixel title give max(80, 54) =
        // 80.
        int width = std::max(platform::twipsToPixels(twips),
                             metrics.horizontalAdvance(titles[k]) + padding);
        // The two value columns are also at least as wide as nine 9s plus padding.
        if (k == firstValue || k == firstValue + 1) {
            width =
                std::max(width, metrics.horizontalAdvance(QStringLiteral("999999999")) + padding);
        }
        list.setColumnWidth(k, width);
    }
}

void SortByHeader(MarketPlayerList& players, int column, int& sortColumn, Qt::SortOrder& order) {
    // sortColumn and order are the caller's state, updated here and then applied. For example,
    // clicks on 3, 3 and 5 sort by 3 ascending, 3 descending, then 5 ascending.
    if (column == sortColumn) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        sortColumn = column;
        order = Qt::AscendingOrder;
    }
    players.sort(column, order);
}
