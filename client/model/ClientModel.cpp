/*
 * Holds the program-wide state in one ClientModel built on first use, and each free accessor
 * (state, weeklyData, Prefs, gameSettings, autoTurnSettings, AdminBuf, Rnd) reaches into one of
 * its members, so all callers share the same copy. reset returns the public members to their
 * starting values but leaves the chosen prompter in place, and prompter() answers with the
 * built-in headless one while none is set.
 */
#include "client/model/ClientModel.h"

#include "platform/CodePage.h"

ClientModel& ClientModel::instance() {
    static ClientModel model;
    return model;
}

void ClientModel::reset() {
    State = ProgramState{};
    Weekly = WeeklyData{};
    Prefs = PrefsRec{};
    Game = GameSettingsRec{};
    AutoTurn = AutoTurnSettings{};
    AdminBuf = AdminRec{};
    Stats = StatsRefreshState{};
    Random = platform::RandomSource{};
    PreferencesSaveFailureReported = false;
    NotesSaveFailureReported = false;
    GameFolder.release();
    StatusLines.clear();
    // The game's files are read in the code page of its character set.
    platform::setGameCharset(Game.Charset);
}

platform::Prompter& ClientModel::prompter() {
    return prompter_ ? *prompter_ : headless_;
}

void ClientModel::setPrompter(platform::Prompter* prompter) {
    prompter_ = prompter;
}

void ClientModel::progress(const QString& status) {
    // The line is stored before the signal goes out, so a listener already finds it in
    // StatusLines.
    StatusLines.append(status);
    emit statusChanged(status);
    prompter().progress(status);
}

ProgramState& state() {
    return ClientModel::instance().State;
}

WeeklyData& weeklyData() {
    return ClientModel::instance().Weekly;
}

PrefsRec& Prefs() {
    return ClientModel::instance().Prefs;
}

GameSettingsRec& gameSettings() {
    return ClientModel::instance().Game;
}

AutoTurnSettings& autoTurnSettings() {
    return ClientModel::instance().AutoTurn;
}

double Rnd() {
    // Because reset() replaces Random, draws after it start again from a default-constructed
    // source.
    return ClientModel::instance().Random.next();
}

AdminRec& AdminBuf() {
    return ClientModel::instance().AdminBuf;
}
