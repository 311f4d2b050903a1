-- The statistics database main.mdb: the one definition of its eleven tables of statistics and
-- the client's record of the weeks its refresh stored.
--
-- Both programs only add, change and read rows; this file is run once, by the tools that make
-- an empty database. Its version is the database's user_version (the last statement): the
-- client's refresh brings a database of an earlier version up to it (client/stats/StatsSchema).
-- The statistics packs send values by column position, so the column order of every table is
-- part of the pack format: never reorder, insert or drop a column.
--
-- House rules the columns follow:
-- * Texts compare without regard to case (COLLATE NOCASE). Trailing blanks must not count
--   either, so every short text is stored right-trimmed: the client's refresh and the viewer's
--   pack import trim what they store (club codes come from a fixed 5-character field). The
--   width checks count the text as stored.
-- * Dates are ISO yyyy-MM-dd text; anything else is refused.
-- * Whole numbers are checked against their width (byte 0..255, 16-bit, 32-bit) and fractional
--   numbers must be numbers, so that a value that does not fit is refused as a whole row.
-- * A numeric column a writer leaves unset reads as 0: the viewer takes 0 for "none" (no assist,
--   no booking, no substitution).
-- * The compressed summary carries zlib bytes one per character: it is neither trimmed nor
--   compared, and has no width limit.

CREATE TABLE Clubs (
    Club      TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    ClubName  TEXT COLLATE NOCASE CHECK (length(ClubName) <= 255),
    Truncated TEXT COLLATE NOCASE CHECK (length(Truncated) <= 15)
);

CREATE TABLE Managers (
    Club    TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Manager TEXT COLLATE NOCASE CHECK (length(Manager) <= 255),
    Date    TEXT CHECK (Date IS date(julianday(Date)))
);

CREATE TABLE Coaching (
    Date          TEXT CHECK (Date IS date(julianday(Date))),
    TruncatedName TEXT COLLATE NOCASE CHECK (length(TruncatedName) <= 15),
    Club          TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Skill         INTEGER DEFAULT 0 CHECK (Skill BETWEEN -32768 AND 32767),
    Value         INTEGER DEFAULT 0 CHECK (Value BETWEEN -32768 AND 32767),
    Type          INTEGER DEFAULT 0 CHECK (Type BETWEEN -2147483648 AND 2147483647)
);

CREATE TABLE Tables (
    Date     TEXT CHECK (Date IS date(julianday(Date))),
    League   INTEGER DEFAULT 0 CHECK (League BETWEEN -32768 AND 32767),
    Position REAL DEFAULT 0 CHECK (typeof(Position) IN ('real', 'null')),
    Club     TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Played   INTEGER DEFAULT 0 CHECK (Played BETWEEN 0 AND 255),
    GD       INTEGER DEFAULT 0 CHECK (GD BETWEEN -32768 AND 32767),
    Points   REAL DEFAULT 0 CHECK (typeof(Points) IN ('real', 'null'))
);

CREATE TABLE Trades (
    Date        TEXT CHECK (Date IS date(julianday(Date))),
    TruncPlayer TEXT COLLATE NOCASE CHECK (length(TruncPlayer) <= 15),
    FromClub    TEXT COLLATE NOCASE CHECK (length(FromClub) <= 5),
    ToClub      TEXT COLLATE NOCASE CHECK (length(ToClub) <= 5),
    Contract    INTEGER DEFAULT 0 CHECK (Contract BETWEEN 0 AND 255),
    Value       REAL DEFAULT 0 CHECK (typeof(Value) IN ('real', 'null')),
    Incentive   INTEGER DEFAULT 0 CHECK (Incentive BETWEEN -2147483648 AND 2147483647),
    Type        INTEGER DEFAULT 0 CHECK (Type BETWEEN -2147483648 AND 2147483647)
);

