#!/usr/bin/env python3
"""Writes the statistics pack fixtures of tests/viewer/data/packs/ from the pack's layout alone.

Nothing here uses the viewer: records of 35 bytes in the table part, of 5000 bytes in the summary
part, which starts at record ((N + 1) * 35) // 5000 + 3 after the marker at record N; each value
is its length in characters, ":", then zlib's compress() of its bytes, padded with spaces. The
files are committed; run this only to change a fixture on purpose, then read the diff.

    python3 tests/viewer/data/make_pack_files.py
"""

import os
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def put(name, data):
    path = os.path.join(HERE, "packs", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def compressed(text, encoding="cp1252"):
    plain = text.encode(encoding)
    return str(len(text)).encode("ascii") + b":" + zlib.compress(plain)


def record(data, length=35):
    assert len(data) <= length, data
    return data + b" " * (length - len(data))


def table_part(blocks, encoding="cp1252"):
    """blocks: list of (table name, list of value texts); the texts written in `encoding`."""
    out = b""
    for name, values in blocks:
        out += record(name.encode("ascii"))
        for value in values:
            out += record(compressed(value, encoding))
    out += record(b"Summary")
    return out


def with_summaries(table, summaries):
    """summaries: list of (match code, stored summary text)."""
    marker = len(table) // 35
    first = ((marker + 1) * 35) // 5000 + 3
    out = table + b"\0" * ((first - 1) * 5000 - len(table))
    for code, text in summaries:
        code_text = ("0000000000" + str(code))[-10:].encode("ascii")
        out += record(code_text + compressed(text), 5000)
    return out


# No table had a row: the marker alone.
put("empty.tvp", table_part([]))

# Two clubs, one coaching row, and two summaries (the second one empty).
CLUBS_AND_SUMMARIES = table_part([
    ("Clubs", ["ASH", "Ash Vale", "Ash Vale", "BRK", "Brook Town", "Brook Town"]),
    ("Coaching", ["02/08/2025", "Abel Fairweathe", "ASH", "3", "2", "1"]),
])
put("clubs_and_summaries.tvp", with_summaries(CLUBS_AND_SUMMARIES, [
    (1234, "17:a stored summary"),
    (56, ""),
]))

# Three matches and a summary of each; no other table. Cut after its marker, it is a pack whose
# summary query found nothing.
put("matches_and_summaries.tvp", with_summaries(table_part([
    ("MatchMain", ["1", "02/08/2025", "0", "2", "51", "ASH", "BRK",
                   "7", "09/08/2025", "0", "2", "51", "ASH", "BRK",
                   "8", "16/08/2025", "0", "2", "51", "BRK", "ASH"]),
]), [
    (1, "6:first"),
    (7, "7:seventh"),
    (8, "6:eighth"),
]))

# A 24-character text without repeats fills its record; the empty text; a one-letter text.
put("fits_exactly.tvp", table_part([("Clubs", ["ABCDEFGHIJKLMNOPQRSTUVWX", "", "Z"])]))

# The same with its last record cut short: the partial record is not read, so no marker.
put("cut_short.tvp", table_part([("Clubs", ["ABCDEFGHIJKLMNOPQRSTUVWX", "", "Z"])])[:-5])

# A value record whose compressed text is broken (a byte of its stream changed), then a name
# that is no table, values before any table name, and the marker in another case.
broken = bytearray(record(compressed("Ash Vale")))
broken[6] ^= 0x55
put("broken.tvp",
    record(compressed("stray")) + record(b"Clubs") + bytes(broken) + record(b"Players") +
    record(b"summary") + record(b"  Summary  "))

# Dates as other systems write them, day first with one or two digits, and year-month-day; no
# summary row, and the unread bytes up to where the first summary record would start written
# as zero bytes, so the file ends at that record.
put("dates_written_otherwise.tvp", with_summaries(table_part([
    ("MatchMain", ["7", "15/5/2026", "0", "2", "51", "ASH", "BRK",
                   "8", "05/05/2026", "0", "2", "51", "BRK", "ASH",
                   "9", "2026-05-15", "0", "2", "51", "CRS", "ASH"]),
    ("Trades", ["1/2/2026", "Cal Trader", "BRK", "ASH", "2", "1500", "0", "1"]),
]), []))

# Names of a Central European game (character set 238), written in its code page, windows-1250:
# two clubs and two players whose names differ only in the letters of that page beyond ASCII,
# and a manager. Every date has a day over 12, so that its order is plain.
LODZ = "Harbour \u0141\u00f3d\u017a"
LECKI = "Iwan \u0141\u0119cki"


def skills(name, club):
    return [name, "15/8/2025", club, "6", "24", "10"] + ["0"] * 9 + ["3"]


put("names_central_european.tvp", table_part([
    ("Clubs", ["HLO", LODZ, LODZ, "HLZ", "Harbour Lodz", "Harbour Lodz"]),
    ("Managers", ["HLO", "Zdzis\u0142aw \u017b\u00f3\u0142w", "14/8/2025"]),
    ("Skills", skills(LECKI, "HLO") + skills("Iwan Lecki", "HLZ")),
], encoding="cp1250"))

# Dates as a system that writes its short date month first writes them: one of them with a day
# over 12 (8/15/2026), which tells the order of the others (5/8/2026 is 8 May).
put("dates_month_first.tvp", table_part([
    ("MatchMain", ["7", "5/8/2026", "0", "2", "51", "ASH", "BRK",
                   "8", "8/15/2026", "0", "2", "51", "BRK", "ASH"]),
    ("Trades", ["12/1/2025", "Cal Trader", "BRK", "ASH", "2", "1500", "0", "1"]),
]))

# A player pack as another manager's viewer writes it for Abel Fairweather of Ash Vale: no
# Clubs, Managers, Tables or Trades block, only the rows of his two matches (his team-mate's and
# his opponent's included), his coaching and skills rows and the matches' summaries. A day over
# 12 in every date tells their order.


def match_player(code, club, name, number, perf):
    row = ["0"] * 24
    row[0], row[1], row[2], row[3], row[4], row[5], row[6] = (
        code, club, name, "6", number, "12", perf)
    return row


def match_team(code, club, venue, score):
    row = ["0"] * 26
    row[0], row[1], row[2], row[3], row[4], row[10], row[11], row[19] = (
        code, club, venue, "12", "12", "2", "2", score)
    return row


put("player_pack.tvp", with_summaries(table_part([
    ("Coaching", ["16/08/2025", "Abel Fairweathe", "ASH", "1", "1", "1"]),
    ("MatchGoal", ["21", "ASH", "34", "1", "7", "8", "1",
                   "22", "BRK", "70", "1", "9", "0", "1"]),
    ("MatchMain", ["21", "16/08/2025", "14320", "2", "51", "ASH", "BRK",
                   "22", "23/08/2025", "9870", "2", "52", "BRK", "ASH"]),
    ("MatchPlayer", match_player("21", "ASH", "Abel Fairweather", "7", "7")
                    + match_player("21", "ASH", "Cal Tanner", "8", "6")
                    + match_player("21", "BRK", "Ben Okafor", "9", "5")
                    + match_player("22", "BRK", "Ben Okafor", "9", "8")
                    + match_player("22", "ASH", "Abel Fairweather", "7", "6")),
    ("MatchTeam", match_team("21", "ASH", "H", "1") + match_team("21", "BRK", "A", "0")
                  + match_team("22", "BRK", "H", "1") + match_team("22", "ASH", "A", "0")),
    ("Skills", skills("Abel Fairweather", "ASH")),
]), [
    (21, "6:first"),
    (22, "7:second"),
]))

# A club pack of a club that has played a handful of matches: its Clubs block, its one match and
# its league table, far short of the club list's 51 matches.
put("club_few_matches.tvp", table_part([
    ("Clubs", ["ASH", "Ash Vale", "Ash Vale", "BRK", "Brook Town", "Brook Town"]),
    ("MatchMain", ["21", "16/08/2025", "14320", "2", "51", "ASH", "BRK"]),
    ("MatchPlayer", match_player("21", "ASH", "Abel Fairweather", "7", "7")),
    ("MatchTeam", match_team("21", "ASH", "H", "1") + match_team("21", "BRK", "A", "0")),
    ("Tables", ["16/08/2025", "1", "1", "ASH", "1", "1", "3",
                "16/08/2025", "1", "2", "BRK", "1", "-1", "0"]),
]))
