#!/usr/bin/env python3
"""Writes the byte fixtures of tests/client/data/<format>/ from the files' layouts alone.

Nothing here uses the client: every byte is worked out from the layout rules written below, so
that the tests compare the client's readers and writers with an independent account of each file.
The files are committed; run this only to change a fixture on purpose, then read the diff.

    python3 tests/client/data/make_format_files.py
"""

import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def put(relative, data):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def crlf(lines, encoding="cp1252"):
    return b"".join(line.encode(encoding) + b"\r\n" for line in lines)


def junk(seed, size):
    rng = random.Random(seed)
    return bytes(rng.randrange(256) for _ in range(size))


# --- game.ini -------------------------------------------------------------------------------
# One 436-byte record of fixed-width fields; each non-blank byte is stored raised by 23 plus its
# 1-based position in its field, modulo 256; blanks stay blanks.

def scramble(text, width, encoding):
    plain = text.encode(encoding)
    assert len(plain) <= width, text
    plain = plain.ljust(width, b" ")
    stored = bytearray()
    for p, b in enumerate(plain, start=1):
        if b == 0x20:
            stored.append(b)
        else:
            s = (b + 23 + p) % 256
            assert s != 0x20, "a stored blank would read back as a blank: %r" % text
            stored.append(s)
    return bytes(stored)


GAME = {
    "name": "  Liga \u0141\u00f3dzka  Valmora",  # leading blanks and two blanks inside
    "charset": "238",  # Central European: windows-1250
    "currency": "\u20ac",
    "short": "LODZKA VL",
    "email": "terminarze-wyniki@liga.lodzka.valmora.pl",
    "leagues": ["Ekstraklasa", "I Liga", "II Liga Wsch\u00f3d", "III Liga \u015al\u0105sk",
                "Puchar Polski", "", "", "", "Okr\u0119gowa Liga \u0141\u00f3d\u017a-P\u00f3\u0142noc (II)"],
    "shorts": ["EKSTRA", "LIGA1", "LIGA2", "LIGA3", "PUCHAR", "", "", "", "OKR\u0118GOWA"],
}


def game_ini(game, charset_text=None):
    enc = "cp1250"
    record = scramble(game["name"], 40, enc)
    record += scramble(charset_text if charset_text is not None else game["charset"], 3, enc)
    record += scramble(game["currency"], 1, enc)
    record += scramble(game["short"], 10, enc)
    record += scramble(game["email"], 40, enc)
    for name in game["leagues"]:
        record += scramble(name, 30, enc)
    for name in game["shorts"]:
        record += scramble(name, 8, enc)
    assert len(record) == 436
    return record


assert len(GAME["email"]) == 40 and len(GAME["leagues"][8]) == 30 and len(GAME["shorts"][8]) == 8
good = game_ini(GAME)
put("game_ini/game.ini", good)
put("game_ini/game_short.ini", good[:300])
put("game_ini/game_empty.ini", b"")
put("game_ini/game_trailing.ini", good + b"\r\n" + junk(1, 40))
put("game_ini/game_charset_letters.ini", game_ini(GAME, charset_text="x9!"))
# Garbage everywhere but in the charset field, which holds the scrambled "  7" (no such code
# page: the western one).
garbage = bytearray(junk(2, 436))
garbage[40:43] = scramble("  7", 3, "cp1250")
put("game_ini/game_garbage.ini", bytes(garbage))

# --- the orderform ---------------------------------------------------------------------------
# Key and value lines, CR LF after each, windows-1252. Numbers in print form: a blank or a minus
# sign, the digits, a blank. The club: Ash Vale of the demo game with every order given, as the
# test fixture giveEveryOrder gives them.

AVAILABLE = ["Tom Harker", "Ben Oduya", "Lewis Crane", "Marco Vitti", "Sam Pryor", "Owen Lisle",
             "Z\u00e9 Ribeiro", "Karl Jensen", "Peter Quist", "Jan S\u00f8rlie", "Ade Bakare",
             "Rui Falc\u00e3o", "Iwan Pugh"]
