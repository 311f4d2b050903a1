/*
 * Checks how kit texts from squad sheets become the two packed shirt colours held in the client
 * state, and which keeper colour goes with a first shirt colour. init resets the shared client
 * model before each slot, so every case starts from the state's initial colours. The kitTexts rows
 * give each text with its two expected colours as 0xRRGGBB values. The rgb helper packs those
 * values through PackedColour before they are compared with the state. Other slots check that a
 * padded or unrecognised text leaves the last colours in place, and check KeeperColour's choice.
 */
#include <QtTest>

#include "client/matchorders/KitColours.h"
#include "client/model/ClientModel.h"

// The kit texts of the squad sheets and the two colours the shirts are drawn in.
class TestKitColours : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kitTexts_data();
    void kitTexts();
    // Feeds padded and unknown texts, first before any kit is set and then after a known one.
    void unknownTextKeepsTheLastKit();
    void keeperColour_data();
    void keeperColour();
};

namespace {

// Splits a 0xRRGGBB value into red, green and blue and packs them with PackedColour, so the tables
// can be written in the usual hex order; 0xFF8000 passes 255, 128 and 0.
Long rgb(unsigned value) {
    return PackedColour(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
                        static_cast<int>(value & 0xFF));
}

}  // namespace

void TestKitColours::init() {
    // SetKitColours keeps its result in the shared state, so without this reset a kit from an
    // earlier case would still be there when an unknown text is tested.
    ClientModel::instance().reset();
}

