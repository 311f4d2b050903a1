#pragma once

class StatsSession;

// Which manager runs which club this week, from the managers' address file Weekly/EMAILS.TXT,
// into the table Managers. Runs after the club codes: a manager whose club is not in Clubs is
// not stored.
bool LoadManagers(StatsSession& session);