-- Age and the skills arrive as texts of digits; the INTEGER columns turn them into numbers and
-- refuse a text that is not one.
CREATE TABLE Skills (
    PlayerName TEXT COLLATE NOCASE CHECK (length(PlayerName) <= 20),
    Date       TEXT CHECK (Date IS date(julianday(Date))),
    Club       TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Position   REAL DEFAULT 0 CHECK (typeof(Position) IN ('real', 'null')),
    Age        INTEGER DEFAULT 0 CHECK (Age BETWEEN -32768 AND 32767),
    PA         INTEGER DEFAULT 0 CHECK (PA BETWEEN -32768 AND 32767),
    CO         INTEGER DEFAULT 0 CHECK (CO BETWEEN -32768 AND 32767),
    TA         INTEGER DEFAULT 0 CHECK (TA BETWEEN -32768 AND 32767),
    RU         INTEGER DEFAULT 0 CHECK (RU BETWEEN -32768 AND 32767),
    SH         INTEGER DEFAULT 0 CHECK (SH BETWEEN -32768 AND 32767),
    DR         INTEGER DEFAULT 0 CHECK (DR BETWEEN -32768 AND 32767),
    DF         INTEGER DEFAULT 0 CHECK (DF BETWEEN -32768 AND 32767),
    OF         INTEGER DEFAULT 0 CHECK (OF BETWEEN -32768 AND 32767),
    FL         INTEGER DEFAULT 0 CHECK (FL BETWEEN -32768 AND 32767),
    ST         INTEGER DEFAULT 0 CHECK (ST BETWEEN -32768 AND 32767),
    CR         INTEGER DEFAULT 0 CHECK (CR BETWEEN -32768 AND 32767)
);

-- MatchCode is the row's own key: the database numbers a row added without one, and refuses a
-- given code that is already stored (the pack import relies on that).
CREATE TABLE MatchMain (
    MatchCode  INTEGER PRIMARY KEY CHECK (MatchCode BETWEEN 1 AND 2147483647),
    Date       TEXT CHECK (Date IS date(julianday(Date))),
    Attendance INTEGER DEFAULT 0 CHECK (Attendance BETWEEN -2147483648 AND 2147483647),
    GameType   INTEGER DEFAULT 0 CHECK (GameType BETWEEN -32768 AND 32767),
    RoundType  INTEGER DEFAULT 0 CHECK (RoundType BETWEEN 0 AND 255),
    HomeSide   TEXT COLLATE NOCASE CHECK (length(HomeSide) <= 5),
    AwaySide   TEXT COLLATE NOCASE CHECK (length(AwaySide) <= 5)
);

-- The formation codes arrive as texts of digits.
CREATE TABLE MatchTeam (
    MatchCode      INTEGER CHECK (MatchCode BETWEEN -2147483648 AND 2147483647),
    Club           TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Venue          TEXT COLLATE NOCASE CHECK (length(Venue) <= 1),
    StartTactic    INTEGER DEFAULT 0 CHECK (StartTactic BETWEEN -32768 AND 32767),
    EndTactic      INTEGER DEFAULT 0 CHECK (EndTactic BETWEEN -32768 AND 32767),
    Performance    REAL DEFAULT 0 CHECK (typeof(Performance) IN ('real', 'null')),
    ShotsOn        REAL DEFAULT 0 CHECK (typeof(ShotsOn) IN ('real', 'null')),
    ShotsOff       REAL DEFAULT 0 CHECK (typeof(ShotsOff) IN ('real', 'null')),
    Movement       REAL DEFAULT 0 CHECK (typeof(Movement) IN ('real', 'null')),
    Style          REAL DEFAULT 0 CHECK (typeof(Style) IN ('real', 'null')),
    StartFormation INTEGER DEFAULT 0 CHECK (StartFormation BETWEEN -32768 AND 32767),
    EndFormation   INTEGER DEFAULT 0 CHECK (EndFormation BETWEEN -32768 AND 32767),
    StartDefBlend  INTEGER DEFAULT 0 CHECK (StartDefBlend BETWEEN 0 AND 255),
    StartMidBlend  INTEGER DEFAULT 0 CHECK (StartMidBlend BETWEEN 0 AND 255),
    StartAttBlend  INTEGER DEFAULT 0 CHECK (StartAttBlend BETWEEN 0 AND 255),
    EndDefBlend    INTEGER DEFAULT 0 CHECK (EndDefBlend BETWEEN 0 AND 255),
    EndMidBlend    INTEGER DEFAULT 0 CHECK (EndMidBlend BETWEEN 0 AND 255),
    EndAttBlend    INTEGER DEFAULT 0 CHECK (EndAttBlend BETWEEN 0 AND 255),
    MOM            INTEGER DEFAULT 0 CHECK (MOM BETWEEN -32768 AND 32767),
    Score          REAL DEFAULT 0 CHECK (typeof(Score) IN ('real', 'null')),
    Possession     REAL DEFAULT 0 CHECK (typeof(Possession) IN ('real', 'null')),
    Cap            REAL DEFAULT 0 CHECK (typeof(Cap) IN ('real', 'null')),
    Pens           INTEGER DEFAULT 0 CHECK (Pens BETWEEN 0 AND 255),
    Corners        REAL DEFAULT 0 CHECK (typeof(Corners) IN ('real', 'null')),
    FreeKicks      REAL DEFAULT 0 CHECK (typeof(FreeKicks) IN ('real', 'null')),
    Support        INTEGER DEFAULT 0 CHECK (Support BETWEEN -2147483648 AND 2147483647)
);

