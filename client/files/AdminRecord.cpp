/*
 * Converts one club's administration entry between AdminRec and the fixed-length record of
 * adm.vlm, and reads or writes that record in the file. encodeAdminRec and decodeAdminRec both
 * walk the fields through visitFields, so a single field order sets the layout in both directions.
 * ReadAdminRecord and WriteAdminRecord address the file as record club + 1. TakeStoredAdminEntry
 * reads the current club's record and copies it into AdminBuf.
 */
#include "client/files/AdminRecord.h"

#include "client/model/ClientModel.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"

namespace {

// Both directions walk the fields in file order through one visitor.
template <typename Rec, typename Text, typename Int>
void visitFields(Rec& r, Text text, Int int16) {
    // Kind and SSS_Opt are the only fields that go through the integer visitor; every other field
    // is text handled at AdminFile::kTextWidth.
    int16(r.Kind);
    text(r.SSR_Pos);
    text(r.SSR_Int);
    text(r.SSR_Sign);
    // Arrays are walked in element order, so their sizes are part of the layout: resizing one
    // shifts every field after it in the file.
    for (auto& f : r.SSR_Skill) {
        text(f);
    }
    for (auto& f : r.SSR_Min) {
        text(f);
    }
    for (auto& f : r.SSR_Max) {
        text(f);
    }
    text(r.SCM_Team);
    int16(r.SSS_Opt);
    // The braced list of pointers fixes the order of these single fields; inserting or moving one
    // moves every later field in both encode and decode.
    for (auto* f : {&r.SSS_Best, &r.SSS_Score, &r.SSS_Player, &r.TR_Team, &r.TR_Player,
                    &r.SP_Player, &r.SP_Points, &r.LPO_Player, &r.LPO_Club, &r.LPO_Weeks,
                    &r.FTD_Dept, &r.FSC_Player, &r.FSC_Increase}) {
        text(*f);
    }
    for (auto& f : r.FSC_Decrease) {
        text(f);
    }
    for (auto* f :
         {&r.FPC_Player, &r.FPC_To, &r.DS_Swap, &r.CP_Position, &r.CP_Name, &r.CP_Nation}) {
        text(*f);
    }
}

}  // namespace

QByteArray encodeAdminRec(const AdminRec& rec) {
    platform::RecordWriter w;
    visitFields(
        rec, [&w](const QString& t) { w.text(t, AdminFile::kTextWidth); },
        [&w](Integer v) { w.int16(v); });
    return w.data();
}

// Uses the same walk as encodeAdminRec, but its visitors take references, so each value read lands
// in the field it was written from.
AdminRec decodeAdminRec(const QByteArray& record) {
    platform::RecordReader r(record);
    AdminRec rec;
    visitFields(
        rec, [&r](QString& t) { t = r.text(AdminFile::kTextWidth); },
        [&r](Integer& v) { v = r.int16(); });
    return rec;
}

QString AdminFilePath() {
    return platform::programPath(QString::fromLatin1(AdminFile::kFileName));
}

// Clubs count from 0 and the file's records are addressed from club + 1, so club 0 is record 1.
std::optional<AdminRec> ReadAdminRecord(int club) {
    const std::optional<QByteArray> record =
        platform::readRecord(AdminFilePath(), AdminFile::kRecordLength, club + 1);
    if (!record) {
        return std::nullopt;
    }
    return decodeAdminRec(*record);
}

std::optional<AdminRec> TakeStoredAdminEntry() {
    if (!state().hasCurrentClub()) {
        return std::nullopt;
    }
    // An unreadable file leaves the entry as it was, without a message.
    const std::optional<AdminRec> stored = ReadAdminRecord(state().CurClub);
    if (stored) {
        AdminBuf() = *stored;
    }
    // The caller gets its own copy of the stored entry, apart from AdminBuf.
    return stored;
}

// Uses the same club + 1 record numbering as ReadAdminRecord, so a record written here reads back
// for the same club.
bool WriteAdminRecord(int club, const AdminRec& rec, QString* error) {
    return platform::writeRecord(AdminFilePath(), AdminFile::kRecordLength, club + 1,
                                 encodeAdminRec(rec), error);
}
