/*
 * Maps the 49 lines of valmora.ini onto PrefsRec fields and puts the preferences into effect on
 * the screens. makeLayout builds a table of field accessors in file order; PreferencesLayout keeps
 * it once, and PreferencesFileLines walks it to print each field. SavePreferences writes those
 * lines and refreshes two text boxes of the preferences screen. ApplyPreferences gives each screen
 * its background through showBackground, which fits the label to its screen on first use, then
 * sets the injury threshold and refreshes the fixture orders.
 */
#include "client/orders/PreferencesFile.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "client/autoturn/AutoTurn.h"
#include "client/fixtures/Fixt.h"
#include "client/fixtures/FixtureView.h"
#include "client/fixtures/PitchGrid.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/PrefsRec.h"
#include "client/reports/LastWk.h"
#include "client/reports/News.h"
#include "client/shell/DefaultBackgrounds.h"
#include "client/shell/MainMenu.h"
#include "client/shell/Preferences.h"
#include "client/squad/Scout.h"
#include "client/squad/ScoutHistory.h"
#include "client/squad/SquadScr.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// Only the number accessor is set; the text accessor stays null, and PreferencesFileLines tells
// the two kinds apart by that.
PreferencesLine number(Integer& (*field)(PrefsRec&), Integer min, Integer max) {
    PreferencesLine line;
    line.number = field;
    line.min = min;
    line.max = max;
    return line;
}

// A text entry leaves min and max at 0, since they apply only to numbers.
PreferencesLine text(QString& (*field)(PrefsRec&)) {
    PreferencesLine line;
    line.text = field;
    return line;
}

// A background mode: 0 Default, 1 Off, 2 From File.
PreferencesLine mode(Integer& (*field)(PrefsRec&)) {
    return number(field, 0, 2);
}

// A choice between the two options of a pair.
PreferencesLine pair(Integer& (*field)(PrefsRec&)) {
    return number(field, 0, 1);
}

// A separate plain function for each array index, because a function pointer cannot carry the
// index as a lambda capture would. Indices 0 to 11 fit the 12 VidiWatch slots, and 0 to 4 fit the
// 5 VidiAlert slots.
template <int I>
Integer& watch(PrefsRec& p) {
    return p.VidiWatch[I];
}

template <int I>
QString& alert(PrefsRec& p) {
    return p.VidiAlert[I];
}

// Entry n - 1 is line n, so inserting or moving an entry shifts every later line's position in the
// file. The entries add up to 49: 26 single fields, 12 watches, 5 alerts and 6 more. ShirtPic and
// BadgePic have no line.
std::vector<PreferencesLine> makeLayout() {
    return {
        mode([](PrefsRec& p) -> Integer& { return p.MainPic; }),           // 1
        text([](PrefsRec& p) -> QString& { return p.MainPicFile; }),       // 2
        mode([](PrefsRec& p) -> Integer& { return p.SquadPic; }),          // 3
        text([](PrefsRec& p) -> QString& { return p.SquadPicFile; }),      // 4
        mode([](PrefsRec& p) -> Integer& { return p.FixPic; }),            // 5
        text([](PrefsRec& p) -> QString& { return p.FixPicFile; }),        // 6
        mode([](PrefsRec& p) -> Integer& { return p.PitchPic; }),          // 7
        text([](PrefsRec& p) -> QString& { return p.PitchPicFile; }),      // 8
        mode([](PrefsRec& p) -> Integer& { return p.ScoutPic; }),          // 9
        text([](PrefsRec& p) -> QString& { return p.ScoutPicFile; }),      // 10
        mode([](PrefsRec& p) -> Integer& { return p.LastPic; }),           // 11
        text([](PrefsRec& p) -> QString& { return p.LastPicFile; }),       // 12
        mode([](PrefsRec& p) -> Integer& { return p.NewsPic; }),           // 13
        text([](PrefsRec& p) -> QString& { return p.NewsPicFile; }),       // 14
        mode([](PrefsRec& p) -> Integer& { return p.PrefPic; }),           // 15
        text([](PrefsRec& p) -> QString& { return p.PrefPicFile; }),       // 16
        number([](PrefsRec& p) -> Integer& { return p.Physio; }, 1, 10),   // 17
        number([](PrefsRec& p) -> Integer& { return p.Warnings; }, 0, 2),  // 18
        pair([](PrefsRec& p) -> Integer& { return p.WarnInc; }),           // 19
        text([](PrefsRec& p) -> QString& { return p.SquadZip; }),          // 20
        text([](PrefsRec& p) -> QString& { return p.WeeklyZip; }),         // 21
        pair([](PrefsRec& p) -> Integer& { return p.SqBackup; }),          // 22
        pair([](PrefsRec& p) -> Integer& { return p.WkBackup; }),          // 23
        text([](PrefsRec& p) -> QString& { return p.ReplayProgram; }),     // 24
        text([](PrefsRec& p) -> QString& { return p.LastTurnId; }),        // 25
        pair([](PrefsRec& p) -> Integer& { return p.WarnNot; }),           // 26
        pair(watch<0>),
        pair(watch<1>),
        pair(watch<2>),  // 27-29
        pair(watch<3>),
        pair(watch<4>),
        pair(watch<5>),  // 30-32
        pair(watch<6>),
        pair(watch<7>),
        pair(watch<8>),  // 33-35
        text(alert<0>),
        text(alert<1>),
        text(alert<2>),  // 36-38
        text(alert<3>),
        text(alert<4>),  // 39-40
        pair(watch<9>),
        pair(watch<10>),
        pair(watch<11>),                                              // 41-43
        pair([](PrefsRec& p) -> Integer& { return p.RetTurn; }),      // 44
        text([](PrefsRec& p) -> QString& { return p.ScoutFile; }),    // 45
        text([](PrefsRec& p) -> QString& { return p.StatsDbPath; }),  // 46
        pair([](PrefsRec& p) -> Integer& { return p.SaveProf; }),     // 47
        mode([](PrefsRec& p) -> Integer& { return p.AutoPic; }),      // 48
        text([](PrefsRec& p) -> QString& { return p.AutoPicFile; }),  // 49
    };
}

