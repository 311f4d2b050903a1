/*
 * Runs the skill-comparison dialog. Open sets the base player, keeps its own copy of the squad and
 * fills the player list with the candidate lines. Add and Remove move one selected line between
 * the player list and the compare list. OK reads the compare list in order and has
 * BuildSkillComparison turn those lines, the squad and the scout history into rows for the results
 * window; it then hides this dialog and shows that window. Form_Load must run before Open, since
 * it creates every control. Cancel only hides the dialog; the next Open clears both lists.
 */
#include "client/squad/forms/Compare.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/SkillComparison.h"
#include "client/squad/forms/CoachScr.h"
#include "client/squad/forms/SquadDialogs.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

namespace {

const QString kGreen = QStringLiteral("background-color: rgb(0, 128, 0); ");

// A read-only line edit that takes no focus, used as a green title bar with the given text colour
// and size.
QLineEdit* heading(QWidget* parent, const char* name, const QString& text, const QRect& where,
                   const QString& colour, int pointSize) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(where);
    box->setFont(QFont(QStringLiteral("Arial"), pointSize));
    box->setStyleSheet(kGreen + QStringLiteral("color: ") + colour + u';');
    return box;
}

// Draws a scout entry with its name field's padding and the TAB as one small gap, so that
// "(Scout)" stands beside the name instead of past the list's right edge. The line itself, which
// OK reads back, keeps them.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Example: "Smith    \t(Scout)" is drawn as "Smith   (Scout)". A line with no TAB is drawn
    // unchanged.
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        const QString text = value.toString();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0) {
            return QStyledItemDelegate::displayText(value, locale);
        }
        qsizetype end = tab;
        // Stops at the start, so a name of blanks only leaves just the gap and the text after the
        // TAB.
        while (end > 0 && text.at(end - 1) == u' ') {
            --end;
        }
        return text.left(end) + QStringLiteral("   ") + text.mid(tab + 1);
    }
};

// Single selection, so the list's selection holds at most one line and Add or Remove moves that
// one.
QListWidget* list(QWidget* parent, const char* name, const QRect& where) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setGeometry(where);
    box->setItemDelegate(new EntryDelegate(box));
    box->setFont(QFont(QStringLiteral("Arial"), 9));
    box->setStyleSheet(QStringLiteral("QListWidget { ") + kGreen +
                       QStringLiteral("color: white; }"));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& where) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(where);
    return b;
}

// Shows the refusal's text in a critical message box under its title.
void refuse(const Refusal& refusal, QWidget* parent) {
    platform::messageBox(refusal.text, platform::Buttons::Ok, platform::Icon::Critical,
                         refusal.title, parent);
}

}  // namespace

Compare& Compare::instance() {
    return platform::formInstance<Compare>();
}

void Compare::Form_Load() {
    RunFormLoadStep(*this);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral(" Skill comparison"));
    resize(platform::twipsToPixels(9165), platform::twipsToPixels(7290));

    const QString paleGreen = QStringLiteral("rgb(192, 255, 192)");
    txtPlayer = heading(this, "txtPlayer", QStringLiteral(" Player"),
                        TwipsRect(120, 120, 8895, 420), QStringLiteral("rgb(255, 255, 0)"), 12);
    lblClub = heading(this, "lblClub", QStringLiteral("Player list"),
                      TwipsRect(240, 720, 3375, 315), paleGreen, 9);
    lvwPlayerList = list(this, "lvwPlayerList", TwipsRect(120, 1080, 3615, 5235));
    btnAdd = button(this, "btnAdd", QStringLiteral("Add"), TwipsRect(3960, 2640, 1215, 855));
    BtnRemove =
        button(this, "BtnRemove", QStringLiteral("Remove"), TwipsRect(3960, 3840, 1215, 855));
    Text1 = heading(this, "Text1", QStringLiteral("Compare list"), TwipsRect(5640, 720, 3255, 315),
                    paleGreen, 9);
    lvwCompList = list(this, "lvwCompList", TwipsRect(5400, 1080, 3615, 5235));
    OKButton = button(this, "OKButton", QStringLiteral("OK"), TwipsRect(6360, 6480, 1215, 615));
    CancelButton =
        button(this, "CancelButton", QStringLiteral("Cancel"), TwipsRect(7800, 6480, 1215, 615));

    connect(btnAdd, &QPushButton::clicked, this, &Compare::btnAdd_Click);
    connect(BtnRemove, &QPushButton::clicked, this, &Compare::BtnRemove_Click);
    connect(OKButton, &QPushButton::clicked, this, &Compare::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Compare::CancelButton_Click);
}

// Both lists are cleared, so a compare list from an earlier opening never carries over.
void Compare::Open(const QString& baseName, const std::vector<PlayerRec>& squad,
                   const QStringList& candidates) {
    baseName_ = baseName;
    squad_ = squad;
    txtPlayer->setText(QStringLiteral("Compare ") + baseName);
    lvwPlayerList->clear();
    lvwCompList->clear();
    lvwPlayerList->addItems(candidates);
    show();
    raise();
    activateWindow();
}

// Moves the first selected line to the end of the target list. It returns false when nothing is
// selected, which the callers turn into a refusal.
bool Compare::moveSelected(QListWidget* from, QListWidget* to) {
    const QList<QListWidgetItem*> selected = from->selectedItems();
    if (selected.isEmpty()) {
        return false;
    }
    QListWidgetItem* line = from->takeItem(from->row(selected.first()));
    // Only the text moves: the taken item is owned here now and is deleted, and a new item is
    // added in its place.
    to->addItem(line->text());
    delete line;
    // As after any removal, neither list has a line chosen.
    from->clearSelection();
    to->clearSelection();
    return true;
}

void Compare::btnAdd_Click() {
    if (!moveSelected(lvwPlayerList, lvwCompList)) {
        refuse(NoPlayerToAdd(), this);
    }
}

void Compare::BtnRemove_Click() {
    if (!moveSelected(lvwCompList, lvwPlayerList)) {
        refuse(NoPlayerToRemove(), this);
    }
}

void Compare::OKButton_Click() {
    QStringList lines;
    for (int r = 0; r < lvwCompList->count(); ++r) {
        // Each line goes in whole, with the padding and TAB that the delegate hides.
        lines << lvwCompList->item(r)->text();
    }
    CoachScr& results = CoachScr::instance();
    results.SetTable(SkillComparisonHeadings(), SkillComparisonWidths(),
                     BuildSkillComparison(squad_, baseName_, lines, weeklyData().ScoutHist));
    // The dialog hides before the results window is shown, so the results window ends up in front.
    hide();
    results.ShowResult(SkillComparisonCaption(gameSettings().GameName));
}

void Compare::CancelButton_Click() {
    hide();
}
