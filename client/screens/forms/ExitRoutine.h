#pragma once

#include <functional>

class QWidget;

// Closing any main screen ends the whole program: the save question once, then every other
// window, the closing one last. The main screens (MainMenu, Preferences, SquadScr, Scout,
// ScoutHistory, Fixt, PitchGrid, LastWk, News, AutoTurn, Admin, Vidi) are routed here by their
// class name whenever they close, however the close came about.

// The close step of a main screen. Runs once per program run: later calls (the other screens
// closed by the first one) return at once. False when the program stays, every window as it
// was: the changed orders could not be saved (or the save question went unanswered), and the
// close is to be called off. `mayStay` false, for an exit that cannot be called off (the session
// ending), lets the program end all the same.
bool ExitRoutine(QWidget& closing, bool mayStay = true);

// Routes the close of every main screen through ExitRoutine from now on. Called once at
// start-up; later calls change nothing.
void RouteMainScreensThroughExitRoutine();

// Steps a screen runs when it is the one being closed, before the save question (the
// vidiprinter stops its timer and its pop-up).
void SetStepsBeforeExit(QWidget& screen, std::function<void()> steps);

// The save question, called when orders changed since they were last written, with `mayStay`
// as ExitRoutine has it: the orderform sender's own question, which a test may replace. False
// when the program is to stay, which it never is without `mayStay`.
std::function<bool(bool mayStay)>& AskSaveOrderformsHook();

// How the program ends. The default ends the event loop; tests record the call instead.
std::function<void()>& EndProgramHook();
// Ends the program at once, before any window's close step: the start-up's way out when
// game.ini is missing. The default leaves the process; tests record the call instead.
std::function<void()>& EndProgramAtOnceHook();