void TestKitColours::kitTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("first");
    QTest::addColumn<unsigned>("second");
    // One text of every colour pair, in the order of the game's table.
    const std::tuple<const char*, unsigned, unsigned> rows[] = {
        {"all black", 0x000000, 0x000000},
        {"all blue", 0x8080FF, 0x8080FF},
        {"all blue/ red trim", 0xFF8080, 0xFF8080},
        {"all blue/ white trim", 0x0000FF, 0x0000FF},
        {"all brown", 0x804000, 0x804000},
        {"all mauve", 0xFF00FF, 0xFF00FF},
        {"all old gold", 0xFF8000, 0xFF8000},
        {"all green", 0x00C000, 0x00C000},
        {"all red", 0xFF0000, 0x000000},
        {"red and white stripes", 0xFF0000, 0xFFFFFF},
        {"all sky blue", 0x80FFFF, 0x80FFFF},
        {"all white/ blue trim", 0xFFFFFF, 0xFFFFFF},
        {"all yellow", 0xFFFF00, 0xFFFF00},
        {"orange and black hoops", 0xFF8000, 0x000000},
        {"orange and claret", 0xFF8000, 0x0000C0},
        {"amber and green", 0xFF8000, 0x00C000},
        {"black and orange", 0x000000, 0xFFC080},
        {"black and white hoops", 0x000000, 0xFFFFFF},
        {"black and amber", 0x000000, 0xFFFF00},
        {"black and claret", 0xFFC0FF, 0x000000},
        {"green and black", 0x80FF80, 0x000000},
        {"cyan and black", 0x00FFFF, 0x000000},
        {"blue and jade", 0x80FF80, 0x0000C0},
        {"light red and blue", 0x80FFFF, 0xFF0000},
        {"blue and white halves", 0x0000FF, 0xFFFFFF},
        {"blue and amber", 0x0000C0, 0xFFFF00},
        {"blue and purple", 0x80FFFF, 0xC000C0},
        {"claret and blue", 0xC000C0, 0x80FFFF},
        {"blue and grey", 0xC0C0C0, 0x0000C0},
        {"blue and red hoops", 0xFFC0C0, 0x0000C0},
        {"blue and sky blue", 0xC0FFFF, 0x0000C0},
        {"blue/ white stripes", 0x0000C0, 0xFFFFFF},
        {"blue/ black stripes", 0x808080, 0x000080},
        {"brown and orange", 0xFF8000, 0x804000},
        {"brown and black", 0xC0C0C0, 0x804000},
        {"brown and white", 0x804000, 0xFFFFFF},
        {"claret and amber", 0xFF80FF, 0x000000},
        {"claret and green", 0xFF80FF, 0x004000},
        {"light red and claret", 0xFF8080, 0xC000C0},
        {"claret and sky blue", 0x00FFFF, 0x800080},
        {"purple and white stripes", 0x800080, 0xFFFFFF},
        {"claret and yellow", 0x800080, 0xFFFF80},
        {"dark blue and black", 0xC0C0C0, 0x000080},
        {"dark blue and purple", 0xFF80FF, 0x000080},
        {"gold and silver", 0xFFFF80, 0x808080},
        {"gold and blue", 0xFF8000, 0x000080},
        {"gold and green", 0xFF8000, 0x004000},
        {"orange and light red", 0xFF8000, 0xFF0000},
        {"light green and black", 0x008000, 0x000000},
        {"green/ blue stripes", 0x008000, 0x000040},
        {"light green and claret", 0x00C000, 0x400040},
        {"light red and light green", 0x00C000, 0x800000},
        {"green/ white stripes", 0x008000, 0xFFFFFF},
        {"light green and yellow", 0x008000, 0xFFFF00},
        {"light green and orange", 0x004000, 0xFF8000},
        {"green and brown", 0x00FF00, 0x804000},
        {"green and claret", 0x004000, 0xFFC0FF},
        {"all light green", 0x00C000, 0x000000},
        {"light green and sky blue", 0x80FFFF, 0x008000},
        {"grey and white", 0x404040, 0x404040},
        {"grey and yellow", 0x404040, 0xFFFF00},
        {"grey and red", 0xC0C0C0, 0xFF0000},
        {"red and orange", 0xFFC0C0, 0xFF0000},
        {"red and sky blue", 0x80FFFF, 0xC00000},
        {"light red and yellow", 0xFF0000, 0xFFFF00},
        {"magenta and white", 0xFF00FF, 0xFFFFFF},
        {"mauve and yellow", 0xFFC0FF, 0xC0C000},
        {"navy blue and sky blue", 0x000040, 0x00FFFF},
        {"orange and white", 0xFF8000, 0xFFFFFF},
        {"orange and green", 0xFF8000, 0x008080},
        {"orange and yellow", 0xFF8000, 0xFFFF00},
        {"purple and orange", 0x800080, 0xFF8000},
        {"purple and yellow", 0x800080, 0xFFFF00},
        {"purple and green", 0xFF80FF, 0x008000},
        {"red and blue harlequin", 0xFF0000, 0x000080},
        {"red and green diamonds", 0xFF0000, 0x008000},
        {"red and amber", 0xFF0000, 0xFF8000},
        {"red and claret", 0xFF0000, 0x800080},
        {"red and grey", 0xFF0000, 0x808080},
        {"royal blue & white", 0x000080, 0xFFFFFF},
        {"sky blue and claret", 0xC0FFFF, 0xC000C0},
        {"sky blue & white", 0xC0FFFF, 0xFFFFFF},
        {"sky blue and orange", 0xC0FFFF, 0xFF8000},
        {"sky blue and light green", 0xC0FFFF, 0x004000},
        {"sky blue and red", 0xC0FFFF, 0xFF0000},
        {"sky blue and yellow", 0xC0FFFF, 0xFFFF00},
        {"white/ black stripes", 0xFFFFFF, 0x000000},
        {"white with blue trim", 0xFFFFFF, 0x0000FF},
        {"white and green", 0xFFFFFF, 0x00C000},
        {"white and navy blue", 0xFFFFFF, 0x000040},
        {"white/ red chevrons", 0xFFFFFF, 0xFF0000},
        {"white and amber", 0xFFFFFF, 0xFFFF00},
        {"white and claret", 0xFFFFFF, 0xC000C0},
        {"white and light green", 0xFFFFFF, 0x00FF00},
        {"white and orange", 0xFFFFFF, 0xFF8000},
        {"white and purple", 0xFFFFFF, 0x400040},
        {"white and sky blue", 0xFFFFFF, 0x00C0C0},
        {"yellow and white", 0xFFFF00, 0x000000},
        {"yellow/ blue stripes", 0xFFFF00, 0x0000FF},
        {"yellow and green hoops", 0xFFFF00, 0x008000},
        {"yellow and orange", 0xFFFF00, 0xFF8000},
        {"yellow/ red stripes", 0xFFFF00, 0xFF0000},
        {"yellow and claret", 0xFFFF00, 0xC000C0},
        // Letter case does not count, in the description or in the game's text.
        {"Red and White", 0xFF0000, 0xFFFFFF},
        {"RACING GREEN", 0x008000, 0x000000},
        {"racing green", 0x008000, 0x000000},
        {"Purple and Green", 0xFF80FF, 0x008000},
        {"Red/ Green Halves", 0xFF0000, 0x008000},
    };
    // Each row is named by its own text, so a failing case shows which kit text it was; the texts
    // are plain ASCII and are read as Latin-1.
    for (const auto& [text, first, second] : rows) {
        QTest::newRow(text) << QString::fromLatin1(text) << first << second;
    }
}

