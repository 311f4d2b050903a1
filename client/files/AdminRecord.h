#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

#include "client/model/AdminRec.h"

namespace AdminFile {
inline constexpr const char* kFileName = "adm.vlm";
inline constexpr int kTextWidth = 80;
inline constexpr int kRecordLength = 3524;
}  // namespace AdminFile

QByteArray encodeAdminRec(const AdminRec& rec);
AdminRec decodeAdminRec(const QByteArray& record);

// adm.vlm in the program folder.
QString AdminFilePath();

// The entry of club `club` (from 0) in adm.vlm; a record past the end of the file reads as one
// never written. Nothing when the file cannot be read.
std::optional<AdminRec> ReadAdminRecord(int club);

// The current club's stored entry, which becomes AdminBuf, the entry being shown or saved.
// Nothing, and AdminBuf left as it was, when no club is current or adm.vlm is missing or cannot
// be read.
std::optional<AdminRec> TakeStoredAdminEntry();

// Stores `rec` as the entry of club `club` (from 0), the file growing with empty records when
// needed and replaced whole at once. False, with `error` set, when it cannot be written.
bool WriteAdminRecord(int club, const AdminRec& rec, QString* error);