CREATE TABLE MatchPlayer (
    MatchCode       INTEGER CHECK (MatchCode BETWEEN -2147483648 AND 2147483647),
    Club            TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    PlayerName      TEXT COLLATE NOCASE CHECK (length(PlayerName) <= 19),
    Position        REAL DEFAULT 0 CHECK (typeof(Position) IN ('real', 'null')),
    Number          INTEGER DEFAULT 0 CHECK (Number BETWEEN -32768 AND 32767),
    Skill           REAL DEFAULT 0 CHECK (typeof(Skill) IN ('real', 'null')),
    Perf            REAL DEFAULT 0 CHECK (typeof(Perf) IN ('real', 'null')),
    PassAttempts    REAL DEFAULT 0 CHECK (typeof(PassAttempts) IN ('real', 'null')),
    PassSuccess     REAL DEFAULT 0 CHECK (typeof(PassSuccess) IN ('real', 'null')),
    CrossAttempts   REAL DEFAULT 0 CHECK (typeof(CrossAttempts) IN ('real', 'null')),
    CrossSuccess    REAL DEFAULT 0 CHECK (typeof(CrossSuccess) IN ('real', 'null')),
    TackleAttempts  REAL DEFAULT 0 CHECK (typeof(TackleAttempts) IN ('real', 'null')),
    TackleSuccess   REAL DEFAULT 0 CHECK (typeof(TackleSuccess) IN ('real', 'null')),
    DribbleAttempts REAL DEFAULT 0 CHECK (typeof(DribbleAttempts) IN ('real', 'null')),
    DribbleSuccess  REAL DEFAULT 0 CHECK (typeof(DribbleSuccess) IN ('real', 'null')),
    ShotAttempts    REAL DEFAULT 0 CHECK (typeof(ShotAttempts) IN ('real', 'null')),
    ShotSuccess     REAL DEFAULT 0 CHECK (typeof(ShotSuccess) IN ('real', 'null')),
    HeaderAttempts  REAL DEFAULT 0 CHECK (typeof(HeaderAttempts) IN ('real', 'null')),
    HeaderSuccess   REAL DEFAULT 0 CHECK (typeof(HeaderSuccess) IN ('real', 'null')),
    TimeSub         REAL DEFAULT 0 CHECK (typeof(TimeSub) IN ('real', 'null')),
    BookedTime      INTEGER DEFAULT 0 CHECK (BookedTime BETWEEN 0 AND 255),
    SentOffTime     INTEGER DEFAULT 0 CHECK (SentOffTime BETWEEN 0 AND 255),
    ControlSuccess  INTEGER DEFAULT 0 CHECK (ControlSuccess BETWEEN 0 AND 255),
    ControlAttempts INTEGER DEFAULT 0 CHECK (ControlAttempts BETWEEN 0 AND 255)
);

CREATE TABLE MatchGoal (
    MatchCode INTEGER CHECK (MatchCode BETWEEN -2147483648 AND 2147483647),
    Club      TEXT COLLATE NOCASE CHECK (length(Club) <= 5),
    Time      INTEGER DEFAULT 0 CHECK (Time BETWEEN -2147483648 AND 2147483647),
    Type      INTEGER DEFAULT 0 CHECK (Type BETWEEN -2147483648 AND 2147483647),
    Scorer    INTEGER DEFAULT 0 CHECK (Scorer BETWEEN -32768 AND 32767),
    Assist    INTEGER DEFAULT 0 CHECK (Assist BETWEEN -32768 AND 32767),
    Value     INTEGER DEFAULT 0 CHECK (Value BETWEEN 0 AND 255)
);