void TestKitColours::kitTexts() {
    QFETCH(QString, text);
    QFETCH(unsigned, first);
    QFETCH(unsigned, second);
    // SetKitColours writes both colours into state(), and the two checks read them back from
    // there.
    SetKitColours(text);
    QCOMPARE(state().KitColour1, rgb(first));
    QCOMPARE(state().KitColour2, rgb(second));
}

// Blanks around a known text, or a text the table does not hold, leave the colours alone:
// black before any kit, the last kit recognised afterwards.
void TestKitColours::unknownTextKeepsTheLastKit() {
    // The model was reset in init, so both colours start at 0 and must stay there: the test
    // expects leading or trailing blanks to stop a match, expects these other texts to match
    // nothing, and expects the empty text to match nothing.
    for (const char* text : {" red and white", "red and white ", "Green and Gold", "", "red"}) {
        SetKitColours(QString::fromLatin1(text));
        QCOMPARE(state().KitColour1, 0);
        QCOMPARE(state().KitColour2, 0);
    }
    // Sets a known kit so the next loop can show that failing texts keep it rather than clear it.
    SetKitColours(QStringLiteral("orange and blue"));
    for (const char* text : {" orange and blue", "tangerine", "red and white  "}) {
        SetKitColours(QString::fromLatin1(text));
        // Traced: rgb(0xFF8000) passes 255, 128 and 0 to PackedColour, and the second colour
        // passes 0, 0 and 192.
        QCOMPARE(state().KitColour1, rgb(0xFF8000));
        QCOMPARE(state().KitColour2, rgb(0x0000C0));
    }
    // KitColoursOf gives a value that tests false for a text with a trailing blank, and the check
    // after it shows the state still holds the orange first colour, so this lookup leaves the
    // state alone.
    QVERIFY(!KitColoursOf(QStringLiteral("claret and sky blue ")));
    // Packed blue * 65536 + green * 256 + red: orange FF8000 is 0x0080FF.
    QCOMPARE(state().KitColour1, 0x0080FF);
}

void TestKitColours::keeperColour_data() {
    QTest::addColumn<unsigned>("first");
    QTest::addColumn<unsigned>("keeper");
    // The seven rows are split between two expected keeper colours, with green shirts falling on
    // both sides, so a change to the colour test inside KeeperColour shows up as a mismatched row.
    QTest::newRow("green") << 0x008000u << 0xFFFF00u;
    QTest::newRow("mid green") << 0x00C000u << 0xFFFF00u;
    QTest::newRow("pale green") << 0x80FF80u << 0xFFFF00u;
    QTest::newRow("bright green") << 0x00FF00u << 0x01E136u;
    QTest::newRow("dark green") << 0x004000u << 0x01E136u;
    QTest::newRow("red") << 0xFF0000u << 0x01E136u;
    QTest::newRow("black") << 0x000000u << 0x01E136u;
}

void TestKitColours::keeperColour() {
    QFETCH(unsigned, first);
    QFETCH(unsigned, keeper);
    // Both the shirt colour and the expected keeper colour go through rgb, so packed values are
    // compared.
    QCOMPARE(KeeperColour(rgb(first)), rgb(keeper));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is enough because these checks paint
// nothing.
QTEST_GUILESS_MAIN(TestKitColours)
#include "tst_kit_colours.moc"
