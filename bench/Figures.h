#pragma once

#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

// The figures every benchmark prints of its repeated runs, in milliseconds, and the way it runs
// the two sides of a comparison: in turn, round after round, so that both meet the same machine.
namespace bench {

inline double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

inline double median(std::vector<qint64> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return ms(v[v.size() / 2]);
}

inline double minimum(const std::vector<qint64>& v) {
    return v.empty() ? 0 : ms(*std::min_element(v.begin(), v.end()));
}

inline double ratio(double a, double b) {
    return a / std::max(b, 1e-6);
}

// A time in milliseconds with as many decimals as a time of its size deserves.
inline QString msText(double ms) {
    return QString::number(ms, 'f', ms < 10 ? 2 : 1) + QStringLiteral(" ms");
}

// "target T: holds" when `value` is at most `target`, "target T: falls short" otherwise; `unit`
// follows T.
inline QString verdict(double value, double target, const QString& unit = {}) {
    return QStringLiteral("target %1%2: %3")
        .arg(target)
        .arg(unit)
        .arg(value <= target ? QStringLiteral("holds") : QStringLiteral("falls short"));
}

// "  LABEL: min X ms, median Y ms" of the times `ns`, each divided by `per` (a round of `per`
// screens gives the figures of one screen).
inline void printTimes(QTextStream& out, const QString& label, const std::vector<qint64>& ns,
                       int per = 1) {
    out << QStringLiteral("  %1: min %2, median %3")
               .arg(label, msText(minimum(ns) / per), msText(median(ns) / per))
        << Qt::endl;
}

// "  LABEL: R x (medians); target T: holds" of the medians of `ours` and `floor`; without a
// target, the line ends with the ratio.
inline double printRatio(QTextStream& out, const QString& label, const std::vector<qint64>& ours,
                         const std::vector<qint64>& floor, std::optional<double> target) {
    const double r = ratio(median(ours), median(floor));
    out << QStringLiteral("  %1: %2 x (medians)").arg(label).arg(r, 0, 'f', 2);
    if (target) {
        out << QStringLiteral("; ") << verdict(r, *target);
    }
    out << Qt::endl;
    return r;
}

// Runs `rounds` rounds of both sides, each side's time in ns or none when it failed: our side
// first in even rounds and the floor first in odd ones, so that neither always follows the
// other; rounds are counted from `firstRound`, for rounds added to earlier ones. False as soon
// as a side fails.
template <typename Ours, typename Floor>
bool interleave(int rounds, std::vector<qint64>& ours, std::vector<qint64>& floor, Ours&& runOurs,
                Floor&& runFloor, int firstRound = 0) {
    for (int round = firstRound; round < firstRound + rounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            const bool oursNow = (side == 0) == (round % 2 == 0);
            const std::optional<qint64> t = oursNow ? runOurs() : runFloor();
            if (!t) {
                return false;
            }
            (oursNow ? ours : floor).push_back(*t);
        }
    }
    return true;
}

}  // namespace bench