CREATE TABLE Summary (
    MatchCode INTEGER CHECK (MatchCode BETWEEN -2147483648 AND 2147483647),
    Summary   TEXT
);

-- The weeks the client's refresh stored, each with the turn whose files it stored them from (the
-- squad sheets' turn identifier, "19/06/2026 Turn 24 VDL") and the week read from their turn
-- line ("2026-06-19 turn 24", "2026-06-19", or "none" where it gave no date; NULL where the
-- release that recorded the turn kept no week), so that a later refresh tells a week it may
-- replace, its own, from one it must ask the manager about. Packs neither carry nor fill it.
CREATE TABLE RefreshedWeeks (
    Date   TEXT PRIMARY KEY CHECK (Date IS date(julianday(Date))),
    TurnId TEXT,
    Week   TEXT
);

-- The columns the readers select, join and order by, and the keys the weekly refresh looks a
-- row up by before it adds it.
--
-- Every week adds rows of a new date to each table. An index that leads with a name or a club
-- takes them at as many places as the week has names or clubs, and each place costs the refresh
-- a page read, journalled and written again; an index that leads with the date takes them all at
-- its end. So an index that leads with a name or a club is kept only where a reader looks rows up
-- by it: the club columns of Coaching and Trades have none (the club pack reads the club's
-- coaching rows by a pass over the table, and every trade), and the refresh finds a manager's row
-- of a week, and a club's match of a week, by the date first. The club results look a club's
-- manager up by the days of a match's week, each day a seek of Managers_DateClub: every club has a
-- manager row each week, so an index that led with the club took a row on every one of its pages.
CREATE INDEX Clubs_Club ON Clubs (Club);
CREATE INDEX Clubs_ClubName ON Clubs (ClubName);
CREATE INDEX Managers_Date ON Managers (Date, Manager);
CREATE INDEX Managers_DateClub ON Managers (Date, Club);
CREATE INDEX Coaching_TruncatedName ON Coaching (TruncatedName, Date, Skill, Type);
CREATE INDEX Tables_Club ON Tables (Club, Date);
CREATE INDEX Tables_Date ON Tables (Date, League, Position);
CREATE INDEX Tables_League ON Tables (League, Played, Position);
CREATE INDEX Trades_TruncPlayer ON Trades (TruncPlayer, Date);
CREATE INDEX Skills_PlayerName ON Skills (PlayerName, Date);
CREATE INDEX Skills_Club ON Skills (Club, Date);
CREATE INDEX MatchMain_HomeSide ON MatchMain (HomeSide, Date);
CREATE INDEX MatchMain_AwaySide ON MatchMain (AwaySide, Date);
CREATE INDEX MatchMain_Date ON MatchMain (Date);
CREATE INDEX MatchMain_RoundType ON MatchMain (RoundType, Date, GameType, Attendance);
CREATE INDEX MatchTeam_MatchCode ON MatchTeam (MatchCode, Club);
CREATE INDEX MatchTeam_Club ON MatchTeam (Club, MatchCode);
CREATE INDEX MatchPlayer_MatchCode ON MatchPlayer (MatchCode, Club, Number);
CREATE INDEX MatchPlayer_Club ON MatchPlayer (Club, MatchCode);
CREATE INDEX MatchPlayer_PlayerName ON MatchPlayer (PlayerName, MatchCode);
CREATE INDEX MatchGoal_MatchCode ON MatchGoal (MatchCode, Time);
CREATE INDEX MatchGoal_Club ON MatchGoal (Club, MatchCode);
CREATE INDEX MatchGoal_Scorer ON MatchGoal (Scorer);
CREATE INDEX MatchGoal_Assist ON MatchGoal (Assist);
CREATE INDEX Summary_MatchCode ON Summary (MatchCode);

-- The version of this schema; raise it with every change the refresh must bring older databases
-- up to.
PRAGMA user_version = 4;
