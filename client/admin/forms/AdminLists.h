#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QObject;

// How the administration screen's code fills and chooses in its lists. A list filled by code
// shows no line chosen and runs no handler, until code or the manager chooses one.

// Empties the list and adds `rows`, no line chosen.
void FillList(QComboBox* list, const QStringList& rows);

// Chooses line `row`, running the list's handler as a choice does, also when that line was
// chosen already. A list without that line keeps what it shows.
void SelectRow(QComboBox* list, int row);

// A stored text back in its control, without the blanks around it: the list's line of that
// exact text (a text no line has is ignored), or a text box's text.
void PutStoredText(QComboBox* list, const QString& field);
void PutStoredText(QLineEdit* box, const QString& field);

// The same for a list of the other clubs, or of one club's players: while the other clubs' file
// could not be read that list is empty, and a stored choice is offered as it is, so that it shows
// and is stored again unchanged rather than lost.
void PutStoredClubText(QComboBox* list, const QString& field);

// Runs `handler` with the line's position whenever a line is chosen: by code or by the manager
// (Qt's currentIndexChanged), and also when the manager chooses the line already shown, which Qt
// reports only as activated. Each choice runs it once.
void ConnectChoice(QComboBox* list, QObject* context, std::function<void(int)> handler);
