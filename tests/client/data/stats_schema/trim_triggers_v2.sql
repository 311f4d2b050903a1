-- The trim triggers every statistics database made before schema version 3 holds, as
-- shared/schema.sql of those versions wrote them.

CREATE TRIGGER Clubs_Trim AFTER INSERT ON Clubs
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.ClubName <> rtrim(NEW.ClubName)
  OR NEW.Truncated <> rtrim(NEW.Truncated)
BEGIN
    UPDATE Clubs SET Club = rtrim(Club), ClubName = rtrim(ClubName), Truncated = rtrim(Truncated)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Clubs_TrimUpdate AFTER UPDATE OF Club, ClubName, Truncated ON Clubs
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.ClubName <> rtrim(NEW.ClubName)
  OR NEW.Truncated <> rtrim(NEW.Truncated)
BEGIN
    UPDATE Clubs SET Club = rtrim(Club), ClubName = rtrim(ClubName), Truncated = rtrim(Truncated)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER Managers_Trim AFTER INSERT ON Managers
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.Manager <> rtrim(NEW.Manager)
BEGIN
    UPDATE Managers SET Club = rtrim(Club), Manager = rtrim(Manager) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Managers_TrimUpdate AFTER UPDATE OF Club, Manager ON Managers
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.Manager <> rtrim(NEW.Manager)
BEGIN
    UPDATE Managers SET Club = rtrim(Club), Manager = rtrim(Manager) WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER Coaching_Trim AFTER INSERT ON Coaching
WHEN NEW.TruncatedName <> rtrim(NEW.TruncatedName) OR NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Coaching SET TruncatedName = rtrim(TruncatedName), Club = rtrim(Club)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Coaching_TrimUpdate AFTER UPDATE OF TruncatedName, Club ON Coaching
WHEN NEW.TruncatedName <> rtrim(NEW.TruncatedName) OR NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Coaching SET TruncatedName = rtrim(TruncatedName), Club = rtrim(Club)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER Tables_Trim AFTER INSERT ON Tables
WHEN NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Tables SET Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Tables_TrimUpdate AFTER UPDATE OF Club ON Tables
WHEN NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Tables SET Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER Trades_Trim AFTER INSERT ON Trades
WHEN NEW.TruncPlayer <> rtrim(NEW.TruncPlayer) OR NEW.FromClub <> rtrim(NEW.FromClub)
  OR NEW.ToClub <> rtrim(NEW.ToClub)
BEGIN
    UPDATE Trades SET TruncPlayer = rtrim(TruncPlayer), FromClub = rtrim(FromClub),
        ToClub = rtrim(ToClub)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Trades_TrimUpdate AFTER UPDATE OF TruncPlayer, FromClub, ToClub ON Trades
WHEN NEW.TruncPlayer <> rtrim(NEW.TruncPlayer) OR NEW.FromClub <> rtrim(NEW.FromClub)
  OR NEW.ToClub <> rtrim(NEW.ToClub)
BEGIN
    UPDATE Trades SET TruncPlayer = rtrim(TruncPlayer), FromClub = rtrim(FromClub),
        ToClub = rtrim(ToClub)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER Skills_Trim AFTER INSERT ON Skills
WHEN NEW.PlayerName <> rtrim(NEW.PlayerName) OR NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Skills SET PlayerName = rtrim(PlayerName), Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER Skills_TrimUpdate AFTER UPDATE OF PlayerName, Club ON Skills
WHEN NEW.PlayerName <> rtrim(NEW.PlayerName) OR NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE Skills SET PlayerName = rtrim(PlayerName), Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER MatchMain_Trim AFTER INSERT ON MatchMain
WHEN NEW.HomeSide <> rtrim(NEW.HomeSide) OR NEW.AwaySide <> rtrim(NEW.AwaySide)
BEGIN
    UPDATE MatchMain SET HomeSide = rtrim(HomeSide), AwaySide = rtrim(AwaySide)
    WHERE MatchCode = NEW.MatchCode;
END;
CREATE TRIGGER MatchMain_TrimUpdate AFTER UPDATE OF HomeSide, AwaySide ON MatchMain
WHEN NEW.HomeSide <> rtrim(NEW.HomeSide) OR NEW.AwaySide <> rtrim(NEW.AwaySide)
BEGIN
    UPDATE MatchMain SET HomeSide = rtrim(HomeSide), AwaySide = rtrim(AwaySide)
    WHERE MatchCode = NEW.MatchCode;
END;

CREATE TRIGGER MatchTeam_Trim AFTER INSERT ON MatchTeam
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.Venue <> rtrim(NEW.Venue)
BEGIN
    UPDATE MatchTeam SET Club = rtrim(Club), Venue = rtrim(Venue) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER MatchTeam_TrimUpdate AFTER UPDATE OF Club, Venue ON MatchTeam
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.Venue <> rtrim(NEW.Venue)
BEGIN
    UPDATE MatchTeam SET Club = rtrim(Club), Venue = rtrim(Venue) WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER MatchPlayer_Trim AFTER INSERT ON MatchPlayer
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.PlayerName <> rtrim(NEW.PlayerName)
BEGIN
    UPDATE MatchPlayer SET Club = rtrim(Club), PlayerName = rtrim(PlayerName)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER MatchPlayer_TrimUpdate AFTER UPDATE OF Club, PlayerName ON MatchPlayer
WHEN NEW.Club <> rtrim(NEW.Club) OR NEW.PlayerName <> rtrim(NEW.PlayerName)
BEGIN
    UPDATE MatchPlayer SET Club = rtrim(Club), PlayerName = rtrim(PlayerName)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER MatchGoal_Trim AFTER INSERT ON MatchGoal
WHEN NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE MatchGoal SET Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER MatchGoal_TrimUpdate AFTER UPDATE OF Club ON MatchGoal
WHEN NEW.Club <> rtrim(NEW.Club)
BEGIN
    UPDATE MatchGoal SET Club = rtrim(Club) WHERE rowid = NEW.rowid;
END;
