/*
 * Builds and reads the game.ini record, a row of fixed-width fields that are each scrambled
 * separately. GameIniRecord pads and scrambles the fields in one order. LoadGameSettings slices
 * the read record in the same order and widths, decodes the text in the code page of the record's
 * charset, and fills the shared gameSettings(), setting Read last. EnsureGameSettings loads only
 * while Read is false, and ScreenCaption reads the loaded game name.
 */
#include "client/files/GameSettings.h"

#include <QFileInfo>

#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

// The value is encoded, cut to `width` bytes, then padded with blanks, so every field is exactly
// `width` bytes before scrambling; for example, "Ab" at width 4 becomes "Ab" followed by two
// blanks.
QByteArray storedField(const QString& value, int width) {
    QByteArray bytes = platform::CodePage::windows1252().encode(value).left(width);
    bytes.append(QByteArray(width - bytes.size(), ' '));
    return ScrambleField(bytes);
}

}  // namespace

QByteArray GameIniRecord(const GameSettingsRec& s) {
    QByteArray record;
    record += storedField(s.GameName, GameIni::kGameNameWidth);
    // The charset is stored as decimal text in its own padded field.
    record += storedField(QString::number(s.Charset), GameIni::kCharsetWidth);
    record += storedField(s.CurrencySymbol, GameIni::kCurrencyWidth);
    record += storedField(s.ShortGameName, GameIni::kShortNameWidth);
    record += storedField(s.GameMasterEmail, GameIni::kEmailWidth);
    // Each array is written whole, while the reader takes GameIni::kLeagueCount of each, so the
    // two counts must agree.
    for (const QString& name : s.LeagueNames) {
        record += storedField(name, GameIni::kLeagueNameWidth);
    }
    for (const QString& name : s.LeagueShortNames) {
        record += storedField(name, GameIni::kLeagueShortNameWidth);
    }
    return record;
}

bool GameSettingsFileExists() {
    return QFileInfo::exists(platform::programPath(GameIni::kFileName));
}

void LoadGameSettings() {
    const std::optional<QByteArray> read =
        ReadGameIniRecord(platform::programPath(GameIni::kFileName));
    if (!read) {
        return;
    }
    const QByteArray& record = *read;
    // Every field() call advances the shared pos, so the calls must stay in file order and with
    // the writer's widths.
    qsizetype pos = 0;
    auto field = [&](int width) {
        const QByteArray plain = UnscrambleField(record.mid(pos, width));
        pos += width;
        return plain;
    };
    const QByteArray name = field(GameIni::kGameNameWidth);
    // The charset field is only stepped over here; GameIniCharset reads it from the whole record.
    pos += GameIni::kCharsetWidth;
    const QByteArray currency = field(GameIni::kCurrencyWidth);
    const QByteArray shortName = field(GameIni::kShortNameWidth);
    const QByteArray email = field(GameIni::kEmailWidth);

    GameSettingsRec& s = gameSettings();
    // The charset is read first because it chooses the code page that every text field below is
    // decoded with.
    s.Charset = static_cast<Integer>(GameIniCharset(record));
    const platform::CodePage& codePage = platform::CodePage::forCharset(s.Charset);
    // These header fields lose their blank padding; the league names below are decoded without
    // trimming.
    s.GameName = codePage.decode(name).trimmed();
    s.CurrencySymbol = codePage.decode(currency).trimmed();
    s.ShortGameName = codePage.decode(shortName).trimmed();
    s.GameMasterEmail = codePage.decode(email).trimmed();
    for (int i = 0; i < GameIni::kLeagueCount; ++i) {
        s.LeagueNames[i] = codePage.decode(field(GameIni::kLeagueNameWidth));
    }
    for (int i = 0; i < GameIni::kLeagueCount; ++i) {
        s.LeagueShortNames[i] = codePage.decode(field(GameIni::kLeagueShortNameWidth));
    }
    platform::setGameCharset(s.Charset);
    // Read is set only here, so an early return on a failed read leaves it false, and
    // EnsureGameSettings tries again on its next call.
    s.Read = true;
}

void EnsureGameSettings() {
    if (!gameSettings().Read) {
        LoadGameSettings();
    }
}

// With the game name "Demo" and the screen "Squad", the caption is "Demo orderform entry : Squad".
QString ScreenCaption(const QString& screen) {
    return gameSettings().GameName + QStringLiteral(" orderform entry : ") + screen;
}
