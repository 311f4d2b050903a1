/*
 * Decides which scout history records pass the screen's filters and turns each record into the
 * grid's text. A record passes only if it has a non-blank name, its Sign and all eleven skills
 * reach the number each filter text begins with, and its position fits the chosen position rule.
 * LoadScoutHistory reads the file named in the preferences into the weekly data and then tells the
 * model it is loaded.
 */
#include "client/loading/ScoutHistoryTable.h"

#include <QLocale>

#include <algorithm>
#include <vector>

#include "client/loading/HistoryFiles.h"
#include "client/loading/model/ClientModel.h"
#include "client/orders/PreferencesFile.h"
#include "platform/Numbers.h"

namespace {

bool positionPasses(const QString& filter, const QString& pos) {
    struct Rule {
        const char* filter;
        const char* code;
        bool prefix;
    };
    // A prefix rule accepts every code starting with its text, so "Any Defender" passes "DEFC",
    // "DEFL" and "DEFR". Any other rule needs the exact code, so "Central Defender" passes only
    // "DEFC".
    static const Rule rules[] = {
        {"Goalkeeper", "AGKP", false},
        {"Any Defender", "DEF", true},
        {"Central Defender", "DEFC", false},
        {"Left sided Defender", "DEFL", false},
        {"Right sided Defender", "DEFR", false},
        {"Any Midfielder", "MID", true},
        {"Central Midfielder", "MIDC", false},
        {"Left sided Midfielder", "MIDL", false},
        {"Right sided Midfielder", "MIDR", false},
        {"Any Striker", "STR", true},
        {"Central Striker", "STRC", false},
        {"Left sided Striker", "STRL", false},
        {"Right sided Striker", "STRR", false},
    };
    for (const Rule& rule : rules) {
        if (filter == QLatin1String(rule.filter)) {
            const QLatin1String code(rule.code);
            return rule.prefix ? pos.startsWith(code) : pos == code;
        }
    }
    // A filter text matching no rule lets every position through.
    return true;
}

// "Any" and other texts without a number let everything through.
qint64 minimumOf(const QString& text) {
    return platform::leadingNumber(text, std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max())
        .value_or(0);
}

QString valueText(double value) {
    // Gives the shortest text that reads back to the same double, so 2.5 shows as "2.5" with no
    // trailing zeros.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter) {
    if (rec.Name.trimmed().isEmpty()) {
        return false;
    }
    if (minimumOf(filter.Sign) > rec.Sign) {
        return false;
    }
    // The eleven skills line up with the headings PA through CR.
    for (int k = 0; k < 11; ++k) {
        if (minimumOf(filter.Skills[k]) > rec.Skills[k]) {
            return false;
        }
    }
    return positionPasses(filter.Pos, rec.Position);
}

QStringList ScoutGridHeadings() {
    return {"Name", "Pos", "Club", "Age", "Sign", "TL", "PA",  "CO",   "TA",  "RU",    "SH",  "DR",
            "DH",   "OH",  "FL",   "ST",  "CR",   "TS", "Pot", "Perf", "Gls", "Value", "Date"};
}

QStringList ScoutGridCells(const ScoutRec& rec) {
    QStringList cells{rec.Name, rec.Position, rec.Club.trimmed()};
    for (Integer v : {rec.Age, rec.Sign, rec.TL}) {
        cells.append(QString::number(v));
    }
    for (Integer v : rec.Skills) {
        cells.append(QString::number(v));
    }
    for (Integer v : {rec.TS, rec.Potential, rec.Perf, rec.Goals}) {
        cells.append(QString::number(v));
    }
    cells.append(valueText(rec.Value));
    // An eight-digit yyyyMMdd text becomes dd-MM-yy by taking characters 7–8, 5–6 and 3–4.
    cells.append(rec.Date.mid(6, 2) + u'-' + rec.Date.mid(4, 2) + u'-' + rec.Date.mid(2, 2));
    return cells;
}

void LoadScoutHistory() {
    const QString path = Prefs().ScoutFile;
    ensureFileExists(path);
    weeklyData().ScoutHist = readScoutFile(path);
    // The signal is sent only after ScoutHist is replaced, so listeners see the new records.
    emit clientModel().scoutHistoryLoaded();
}
