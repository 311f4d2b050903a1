#pragma once

#include <QString>

#include <cstdint>

// The statistics code tables that the match report parser reads: the text-between function and
// the lookups that turn the report's texts into stored numbers.
namespace stats::codes {

QString GetBetween(const QString& text, const QString& startMarker, const QString& endMarker);
std::int16_t CompetitionInText(const QString& text);
QString CompetitionName(int index);
std::int16_t RoundInText(const QString& text);
QString ReportFormationCode(const QString& text);
std::int16_t TacticIndex(const QString& text);
std::int16_t GoalTypeIndex(const QString& text);
QString PositionIndex(const QString& code);

}  // namespace stats::codes
