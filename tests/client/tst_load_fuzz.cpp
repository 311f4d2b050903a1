/*
 * Feeds truncated, randomly garbled and random-byte input to the squad sheet parser and the
 * orderform reader, and checks that nothing crashes and no bad result is kept. garble makes a few
 * random line edits. checkParse accepts either an error with a reason and a line within the sheet,
 * or a sheet with players and a matching fixture count. Fixed seeds make every run repeat the same
 * cases. init gives each slot a fresh client model and program folder and clears recorded message
 * boxes; cleanup unloads forms before dropping the folder.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "client/files/OrderformFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "orderform_fixture.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoSquadSheets.h"

// Truncated and garbled squad sheets and orderforms: never a crash; a sheet that cannot be read
// is reported and changes nothing.
class TestLoadFuzz : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void truncatedSheets();
    void garbledSheets();
    void garbledSheetFileIsReportedAndSkipped();
    void truncatedAndGarbledOrderforms();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// Changes a few lines of the text at random: characters replaced by any byte, lines doubled,
// dropped or cut short, digits swapped for letters.
QStringList garble(QStringList lines, QRandomGenerator& rng) {
    // Makes one to four edits; the loop stops early if removals leave the list empty.
    const int changes = 1 + rng.bounded(4);
    for (int c = 0; c < changes && !lines.isEmpty(); ++c) {
        const int at = rng.bounded(static_cast<int>(lines.size()));
        QString& line = lines[at];
        switch (rng.bounded(6)) {
            case 0:
                if (!line.isEmpty()) {
                    line[rng.bounded(static_cast<int>(line.size()))] =
                        platform::gameCodePage().toChar(
                            static_cast<unsigned char>(rng.bounded(256)));
                }
                break;
            case 1:
                lines.insert(at, line);
                break;
            case 2:
                lines.removeAt(at);
                break;
            case 3:
                // Keeps anywhere from none to all of the line's characters.
                line.truncate(rng.bounded(static_cast<int>(line.size()) + 1));
                break;
            case 4:
                for (QChar& ch : line) {
                    // Each digit has a one in three chance of becoming x.
                    if (ch.isDigit() && rng.bounded(3) == 0) {
                        ch = u'x';
                    }
                }
                break;
            default:
                line += QStringLiteral(" 99999999999 #NULL# , \x01");
                break;
        }
    }
    return lines;
}

void checkParse(const QStringList& lines) {
    SquadSheetError error;
    const auto sheet = ParseSquadSheet(lines, QStringLiteral("F"), &error);
    if (!sheet) {
        // A reported line may equal the sheet's length, which is where an unfinished sheet is
        // reported.
        QVERIFY(error.line >= 0 && error.line <= lines.size());
        QVERIFY(!error.reason.isEmpty());
    } else {
        QVERIFY(sheet->club.playerCount() > 0);
        // The stored fixture count must agree with the fixture list actually read.
        QCOMPARE(int(sheet->club.FixtureCount), int(sheet->club.Fixtures.size()));
    }
}

}  // namespace

void TestLoadFuzz::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
}

void TestLoadFuzz::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestLoadFuzz::truncatedSheets() {
    const QStringList sheet = demo::demoSquadSheetLines(QStringLiteral("ASHVSQUA.TXT"));
    const qsizetype schedule = sheet.indexOf(QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK"));
    for (qsizetype n = 0; n < sheet.size(); ++n) {
        SquadSheetError error;
        const auto parsed = ParseSquadSheet(sheet.mid(0, n), QStringLiteral("F"), &error);
        // Every cut before the schedule heading is an unfinished sheet.
        QCOMPARE(bool(parsed), n > schedule);
        if (!parsed) {
            // An unfinished sheet is reported at its line count, one past its last line.
            QCOMPARE(error.line, int(n));
            QVERIFY(error.reason.startsWith(QStringLiteral("the sheet ends before")));
        }
        // Cut inside a line too.
        QStringList cut = sheet.mid(0, n + 1);
        // Halving the last of n+1 lines leaves a partial line, so only checkParse's general rules
        // apply to it.
        cut.last().truncate(cut.last().size() / 2);
        checkParse(cut);
    }
}

void TestLoadFuzz::garbledSheets() {
    QRandomGenerator rng(20260314);
    const QStringList sheets[] = {demo::demoSquadSheetLines(QStringLiteral("ASHVSQUA.TXT")),
                                  demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT")),
                                  demo::demoSquadSheetLines(QStringLiteral("OKCSQUAD.TXT"))};
    for (int round = 0; round < 600; ++round) {
        // Runs 600 rounds, 200 for each of the three demo sheets in turn.
        checkParse(garble(sheets[round % 3], rng));
    }
    // Raw bytes of every value, decoded as the game's files are.
    for (int round = 0; round < 50; ++round) {
        // Up to 3999 random bytes, decoded with the game's code page and split into lines the way
        // a file's text is.
        QByteArray bytes(rng.bounded(4000), '\0');
        for (char& b : bytes) {
            b = static_cast<char>(rng.bounded(256));
        }
        checkParse(platform::splitLines(platform::gameCodePage().decode(bytes)));
    }
}

void TestLoadFuzz::garbledSheetFileIsReportedAndSkipped() {
    QVERIFY(placeDemoGame(folder_->path()));
    QRandomGenerator rng(7);
    const QStringList sheet = demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT"));
    int rejected = 0;
    for (int round = 0; round < 60; ++round) {
        const QStringList garbled = garble(sheet, rng);
        QVERIFY(platform::writeLines(folder_->file("Squadsheets/KMRSQUAD.TXT"), garbled));
        ClientModel::instance().reset();
        platform::MessageBoxHook().clear();
        // Parsing the same lines directly decides whether the loader is expected to accept the
        // file.
        const bool readable = ParseSquadSheet(garbled, QStringLiteral("KMR")).has_value();
        const int loaded = LoadSquadSheets();
        // The demo game has three sheets, so a rejected KMR sheet leaves two clubs; the last one
        // must still be OKC, so the skipped club leaves no gap.
        QCOMPARE(loaded, readable ? 3 : 2);
        QCOMPARE(state().ClubCount(), loaded);
        QCOMPARE(state().ManagedClubs[0].Code, QStringLiteral("ASHV"));
        QCOMPARE(state().ManagedClubs[loaded - 1].Code, QStringLiteral("OKC"));
        QCOMPARE(state().TurnId, demo::demoTurnId());
        // Exactly one message box is shown, naming the file, when the sheet is rejected, and none
        // otherwise.
        QCOMPARE(platform::MessageBoxHook().shown().size(), readable ? 0 : 1);
        if (!readable) {
            ++rejected;
            QVERIFY(platform::MessageBoxHook().shown()[0].text.contains(
                QStringLiteral("KMRSQUAD.TXT")));
        }
        platform::FormRegistry::unloadAll();
    }
    // Checks the test itself: more than ten of the 60 garbled sheets must fail, so the rejection
    // path is really exercised.
    QVERIFY(rejected > 10);  // the garbling does break sheets
}

void TestLoadFuzz::truncatedAndGarbledOrderforms() {
    ClubRec club = demoAshVale();
    giveEveryOrder(club);
    // The orderform is written for a club given every order, and each read below starts from a
    // fresh copy of the demo club.
    const QStringList orderform = OrderformLines(club);
    const ClubRec fresh = demoAshVale();
    const auto unchangedSquad = [&](const ClubRec& read) {
        QCOMPARE(read.playerCount(), fresh.playerCount());
        QCOMPARE(read.FixtureCount, fresh.FixtureCount);
        QCOMPARE(int(read.Fixtures.size()), int(fresh.Fixtures.size()));
        QCOMPARE(read.player(1).Name, fresh.player(1).Name);
        QCOMPARE(read.Name, fresh.Name);
    };
    // n runs up to the full length, so the whole form is read unaltered as well; after every read
    // the squad size, fixtures, player 1's name and the club name must be unchanged.
    for (qsizetype n = 0; n <= orderform.size(); ++n) {
        ClubRec read = fresh;
        ReadOrderformLines(read, orderform.mid(0, n));
        unchangedSquad(read);
    }
    QRandomGenerator rng(99);
    for (int round = 0; round < 400; ++round) {
        ClubRec read = fresh;
        ReadOrderformLines(read, garble(orderform, rng));
        unchangedSquad(read);
    }
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(rng.bounded(4000), '\0');
        for (char& b : bytes) {
            b = static_cast<char>(rng.bounded(256));
        }
        ClubRec read = fresh;
        ReadOrderformLines(read, platform::splitLines(platform::gameCodePage().decode(bytes)));
        unchangedSquad(read);
    }
}

QTEST_MAIN(TestLoadFuzz)
#include "tst_load_fuzz.moc"