// Keeps a screen's background label over the whole screen as the screen is resized.
class BackgroundFitter : public QObject {
public:
    // Parented to the label, the fitter is deleted with it; fit() runs at once so the label covers
    // the screen before any resize.
    BackgroundFitter(QWidget* form, QLabel* label) : QObject(label), form_(form), label_(label) {
        form->installEventFilter(this);
        fit();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Resize) {
            fit();
        }
        // Returning false lets the resize event still reach the form itself.
        return false;
    }

private:
    void fit() {
        label_->setGeometry(form_->rect());
        // lower() keeps the label behind its sibling widgets so it stays a background.
        label_->lower();
    }
    QWidget* form_;
    QLabel* label_;
};

void showBackground(QWidget& form, QLabel* label, Integer mode, const QString& file,
                    int defaultPicture) {
    if (!label) {
        return;
    }
    // The "fitted" property keeps repeated ApplyPreferences calls from attaching a second fitter
    // to the same label.
    if (!label->property("fitted").toBool()) {
        label->setProperty("fitted", true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        new BackgroundFitter(&form, label);
    }
    QPixmap picture;
    // Mode 0 takes the built-in picture. Mode 1, or any other mode with an empty file name, leaves
    // the pixmap null and clears the label. Mode 2 with a file name loads that file.
    if (mode == 0) {
        picture = DefaultBackground(defaultPicture);
    } else if (mode != 1 && !file.isEmpty()) {
        // A picture that is gone or unreadable leaves the screen without one.
        picture.load(file);
    }
    if (picture.isNull()) {
        label->clear();
    } else {
        label->setPixmap(picture);
    }
}

// Screen must provide instance() and a Background label member.
template <typename Screen>
void showBackground(Integer mode, const QString& file, int defaultPicture) {
    Screen& screen = Screen::instance();
    showBackground(screen, screen.Background, mode, file, defaultPicture);
}

}  // namespace

const std::vector<PreferencesLine>& PreferencesLayout() {
    // Built on the first call and shared by every later one.
    static const std::vector<PreferencesLine> layout = makeLayout();
    return layout;
}

QString PreferencesFilePath() {
    return platform::programPath(QString::fromLatin1(PreferencesFile::kFileName));
}

QStringList PreferencesFileLines(const PrefsRec& prefs) {
    // The accessors take a non-const PrefsRec, so the lines are read from a copy.
    PrefsRec values = prefs;  // the accessors hand out writable fields
    QStringList lines;
    for (const PreferencesLine& line : PreferencesLayout()) {
        // A non-null number accessor marks a number line, written in print form; otherwise the
        // text is written unchanged.
        lines.append(line.number ? platform::printForm(line.number(values)) : line.text(values));
    }
    return lines;
}

// failureReported lives across calls and is cleared by each successful save, so a failure after a
// success is reported again.
bool SavePreferences() {
    // Reported once: the screen's handlers save on every keystroke.
    static bool failureReported = false;
    QString error;
    const bool saved =
        platform::writeLines(PreferencesFilePath(), PreferencesFileLines(Prefs()), &error);
    Preferences& screen = Preferences::instance();
    // The two path boxes are set back to the stored values whether or not the write succeeded.
    screen.txtScoutFile->setText(Prefs().ScoutFile);
    screen.txtStatsFile->setText(Prefs().StatsDbPath);
    if (saved) {
        failureReported = false;
    } else if (!failureReported) {
        failureReported = true;
        platform::messageBox(
            QStringLiteral("The preferences could not be saved to %1:\n%2\n\nThey stay in effect "
                           "until the program ends.")
                .arg(QString::fromLatin1(PreferencesFile::kFileName), error),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Preferences not saved"));
    }
    return saved;
}

void ApplyPreferences() {
    using namespace DefaultBackgrounds;
    const PrefsRec& p = Prefs();
    showBackground<MainMenu>(p.MainPic, p.MainPicFile, kMainMenu);
    showBackground<SquadScr>(p.SquadPic, p.SquadPicFile, kGeneral);
    showBackground<Scout>(p.ScoutPic, p.ScoutPicFile, kScouting);
    // The scout history screen has no setting of its own and follows the scouting screen's.
    showBackground<ScoutHistory>(p.ScoutPic, p.ScoutPicFile, kScouting);
    showBackground<Fixt>(p.FixPic, p.FixPicFile, kGeneral);
    showBackground<PitchGrid>(p.PitchPic, p.PitchPicFile, kGeneral);
    showBackground<LastWk>(p.LastPic, p.LastPicFile, kGeneral);
    showBackground<News>(p.NewsPic, p.NewsPicFile, kGeneral);
    showBackground<Preferences>(p.PrefPic, p.PrefPicFile, kGeneral);
    showBackground<AutoTurn>(p.AutoPic, p.AutoPicFile, kGeneral);

    // The threshold must be set before ShowFixtureOrders, which works from it.
    state().InjuryLimit = p.Physio;
    // The fixture view's lists of available players follow the new threshold at once.
    ShowFixtureOrders();
}