FIXTURE_KEYS = [
    "Tactics:", "Captain:", "Penalties:", "Corners:", "FreeKicks:", "Corners Aiming:",
    "Defence:", "Midfield:", "Attack:", "DefAgg:", "MidAgg:", "AttAgg:", "Revolver:", "Snappy:",
    "Pace:", "PassLength:", "PassHeight:", "Time To Change One:",
    "Time To Change One Formation If Losing:", "Time To Change One Formation If Drawing:",
    "Time To Change One Formation If Winning:", "Time To Change One Tactic If Losing:",
    "Time To Change One Tactic If Drawing:", "Time To Change One Tactic If Winning:",
    "Time To Change Two:", "Time To Change Two Formation If Losing:",
    "Time To Change Two Formation If Drawing:", "Time To Change Two Formation If Winning:",
    "Time To Change Two Tactic If Losing:", "Time To Change Two Tactic If Drawing:",
    "Time To Change Two Tactic If Winning:", "Time For Substitution One:",
    "What To Do If Losing:", "What To Do If Drawing:", "What To Do If Winning:",
    "Time For Substitution Two:", "What To Do If Losing2:", "What To Do If Drawing2:",
    "What To Do If Winning2:",
]
assert len(FIXTURE_KEYS) == 39
COMPETITIONS = ["Premier Division", "League Cup", "Charity Shield"]


def pf(n):
    return ("-%d " % -n) if n < 0 else (" %d " % n)


