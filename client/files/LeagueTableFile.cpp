#include "client/files/LeagueTableFile.h"

#include "platform/Numbers.h"

namespace {
constexpr int kPositionColumns = 4;
}  // namespace

std::optional<qint32> LeagueTableRowPosition(QStringView line) {
    const auto position = platform::leadingNumber<qint32>(line.left(kPositionColumns));
    if (!position || *position <= 0) {
        return std::nullopt;
    }
    return position;
}
