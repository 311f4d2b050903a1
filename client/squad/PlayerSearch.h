#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "client/model/ClubRecords.h"

struct ClubExportRec;
struct ExportPlayerRec;

// The detailed player search over the week's club squads export: by a name pattern, or by the
// filters of the search window's combo boxes.

// A name pattern as the search window takes it: "?" any one character, "*" any run of
// characters, "#" any one digit, "[...]" one character of a list ("a-f" a range, a leading "!"
// any character not in it); everything else stands for itself. A "[" without its "]" stands for
// itself too. Matching is by the whole text; it never compiles a regular expression.
class WildcardPattern {
public:
    explicit WildcardPattern(const QString& pattern);
    ~WildcardPattern();
    WildcardPattern(WildcardPattern&&) noexcept;
    WildcardPattern& operator=(WildcardPattern&&) noexcept;
    bool matches(QStringView text) const;

private:
    struct Token;
    std::vector<Token> tokens_;
};

// The texts of the search window's filters, as the combo boxes show them.
struct SearchFilters {
    QString name;  // the name box; a text of blanks only searches by the filters
    QString pos;
    QString perf;
    QString value;
    QString age;
    QString skill;
    QString mgd;
    QString sign;
};

// One result: the club's section and the player's place in it, both from 1.
struct SearchHit {
    int club = 0;
    int player = 0;
};

// Every player of the export the search lists, in export order. `balance` is the current
// club's bank balance, for "Within my bank balance".
std::vector<SearchHit> SearchPlayers(const std::vector<ClubExportRec>& clubs,
                                     const SearchFilters& filters, qint64 balance);

// The 22 column texts of a result row.
QStringList SearchRowTexts(const ClubExportRec& club, const ExportPlayerRec& p);
