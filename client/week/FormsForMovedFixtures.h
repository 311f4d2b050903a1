// The orderforms of the week loaded, sent again, rewritten for the fixtures its squad sheets now
// list: each fixture's orders follow their match, and the orders of a match no longer listed are
// named. The forms are written into a hidden folder of Orderform that the swap (WeekSwap.h) then
// swaps in with the sheets; which week the archives are is judged before (WeekJudgement.h).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include "client/files/SquadSheetFolder.h"
#include "client/files/WeekSwapJournal.h"

struct WeekImportOutcome;
struct WeekImportRequest;

// A club's saved orderform written again for the fixtures the week loaded, sent again, lists.
struct FormFollowed {
    QString path;  // the form in Orderform
    QStringList lines;
    QByteArray before;  // the digest of the form it replaces, as orders held aside take it
};

// The week loaded, sent again, may list other fixtures than the sheets in place (a game master's
// corrected archive that drops or moves a match), and a saved orderform gives each fixture's
// orders by its place in the list: each club's form whose fixtures changed is written again with
// each fixture's orders on its match. The form is read as it was written, for the fixtures and
// squad in place, so that what the load then leaves out of it, it names. The orders of matches
// no longer listed are named in `notKept`.
std::vector<FormFollowed> FormsFollowingFixtures(const WeekImportRequest& request,
                                                 const CheckedSquadSheets& sheets,
                                                 QStringList& notKept);

// Writes the forms of `forms` into the hidden folder `staging` of Orderform, which the journal
// names by then; each form written, with the digests of the form it replaces and its own, goes
// into `written`. False, with the box in `out`, when one cannot be written.
bool WriteFormsAside(const QString& staging, const std::vector<FormFollowed>& forms,
                     QList<WeekSwapRecord::FormWrittenAnew>& written, WeekImportOutcome& out);
