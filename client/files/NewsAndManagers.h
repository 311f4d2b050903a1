#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "client/model/WeeklyRecords.h"
#include "platform/TextFile.h"

// Two readers of the week's folder: the news screen's list of files and the managers' address
// book from Weekly/EMAILS.TXT.

// The address book from the lines of the address file: one entry per distinct manager name
// (blanks around it ignored, letter case counted), with the address of his first line.
std::vector<ManagerRec> ParseManagerEmails(const platform::TextLines& lines);
std::vector<ManagerRec> ParseManagerEmails(const QStringList& lines);

// A manager's name as the recipient list shows it: padded with blanks to 20 characters.
QString ManagerListName(const ManagerRec& manager);

// The news list: every ordinary file of the weekly folder but CLUBSQUA.TXT with a first line,
// by file name.
void LoadWeeklyNewsList();

// Reads the address book, which the player-details screen offers as its recipients. Without
// the file it stays empty.
void LoadManagerEmails();