def area(x, y):
    # Rows E (top, y 600) down to A (y 4920), columns 1 (x 600) to 5 (x 7800).
    return chr(ord("E") - (y - 600) // 1080) + str((x - 600) // 1800 + 1)


def orderform_lines():
    lines = ["League Number", "Premier Division  ", "Betting:", "Bet 500 on a home win",
             "Facility:", "Action facility increase", "Capacity:", "Increase capacity by 1000",
             "Departments:", "Upgrade the physio"]
    seed = 1
    for number, competition in enumerate(COMPETITIONS, start=1):
        values = {}
        for key in FIXTURE_KEYS:
            values[key] = (seed * 7) % 23
            seed += 1
        values["Time To Change One Tactic If Drawing:"] = 0
        values["Time To Change Two Tactic If Winning:"] = 23
        values.update({"What To Do If Losing:": 1111, "What To Do If Drawing:": 0,
                       "What To Do If Winning:": 21111, "What To Do If Losing2:": 3112,
                       "What To Do If Drawing2:": 4113, "What To Do If Winning2:": 11110})
        lines += ["Match Number:", pf(number), "Club Name:", "Ash Vale ", "Password:", "",
                  "Fixture - %s:" % competition]
        for k in range(1, 14):
            area1 = area2 = ""
            if 2 <= k <= 11:  # the keeper and the substitutes have no area
                area1 = area(600 + 1800 * ((k + seed) % 5), 600 + 1080 * ((k * 3) % 5))
                if k % 3 == 0:
                    area2 = area(600 + 1800 * (k % 5), 600 + 1080 * ((k + 1) % 5))
            lines += ["Player:", AVAILABLE[(k + seed) % 13], "Field Area 1:", area1,
                      "Field Area 2:", area2]
        for key in FIXTURE_KEYS:
            value = values[key]
            if key == "Tactics:":
                value += 1  # the file counts the tactics from 1
            elif " Tactic If " in key and value == 1:
                value = 0
            lines += [key, pf(value)]
        seed += 1
    for c in range(8):
        lines += ["Coach Player:", AVAILABLE[c], "CoachSkill:", pf(c + 1)]
    for name, points in [("Lewis Crane", 2), ("Dale Whitcombe", 3), ("Karl Jensen", 1)]:
        lines += ["PhysioName:", name, "PhysioPts:", pf(points)]
    lines += ["OneToOnePlayer:", "Sam Pryor", "One to One Instruction:", pf(4)]
    for player, club, aggression in [("Gary Fenwick", "Kingsmoor Rovers", "Aggressive"),
                                     ("Tariq Malik", "Kingsmoor Rovers", "Non Aggressive"),
                                     ("", "", ""), ("A. N. Other", "Eastbrook", "Aggressive")]:
        lines += ["PlayerScout:", player, "ClubScout:", club, "ScoutAgg:", aggression]
    # kind, player, club, fee, incentive, contract
    for kind, player, club, fee, incentive, contract in [
            (1, "Gary Fenwick", "Kingsmoor Rovers", 1500000, 5000, 24),
            (4, "Sam Pryor", "", 250000, 0, 0), (3, "Karl Jensen", "", 0, 1200, 36),
            (6, "Colm Deasy", "Eastbrook", 90000, 0, 0),
            (7, "Rob Astley", "Kingsmoor Rovers", 0, 0, 6), (0, "", "", 0, 0, 0)]:
        lines += ["PlayerMove:", pf(kind), "PlayerMovement:", player, "PlayerClubMovement:", club,
                  "PlayerFeeMovement:", pf(fee), "PlayerIncentiveMovement:", pf(incentive),
                  "PlayerContractsMovement:", pf(contract)]
    lines += ["Messages:", "Good luck to all, see you at the Moor", "Private:", "Kingsmoor Rovers",
              "Private Messages:", "Fancy a friendly?  "]
    assert len(lines) == 160 + 163 * 3
    return lines


def nth(lines, key, n):
    at = -1
    for _ in range(n):
        at = lines.index(key, at + 1)
    return at


ORDERS = orderform_lines()
put("orderform/ASHV.txt", crlf(ORDERS))
put("orderform/ASHV_lf.txt", b"".join(l.encode("cp1252") + b"\n" for l in ORDERS))
put("orderform/ASHV_empty.txt", b"")

# Cut in the middle of the fifth player's name of the second team sheet, without a line end.
second = nth(ORDERS, "Match Number:", 2)
name_line = second + 7 + 6 * 4 + 1
assert ORDERS[name_line - 1] == "Player:"
put("orderform/ASHV_truncated.txt",
    crlf(ORDERS[:name_line]) + ORDERS[name_line][:4].encode("cp1252"))

# Junk lines before the first fixture and in place of its captain.
damaged = [l.encode("cp1252") for l in ORDERS]
damaged[nth(ORDERS, "Captain:", 1) + 1] = b"\x00\xff\x81\rjunk"
first = nth(ORDERS, "Match Number:", 1)
damaged[first:first] = [b"\x8d\x00\xfe#NULL#\x07", b"Team Talk:", b"\xa0Rousing\xa0", b"\x1a"]
put("orderform/ASHV_garbage.txt", b"".join(l + b"\r\n" for l in damaged))

# Numbers too big for their fields: 16 bits for the fixture's and the one-to-one's, 32 for a fee.
overflow = list(ORDERS)
overflow[nth(ORDERS, "Captain:", 1) + 1] = " 99999 "
overflow[nth(ORDERS, "PlayerFeeMovement:", 1) + 1] = " 3000000000 "
overflow[nth(ORDERS, "One to One Instruction:", 1) + 1] = " 40000 "
overflow[nth(ORDERS, "Match Number:", 3) + 1] = " 70000 "
put("orderform/ASHV_overflow.txt", crlf(overflow))

# The first team sheet without the third slot's first area, and the file without its last value.
missing = list(ORDERS)
area_line = first + 7 + 6 * 2 + 3
assert missing[area_line - 1] == "Field Area 1:"
del missing[area_line]
assert missing[-1] == "Fancy a friendly?  "
del missing[-1]
put("orderform/ASHV_missing_lines.txt", crlf(missing))

# Every key line with blanks after it, as a hand edit or an editor that pads lines leaves it: the
# keys are still read, the values as they stand.
KEYS = set(["League Number", "Betting:", "Facility:", "Capacity:", "Departments:",
            "Match Number:", "Club Name:", "Password:", "Player:", "Field Area 1:",
            "Field Area 2:", "Coach Player:", "CoachSkill:", "PhysioName:", "PhysioPts:",
            "OneToOnePlayer:", "One to One Instruction:", "PlayerScout:", "ClubScout:",
            "ScoutAgg:", "PlayerMove:", "PlayerMovement:", "PlayerClubMovement:",
            "PlayerFeeMovement:", "PlayerIncentiveMovement:", "PlayerContractsMovement:",
            "Messages:", "Private:", "Private Messages:"] + FIXTURE_KEYS)
padded = []
expect_key = True  # key and value lines alternate, but for the line "Fixture - ...:"
for line in ORDERS:
    if expect_key and line.startswith("Fixture - "):
        padded.append(line)
        continue
    if expect_key:
        assert line in KEYS, line
        line += ["  ", " ", "\t", " \t "][len(padded) % 4]
    padded.append(line)
    expect_key = not expect_key
put("orderform/ASHV_padded_keys.txt", crlf(padded))

# --- valmora.ini -----------------------------------------------------------------------------
# 49 lines, no keys, CR LF, windows-1252; numbers in print form, texts as they are. Line 50, the
# mark, tells a file whose paths into the game folder are written relative to it; an earlier
# version's file has none, and is saved back with it.

PICS = "/home/zo\u00eb/pictures/"
PREFS = [" 2 ", PICS + "main menu.bmp", " 1 ", PICS + "squad.bmp", " 2 ", PICS + "fixtures.png",
         " 1 ", PICS + "pitch.bmp", " 2 ", PICS + "scout.bmp", " 1 ", PICS + "last week.bmp",
         " 2 ", PICS + "news.bmp", " 1 ", PICS + "preferences.bmp",
         " 3 ", " 2 ", " 0 ",  # 17-19 injury threshold, reports off, check on save
         "/home/zo\u00eb/valmora/zips/ASHV.zip", "/home/zo\u00eb/valmora/zips/weekly.zip",
         " 0 ", " 0 ", "/usr/local/bin/kickscope", "14/03/2026 Week 12", " 1 ",  # 20-26
         " 0 ", " 1 ", " 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 0 ", " 1 ",  # 27-35
         "Kingsmoor Rovers", "No Club Selected", "Harbour City", "Eastbrook",
         "No Club Selected",  # 36-40
         " 0 ", " 1 ", " 0 ", " 1 ",  # 41-44
         "/home/zo\u00eb/valmora/SCOUT.TXT", "/home/zo\u00eb/valmora/main.mdb", " 0 ", " 2 ",
         PICS + "auto turn.bmp"]
assert len(PREFS) == 49
MARK = "relative paths"
put("valmora_ini/valmora.ini", crlf(PREFS + [MARK]))
# Line 51: the week the load that recorded the turn of line 25 read from the sheets' turn line.
# Line 52: the turn it was read with, as line 25 holds it; the week counts only beside that turn.
TURN_OF = "of 14/03/2026 Week 12"
# The release that first kept the week wrote no line 52: its week counts where line 25 reads as
# it (the date, and the number where both carry one), and is saved back with its turn.
put("valmora_ini/valmora_week.ini", crlf(PREFS + [MARK, "week 2026-03-14"]))
put("valmora_ini/valmora_week_saved.ini", crlf(PREFS + [MARK, "week 2026-03-14", TURN_OF]))
put("valmora_ini/valmora_week_numbered.ini", crlf(PREFS + [MARK, "week 2026-03-14 turn 12"]))
put("valmora_ini/valmora_week_numbered_saved.ini",
    crlf(PREFS + [MARK, "week 2026-03-14 turn 12", TURN_OF]))
# ... and not where line 25 names another week (an edit of line 25): saved back without it.
put("valmora_ini/valmora_week_none.ini", crlf(PREFS + [MARK, "week none"]))
put("valmora_ini/valmora_week_stale.ini", crlf(PREFS + [MARK, "week 2026-03-07 turn 11"]))
# With its turn: taken as it stands beside line 25's turn, saved back as it is.
put("valmora_ini/valmora_week_of.ini", crlf(PREFS + [MARK, "week 2026-03-14 turn 12", TURN_OF]))
put("valmora_ini/valmora_week_none_of.ini", crlf(PREFS + [MARK, "week none", TURN_OF]))
# Beside another turn than line 25's (line 25 edited since): no week kept.
put("valmora_ini/valmora_week_of_other_turn.ini",
    crlf(PREFS + [MARK, "week 2026-03-14 turn 12", "of 14/03/2026 Week 11"]))
# A week line that does not read is no week kept: saved back without it (as valmora.ini).
put("valmora_ini/valmora_week_unread.ini", crlf(PREFS + [MARK, "week 14/03/2026"]))

# Thirty lines, the last without its line end; saved back with the rest at their defaults.
put("valmora_ini/valmora_short.ini", crlf(PREFS[:30])[:-2])
put("valmora_ini/valmora_short_saved.ini", crlf(
    PREFS[:30] + [" 1 "] * 5 + ["No Club Selected"] * 5 + [" 1 "] * 3 +
    [" 0 ", "SCOUT.TXT", "main.mdb", " 1 ", " 0 ", "", MARK]))

damaged = [l.encode("cp1252") for l in PREFS]
saved = list(damaged)
for line, stored, back in [
        (1, b"\x00\xff", b" 0 "),  # no number: 0
        (2, b"\x01\xe9 kept \x7f", b"\x01\xe9 kept \x7f"),  # a text keeps every byte
        (3, b" 7 ", b" 0 "),  # no such background mode: the default
        (17, b"99999999999999999999", b" 10 "),  # no number that fits: 0, below the range
        (19, b" 70000 ", b" 1 "),  # past the range: the default
        (22, b"99999999999999999999", b" 0 "),  # no number that fits: 0, in the range
        (23, b"-1 ", b" 1 "),
        (26, b" 2.5 ", b" 0 "),  # 2 once rounded, past the range
        (42, b"", b" 0 ")]:
    damaged[line - 1] = stored
    saved[line - 1] = back
put("valmora_ini/valmora_damaged.ini", b"".join(l + b"\r\n" for l in damaged))
put("valmora_ini/valmora_damaged_saved.ini", b"".join(l + b"\r\n" for l in saved + [MARK.encode()]))

# --- adm.vlm ---------------------------------------------------------------------------------
# 3524-byte records: a 16-bit kind, 38 texts of 80 windows-1252 characters padded with blanks,
# and a 16-bit option after the 22nd text; little-endian. Record n belongs to club n - 1.

ADMIN_TEXTS = (["SSR_Pos", "SSR_Int", "SSR_Sign"] + ["SSR_Skill_%d" % i for i in range(6)] +
               ["SSR_Min_%d" % i for i in range(6)] + ["SSR_Max_%d" % i for i in range(6)] +
               ["SCM_Team"])
ADMIN_TEXTS_AFTER = (["SSS_Best", "SSS_Score", "SSS_Player", "TR_Team", "TR_Player",
                      "SP_Player", "SP_Points", "LPO_Player", "LPO_Club", "LPO_Weeks",
                      "FTD_Dept", "FSC_Player", "FSC_Increase"] +
                     ["FSC_Decrease_%d" % i for i in range(3)] +
                     ["FPC_Player", "FPC_To", "DS_Swap", "CP_Position", "CP_Name", "CP_Nation"])


def text_field(value, width):
    data = value.encode("cp1252")[:width]
    return data.ljust(width, b" ")


def admin_record(kind, option, texts):
    data = struct.pack("<h", kind)
    data += b"".join(text_field(texts.get(n, ""), 80) for n in ADMIN_TEXTS)
    data += struct.pack("<h", option)
    data += b"".join(text_field(texts.get(n, ""), 80) for n in ADMIN_TEXTS_AFTER)
    assert len(data) == 3524
    return data


# Every field tells its own name, so that a field read from the wrong place shows.
FULL_ENTRY = {n: "%s of Kingsmoor Rovers" % n for n in ADMIN_TEXTS + ADMIN_TEXTS_AFTER}
FULL_ENTRY["SSR_Pos"] = "MIDC"
FULL_ENTRY["FSC_Player"] = "(MIDC) Z\u00e9 Ribeiro"
FULL_ENTRY["FSC_Increase"] = "Increase Passing to 8   "  # blanks of its own at the end
FULL_ENTRY["DS_Swap"] = "Increase Physio to 7, Decrease Goalkeeper Coach to 2 " + "x" * 27
assert len(FULL_ENTRY["DS_Swap"]) == 80
CREATED = {"CP_Position": "Central Striker", "CP_Name": "  <b>Z\u00e9</b> Ash",
           "CP_Nation": "C\u00f4te d'Ivoire"}
never = bytes(3524)
full = admin_record(7, 1, FULL_ENTRY)
created = admin_record(10, 0, CREATED)
put("adm_vlm/adm.vlm", never + full + created)
put("adm_vlm/adm_short.vlm", never + full[:1000])
# Garbage records whose two numbers are the largest and the smallest 16-bit values.
garbage = bytearray(junk(3, 2 * 3524))
for at in (0, 3524):
    garbage[at:at + 2] = struct.pack("<h", 32767)
    garbage[at + 1762:at + 1764] = struct.pack("<h", -32768)
put("adm_vlm/adm_garbage.vlm", bytes(garbage))

# What the administration screen writes, worked out from the record it held before: the chosen
# kind and that kind's texts change, every other byte stays.

def admin_offset(name):
    if name in ADMIN_TEXTS:
        return 2 + 80 * ADMIN_TEXTS.index(name)
    return 1764 + 80 * ADMIN_TEXTS_AFTER.index(name)


def admin_saved(record, kind, texts):
    data = bytearray(record)
    data[0:2] = struct.pack("<h", kind)
    for name, value in texts.items():
        at = admin_offset(name)
        data[at:at + 80] = text_field(value, 80)
    return bytes(data)


# Ash Vale's stored skill change replaced by special physio for its injured right back.
put("adm_vlm/adm_skill_change.vlm", full)
put("adm_vlm/adm_physio_saved.vlm",
    admin_saved(full, 4, {"SP_Player": "Dale Whitcombe (DEFR)", "SP_Points": "2"}))
# A fresh week: Ash Vale's untouched scout report stored on the switch to Kingsmoor Rovers, whose
# record was never written (zeros) when it was read, then its position change.
untouched_report = {"SSR_Pos": "Goalkeeper", "SSR_Int": "Any", "SSR_Sign": "Any"}
for i in range(6):
    untouched_report["SSR_Skill_%d" % i] = "None"
    untouched_report["SSR_Min_%d" % i] = "Any"
    untouched_report["SSR_Max_%d" % i] = "Any"
put("adm_vlm/adm_switch_saved.vlm",
    admin_record(0, 0, untouched_report) +
    admin_saved(never, 8, {"FPC_Player": "Mick Doyle (DEFL)", "FPC_To": "MIDC"}))

# --- the coaching history <code>HST.TXT ------------------------------------------------------
# 47-byte records: date 8, player 30, position 4, result 1, skill 2 (texts padded with blanks),
# the new value as 16 bits little-endian.

COACHING = [("20260606", "Tom Harker", "AGKP", "Y", "PA", 7),
            ("20260606", "Z\u00e9 Ribeiro", "DEFC", "N", "TA", 0),
            ("20260613", "Lewis Crane", "MIDL", "P", "ST", 0),
            ("20260613", "Z\u00e9 Ribeiro", "DEFC", "Y", "TA", 12),
            ("20260613", "Bartholomew Featherstonehaugh-Smythe", "STRC", "Y", "FL", 300)]


def coaching_record(date, player, position, result, skill, value):
    data = (text_field(date, 8) + text_field(player, 30) + text_field(position, 4) +
            text_field(result, 1) + text_field(skill, 2) + struct.pack("<h", value))
    assert len(data) == 47
    return data


history = b"".join(coaching_record(*r) for r in COACHING)
put("coaching_history/ASHVHST.TXT", history)
put("coaching_history/ASHVHST_partial.TXT", history + coaching_record(*COACHING[0])[:20])
put("coaching_history/ASHVHST_garbage.TXT", junk(4, 3 * 47 + 10))

# The auto turn's coaching club: tackling of its defender reached (his name stored with a blank
# in front), a "P" for a skill no coach teaches and one for a player who has left, a success
# that marks nothing; the partial copy cuts the defender's record short.
AUTO_COACHING = [("20260606", "Vic Stone", "DEFC", "Y", "DE", 9),
                 ("20260613", " Vic Stone", "DEFC", "P", "TA", 0),
                 ("20260613", "Vic Stone", "DEFC", "P", "FL", 0),
                 ("20260613", "Long Gone", "DEFC", "P", "DE", 0)]
put("coaching_history/COCHHST.TXT", b"".join(coaching_record(*r) for r in AUTO_COACHING))
put("coaching_history/COCHHST_partial.TXT",
    coaching_record(*AUTO_COACHING[0]) + coaching_record(*AUTO_COACHING[1])[:46])

# The results window's order: records stored out of order (position, then player, then skill,
# then date), a result character that is none of Y, N and P; the partial copy adds the first 30
# bytes of a record that would come first, more than half a record.
UNSORTED_COACHING = [("20261125", "Ann Lee", "MIDC", "Y", "PA", 14),
                     ("20260606", "Ann Lee", "MIDC", "N", "PA", 0),
                     ("20260613", "Bob Kerr", "DEFR", "P", "ST", 0),
                     ("20260613", "Ann Lee", "MIDC", "Y", "CO", 9),
                     ("20260620", "Cy Dunn", "AGKP", "X", "TA", 5),
                     ("20260620", "Zed Ames", "DEFC", "Y", "DE", 8),
                     ("20260620", "Abe Dunn", "DEFC", "Y", "DE", 11)]
unsorted = b"".join(coaching_record(*r) for r in UNSORTED_COACHING)
put("coaching_history/SORTHST.TXT", unsorted)
put("coaching_history/SORTHST_partial.TXT",
    unsorted + coaching_record("20260101", "Aaron Abbot", "AGKP", "Y", "PA", 3)[:30])

# --- the scout history SCOUT.TXT -------------------------------------------------------------
# 109-byte records: date 8, name 30, position 4, club 20 (texts padded with blanks), eleven
# skills, TS, TL, goals, age, potential, performance and signing figure as 16 bits, the value as
# a little-endian double, then international, retiring and flinging, one character each.

SCOUTS = [("20260606", "Gary Fenwick", "MIDC", " Kingsmoor Rovers", [7, 6, 8, 5, 4, 3, 6, 2, 5, 7, 4],
           [45, 4, 3, 24, 72, 65, 3], 1500000.0, "Y", "N", "N"),
          ("20260606", "", "DEFL", " Eastbrook", list(range(1, 12)), [10, 1, 0, 19, 40, 50, 1],
           0.0, "N", "N", "N"),
          ("20260613", "Jo\u00e3o Falc\u00e3o", "STRC", " Atl\u00e9tico Harbour",
           [12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 300], [123, 0, 27, 31, 300, 99, 5], 1234567.5,
           "N", "Y", "Y")]


def scout_record(date, name, position, club, skills, numbers, value, intl, retiring, flinging):
    data = (text_field(date, 8) + text_field(name, 30) + text_field(position, 4) +
            text_field(club, 20))
    data += struct.pack("<11h", *skills) + struct.pack("<7h", *numbers)
    data += struct.pack("<d", value)
    data += text_field(intl, 1) + text_field(retiring, 1) + text_field(flinging, 1)
    assert len(data) == 109
    return data


scouts = b"".join(scout_record(*r) for r in SCOUTS)
put("scout_history/SCOUT.TXT", scouts)
put("scout_history/SCOUT_partial.TXT", scouts + scout_record(*SCOUTS[0])[:50])
put("scout_history/SCOUT_garbage.TXT", junk(5, 2 * 109 + 5))
# The third report removed from the history: its name thirty blanks, every other byte kept.
removed = [list(r) for r in SCOUTS]
removed[2][1] = ""
put("scout_history/SCOUT_removed.TXT", b"".join(scout_record(*r) for r in removed))

# --- the weekly administration text, AdminFile.txt -------------------------------------------
# adm_text.vlm holds one record per club of the administration text's test, in club order;
# AdminFile.txt is the text those clubs give, written out line by line below, one CR LF after
# each line and one more at the end of the file.

SCOUT_BLANK = {"SSR_Skill_%d" % i: "None" for i in range(6)}
SCOUT_BLANK.update({"SSR_Min_%d" % i: "Any" for i in range(6)})
SCOUT_BLANK.update({"SSR_Max_%d" % i: "Any" for i in range(6)})


def scout_entry(**texts):
    entry = dict(SCOUT_BLANK)
    entry.update(texts)
    return admin_record(0, 0, entry)


ADMIN_TEXT_RECORDS = [
    # ASH VALE, scout level 3: signing and two skills use all three points.
    scout_entry(SSR_Pos="Any Defender", SSR_Int="Any", SSR_Sign="3", SSR_Skill_0="Passing",
                SSR_Min_0="5", SSR_Skill_2="Flair"),
    never,  # BROOK FC: no entry
    # CASTLE UTD, scout level 1: two criteria are one too many.
    scout_entry(SSR_Pos="Goalkeeper", SSR_Int="Yes", SSR_Sign="2"),
    # DENE ROVERS: a shooting increase paid with one point.
    admin_record(7, 0, {"FSC_Player": "Jo Dene (STRC)", "FSC_Increase": "Shooting to 7",
                        "FSC_Decrease_0": "Passing to 6", "FSC_Decrease_1": "None",
                        "FSC_Decrease_2": "None"}),
    admin_record(1, 0, {"SCM_Team": "Harbour City"}),  # ELM TOWN
    admin_record(2, 0, {"SSS_Best": "Vision", "SSS_Score": "Captaincy",
                        "SSS_Player": "Tom Harker (AGKP)"}),  # FERN PARK
    admin_record(2, 1, {"SSS_Best": "Intelligence", "SSS_Score": "Penalties",
                        "SSS_Player": "Ian Thwaite (DEFR)"}),  # GLEN CITY
    admin_record(3, 0, {"TR_Team": "Harbour City", "TR_Player": "(MIDC) K Tanaka"}),  # HART UNITED
    admin_record(4, 0, {"SP_Player": "Dale Whitcombe (DEFR)", "SP_Points": "2"}),  # IVY ATHLETIC
    admin_record(5, 0, {"LPO_Player": "Lee Carver (DEFC)", "LPO_Club": "Eastbrook",
                        "LPO_Weeks": " 6"}),  # JARROW
    admin_record(6, 0, {"FTD_Dept": "Physio"}),  # KESTREL
    admin_record(7, 1, {"FSC_Player": "Tom Harker (AGKP)", "FSC_Increase": "Passing to 7",
                        "FSC_Decrease_0": "None", "FSC_Decrease_1": "Tackling to 6",
                        "FSC_Decrease_2": "None"}),  # LANGDON
    admin_record(8, 0, {"FPC_Player": "Mick Doyle (DEFL)", "FPC_To": "MIDC"}),  # MARSTON
    admin_record(9, 0, {"DS_Swap": "Increase Physio to 4, Decrease Scout to 6"}),  # NORTH END
    admin_record(10, 0, {"CP_Position": "Central Striker", "CP_Name": "Z\u00e9 Ash",
                         "CP_Nation": "C\u00f4te d'Ivoire"}),  # OAKHAM
    admin_record(12, 0, {}),  # PORT VALE
    admin_record(13, 0, {}),  # Quarry Hill: passed over by its name
    admin_record(11, 0, {}),  # QUEENS PARK
    admin_record(13, 0, {}),  # RIVERSIDE
    admin_record(99, 0, {"SCM_Team": "Harbour City"}),  # SALTASH: no such kind
]
put("adm_vlm/adm_text.vlm", b"".join(ADMIN_TEXT_RECORDS))

ADMIN_TEXT_LINES = [
    "Weekly Administration",
    "",
    "",
    "",
    "ASH VALE: Special Scout Report",
    "Position: Any Defender",
    "Minimum COS: 3",
    "Skill: Passing                 Greater than 5  ",
    "Skill: Flair                   Less than Any",
    "",  # BROOK FC refused
    "",
    "",  # CASTLE UTD refused
    "",
    "",  # DENE ROVERS refused
    "",
    "",
    "",
    "ELM TOWN: Scout a clubs matches (Harbour City)",
    "",
    "",
    "FERN PARK: Special Skill Spot",
    "Which player has the highest Vision?",
    "",
    "",
    "GLEN CITY: Special Skill Spot",
    "What is the score in Penalties for Ian Thwaite (DEFR) ?",
    "",
    "",
    "HART UNITED: Trade Request",
    "Team: Harbour City    Player:(MIDC) K Tanaka",
    "",
    "",
    "IVY ATHLETIC: Special Physio",
    "Player: Dale Whitcombe (DEFR)    Points: 2",
    "",
    "",
    "JARROW: Loan Player out",
    "Player: Lee Carver (DEFC)    To: Eastbrook    for 6 weeks",
    "",
    "",
    "KESTREL: Fast Track Department : Physio",
    "",
    "",
    "LANGDON: Force Skill Change for Tom Harker (AGKP)",
    "Increase Passing to 7",
    "Decrease Tackling to 6",
    "",
    "",
    "MARSTON: Force Position change for Mick Doyle (DEFL) to MIDC",
    "",
    "NORTH END: Department swap : Increase Physio to 4, Decrease Scout to 6",
    "",
    "OAKHAM: Create Player",
    "Position: Central Striker",
    "Name: Z\u00e9 Ash",
    "Nationality: C\u00f4te d'Ivoire",
    "",
    "PORT VALE: Home Pitch and Fan Suiting",
    "",
    "",
    "QUEENS PARK: Away Game Screening",
    "",
    "",
    "RIVERSIDE: Instant Cash",
    "",
    "",  # SALTASH: two line breaks and nothing more
    "",
]
put("admin_text/AdminFile.txt", crlf(ADMIN_TEXT_LINES))

# --- the player details, PlayerDetails.txt ---------------------------------------------------
# The details of one player with the edge figures of the fixed-width line: a name and a
# nationality longer than their columns, age 9, a skill of 100, a total skill of 1234, a negative
# real skill; then a message of two lines. Columns: name 20, nationality 14, position, age,
# eleven skills in 2, SK 2, RS 3, TS 3, SU 2, INJ 3, each after one blank (two before the age
# and PA).

PLAYER_DETAILS_LINES = [
    "Player details, sent from KINGSMOOR ROVERS",
    "",
    " " * 21 + "Nationality    Pos  Age  PA CO TA RU SH DR DF OF FL ST CR SK  RS  TS  SU INJ",
    "Bartholomew Feathers Bosnia and Her MIDC  9   7  1 10 00 99  0 -1  3  4  5 12 15  -7 234  5  12",
    "",
    "Current International  : Yes",
    "Season Performance     : 7",
    "Career Performance     : 6",
    "Career Games Played    : 120",
    "Career Goals           : 14",
    "Potential              : 250",
    "Value                  : 1500000",
    "Aggression             : 4",
    "Last five performances : 5, 4, 3, 2, 1",
    "",
    "Booked 2, Sent off 1, Book Tally 9",
    "",
    "",
    "Yours for 2 million,",
    "Ann",
    "",
]
put("player_details/PlayerDetails.txt", crlf(PLAYER_DETAILS_LINES))
