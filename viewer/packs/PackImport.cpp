#include "viewer/packs/PackImport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

#include <cmath>
#include <optional>

#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "viewer/packs/PackFile.h"

namespace {

// The longest text a value record or a summary record may declare. A pack is not trusted to
// declare honestly, so nothing larger is ever allocated.
constexpr qint64 kValueCap = 64 * 1024;
constexpr qint64 kSummaryCap = 8 * 1024 * 1024;
constexpr qint64 kLowestMatchCode = 1;
constexpr qint64 kHighestMatchCode = 2147483647;

const QString kSummaryTable = QStringLiteral("Summary");

// A pack that fails a check: the message names the record.
struct BadPack {
    QString problem;
};

// One reused inflate stream for every value of a pack.
class Inflater {
public:
    Inflater() = default;
    ~Inflater() {
        if (ready_) {
            inflateEnd(&z_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // The plain bytes of the compressed text at the start of `record`; the filler after its
    // stream is not read. Throws BadPack, `where` naming the record.
    QByteArray decode(QByteArrayView record, qint64 cap, const QString& where) {
        qsizetype colon = 0;
        while (colon < record.size() && colon <= 9 && record[colon] >= '0' &&
               record[colon] <= '9') {
            ++colon;
        }
        if (colon > 9) {
            throw BadPack{where + QStringLiteral(" gives its length in more than nine digits.")};
        }
        if (colon == 0 || colon >= record.size() || record[colon] != ':') {
            throw BadPack{where + QStringLiteral(" is neither a table name nor a value.")};
        }
        const qint64 length = record.first(colon).toLongLong();
        if (length > cap) {
            throw BadPack{where + QStringLiteral(" declares a text of %1 characters; at most %2 "
                                                 "are taken.")
                                      .arg(length)
                                      .arg(cap)};
        }
        if (!ready_) {
            if (inflateInit(&z_) != Z_OK) {
                throw BadPack{QStringLiteral("There is not memory enough to read the pack.")};
            }
            ready_ = true;
        } else {
            inflateReset(&z_);
        }
        // One byte more than declared, so that a stream holding more shows as such.
        plain_.resize(static_cast<qsizetype>(length) + 1);
        const QByteArrayView data = record.sliced(colon + 1);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z_.avail_in = static_cast<uInt>(data.size());
        z_.next_out = reinterpret_cast<Bytef*>(plain_.data());
        z_.avail_out = static_cast<uInt>(plain_.size());
        const int result = inflate(&z_, Z_FINISH);
        if (result == Z_STREAM_END) {
            if (static_cast<qint64>(z_.total_out) != length) {
                throw BadPack{where + QStringLiteral(" holds %1 characters, not the %2 its "
                                                     "length says.")
                                          .arg(z_.total_out)
                                          .arg(length)};
            }
            return plain_.left(static_cast<qsizetype>(length));
        }
        if (result == Z_BUF_ERROR && z_.avail_out == 0) {
            throw BadPack{
                where +
                QStringLiteral(" holds more than the %1 characters its length says.").arg(length)};
        }
        if (result == Z_BUF_ERROR) {
            throw BadPack{where + QStringLiteral(" is cut short.")};
        }
        if (result == Z_MEM_ERROR) {
            throw BadPack{QStringLiteral("There is not memory enough to read the pack.")};
        }
        throw BadPack{where + QStringLiteral(" cannot be uncompressed: its data is corrupt.")};
    }

private:
    z_stream z_{};
    bool ready_ = false;
    QByteArray plain_;
};

// A column of a local table, with the limits its definition sets.
struct Field {
    QString name;
    pack::ColumnKind kind = pack::ColumnKind::Text;
    bool matchCode = false;
    std::optional<std::pair<qint64, qint64>> range;  // whole numbers
    std::optional<qsizetype> width;                  // texts
};

// The limits written in a table's definition, one column per line as the schema writes them:
// "Name INTEGER ... BETWEEN a AND b" and "Name TEXT ... length(Name) <= n".
void readLimits(platform::SqlDatabase& db, const QString& table, QList<Field>& fields) {
    platform::SqlStatement sql = db.run(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    if (!sql.next()) {
        return;
    }
    static const QRegularExpression column(QStringLiteral("^\\s*\"?(\\w+)\"?\\s"));
    static const QRegularExpression between(
        QStringLiteral("BETWEEN\\s+(-?\\d+)\\s+AND\\s+(-?\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression length(
        QStringLiteral("length\\(\\s*\\w+\\s*\\)\\s*<=\\s*(\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : sql.value(0).toString().split(u'\n')) {
        const QRegularExpressionMatch name = column.match(line);
        if (!name.hasMatch()) {
            continue;
        }
        for (Field& field : fields) {
            if (field.name.compare(name.captured(1), Qt::CaseInsensitive) != 0) {
                continue;
            }
            if (const QRegularExpressionMatch m = between.match(line); m.hasMatch()) {
                field.range = std::pair(m.captured(1).toLongLong(), m.captured(2).toLongLong());
            }
            if (const QRegularExpressionMatch m = length.match(line); m.hasMatch()) {
                field.width = m.captured(1).toLongLong();
            }
        }
    }
}

bool isMatchTable(const QString& table) {
    return table == u"MatchMain" || table == u"MatchTeam" || table == u"MatchPlayer" ||
           table == u"MatchGoal";
}

// The tables whose rows carry no key: a row equal to a stored one is the same fact sent again.
bool isKeylessTable(const QString& table) {
    return table == u"Coaching" || table == u"Managers" || table == u"Skills" ||
           table == u"Tables" || table == u"Trades";
}

QList<Field> localFields(platform::SqlDatabase& db, const QString& table) {
    QString error;
    const std::optional<QList<pack::Column>> columns = pack::tableColumns(db, table, &error);
    if (!columns) {
        throw BadPack{error};
    }
    QList<Field> fields;
    for (const pack::Column& column : *columns) {
        fields.append(Field{column.name, column.kind, false, std::nullopt, std::nullopt});
    }
    if (isMatchTable(table)) {
        fields.first().matchCode = true;
    }
    readLimits(db, table, fields);
    return fields;
}

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    return text.left(end);
}

// A number written with "." or "," before its decimals.
std::optional<double> realNumber(QString text) {
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok) {
        return whole;
    }
    // A whole number written with decimals, as another viewer may write a number column.
    const std::optional<double> real = realNumber(text);
    if (real && std::trunc(*real) == *real && std::fabs(*real) < 9.0e15) {
        return static_cast<qint64>(*real);
    }
    return std::nullopt;
}

std::optional<QDate> dateValue(const QString& text) {
    QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid() && text.size() == 10) {
        date = QDate::fromString(text, Qt::ISODate);
    }
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The value to store for a pack's text in `field`.
QVariant fieldValue(const QString& text, const Field& field, qint64 record, const QString& table) {
    const auto refuse = [&](const QString& why) {
        // A hostile text may be long: the message shows its beginning.
        const QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
        return BadPack{QStringLiteral("Record %1 (table %2, column %3): \"%4\" %5")
                           .arg(record)
                           .arg(table, field.name, shown, why)};
    };
    if (field.matchCode) {
        const std::optional<qint64> code = wholeNumber(text);
        if (!code || *code < kLowestMatchCode || *code > kHighestMatchCode) {
            throw refuse(QStringLiteral("is no match code"));
        }
        return *code;
    }
    if (field.kind == pack::ColumnKind::Text) {
        const QString stored = rightTrimmed(text);
        if (field.width && stored.size() > *field.width) {
            throw refuse(QStringLiteral("is longer than the %1 characters the column holds")
                             .arg(*field.width));
        }
        return stored;
    }
    // The empty text is how a pack carries a value that was not set.
    if (text.isEmpty()) {
        return QVariant();
    }
    switch (field.kind) {
        case pack::ColumnKind::Whole: {
            const std::optional<qint64> whole = wholeNumber(text);
            if (!whole) {
                throw refuse(QStringLiteral("is not a whole number"));
            }
            if (field.range && (*whole < field.range->first || *whole > field.range->second)) {
                throw refuse(QStringLiteral("lies outside %1 to %2")
                                 .arg(field.range->first)
                                 .arg(field.range->second));
            }
            return *whole;
        }
        case pack::ColumnKind::Real: {
            const std::optional<double> real = realNumber(text);
            if (!real) {
                throw refuse(QStringLiteral("is not a number"));
            }
            return *real;
        }
        case pack::ColumnKind::Date: {
            const std::optional<QDate> date = dateValue(text);
            if (!date) {
                throw refuse(QStringLiteral("is not a date"));
            }
            return date->toString(Qt::ISODate);
        }
        case pack::ColumnKind::Text:
            break;
    }
    return text;
}

struct Block {
    QString table;
    QStringList columns;
    qint64 nameRecord = 0;
    QList<QVariantList> rows;
    QList<qint64> firstRecords;  // each row's first value record
};

struct SummaryRow {
    qint64 record = 0;
    qint64 matchCode = 0;
    QString summary;
};

struct CheckedPack {
    QList<Block> blocks;
    QList<SummaryRow> summaries;
};

QString recordName(qint64 record, const QString& table) {
    return QStringLiteral("Record %1 (table %2)").arg(record).arg(table);
}

void tick(const PackImportProgress& progress) {
    if (progress.tick) {
        progress.tick();
    }
}

// The whole pack decoded and checked against the local tables.
CheckedPack checkPack(platform::SqlDatabase& db, const QByteArray& bytes,
                      const PackImportProgress& progress) {
    if (bytes.isEmpty()) {
        throw BadPack{QStringLiteral("The file is empty.")};
    }
    const pack::Reader reader(bytes);
    if (reader.strayValues() > 0) {
        throw BadPack{QStringLiteral("Record 1 is not the name of a table.")};
    }
    if (reader.markerRecord() == 0) {
        throw BadPack{
            QStringLiteral("The file has no \"Summary\" record after its tables: it is cut short "
                           "or it is not a pack.")};
    }
    // Past the marker the file ends at once or holds whole summary records.
    const qint64 tableEnd = reader.markerRecord() * pack::kTableRecordLength;
    const qint64 summaryStart = (reader.firstSummary() - 1) * pack::kSummaryRecordLength;
    if (bytes.size() != tableEnd && (bytes.size() <= summaryStart ||
                                     (bytes.size() - summaryStart) % pack::kSummaryRecordLength)) {
        throw BadPack{
            QStringLiteral("The summary part of the file is cut short inside record %1.")
                .arg(std::max(summaryStart, qint64(bytes.size())) / pack::kSummaryRecordLength +
                     1)};
    }

    CheckedPack checked;
    Inflater inflater;
    const platform::CodePage& page = platform::gameCodePage();
    QHash<QString, QList<Field>> fieldsOf;
    for (const pack::Reader::Block& found : reader.blocks()) {
        if (!fieldsOf.contains(found.table)) {
            fieldsOf.insert(found.table, localFields(db, found.table));
        }
        const QList<Field>& fields = fieldsOf[found.table];
        if (found.valueCount % fields.size() != 0) {
            throw BadPack{QStringLiteral("The %1 block from record %2 holds %3 values, which are "
                                         "no whole number of rows of %4 columns.")
                              .arg(found.table)
                              .arg(found.nameRecord)
                              .arg(found.valueCount)
                              .arg(fields.size())};
        }
        Block block{found.table, {}, found.nameRecord, {}, {}};
        for (const Field& field : fields) {
            block.columns.append(field.name);
        }
        block.rows.reserve(static_cast<qsizetype>(found.valueCount / fields.size()));
        QVariantList row;
        for (qint64 i = 0; i < found.valueCount; ++i) {
            const qint64 record = found.firstValueRecord() + i;
            const QString where = recordName(record, found.table);
            const Field& field = fields[static_cast<qsizetype>(i % fields.size())];
            const QString text = page.decode(
                inflater.decode(QByteArrayView(reader.tableRecord(record)), kValueCap, where));
            if (row.isEmpty()) {
                block.firstRecords.append(record);
            }
            row.append(fieldValue(text, field, record, found.table));
            if (row.size() == fields.size()) {
                block.rows.append(row);
                row.clear();
                tick(progress);
            }
        }
        checked.blocks.append(std::move(block));
    }

    for (qint64 i = 0; i < reader.summaryCount(); ++i) {
        const qint64 record = reader.firstSummary() + i;
        const QByteArray bytesOf = reader.summaryRecord(record);
        const QString where = recordName(record, kSummaryTable);
        const QByteArrayView code = QByteArrayView(bytesOf).first(pack::kMatchCodeDigits);
        bool digits = true;
        for (const char c : code) {
            digits = digits && c >= '0' && c <= '9';
        }
        const qint64 matchCode = digits ? code.toLongLong() : 0;
        if (matchCode < kLowestMatchCode || matchCode > kHighestMatchCode) {
            throw BadPack{
                where + QStringLiteral(": \"%1\" is no match code").arg(QString::fromLatin1(code))};
        }
        const QString summary = page.decode(inflater.decode(
            QByteArrayView(bytesOf).sliced(pack::kMatchCodeDigits), kSummaryCap, where));
        checked.summaries.append(SummaryRow{record, matchCode, summary});
        tick(progress);
    }
    return checked;
}

// The database failed a statement; the transaction is rolled back.
struct DatabaseFailure {
    QString problem;
};

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// "a IS ? AND b IS ?" over `columns`.
QString allEqual(const QStringList& columns) {
    QStringList terms;
    for (const QString& column : columns) {
        terms.append(quoted(column) + QStringLiteral(" IS ?"));
    }
    return terms.join(QStringLiteral(" AND "));
}

class Importer {
public:
    Importer(platform::SqlDatabase& db, const PackImportProgress& progress)
        : db_(db), progress_(progress) {}

    PackImportResult run(const CheckedPack& pack) {
        for (const char* table : {"Coaching", "Managers", "Skills", "Tables", "Trades"}) {
            platform::SqlStatement last = prepare(
                QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(quoted(table)));
            exec(last, {}, QString());
            last.next();
            storedUpTo_.insert(QString::fromLatin1(table), last.value(0).toLongLong());
        }
        // The matches first, so that the rows of a refused match are known before they come.
        for (const Block& block : pack.blocks) {
            reading(block.table);
            if (block.table == u"Clubs") {
                replaceClubs(block);
            } else if (block.table == u"MatchMain") {
                addMatches(block);
            }
        }
        reading(kSummaryTable);
        for (const Block& block : pack.blocks) {
            reading(block.table);
            if (block.table != u"Clubs" && block.table != u"MatchMain") {
                addRows(block);
            }
        }
        reading(kSummaryTable);
        addSummaries(pack.summaries);
        return result_;
    }

private:
    void reading(const QString& table) {
        if (progress_.reading) {
            progress_.reading(table);
        }
    }

    platform::SqlStatement prepare(const QString& sql) {
        platform::SqlStatement statement = db_.prepare(sql);
        if (!statement.ok()) {
            throw DatabaseFailure{statement.error()};
        }
        return statement;
    }

    void exec(platform::SqlStatement& statement, const QVariantList& values, const QString& where) {
        if (!statement.exec(values)) {
            throw DatabaseFailure{
                (where.isEmpty() ? QString() : where + QStringLiteral(" was refused: ")) +
                statement.error()};
        }
    }

    bool found(platform::SqlStatement& query, const QVariantList& values, const QString& where) {
        exec(query, values, where);
        return query.next();
    }

    platform::SqlStatement insertInto(const QString& table, const QStringList& columns) {
        QStringList names;
        for (const QString& column : columns) {
            names.append(quoted(column));
        }
        return prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(table), names.join(QStringLiteral(", ")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    }

    void replaceClubs(const Block& block) {
        platform::SqlStatement empty = prepare(QStringLiteral("DELETE FROM Clubs"));
        exec(empty, {}, QString());
        platform::SqlStatement insert = insertInto(block.table, block.columns);
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            exec(insert, block.rows[r], recordName(block.firstRecords[r], block.table));
            tick(progress_);
        }
    }

    // A match whose code is stored, or which is stored under another code, is refused.
    void addMatches(const Block& block) {
        platform::SqlStatement insert = insertInto(block.table, block.columns);
        platform::SqlStatement byCode = prepare(
            QStringLiteral("SELECT 1 FROM MatchMain WHERE %1 = ?").arg(quoted(block.columns[0])));
        platform::SqlStatement sameMatch =
            prepare(QStringLiteral("SELECT 1 FROM MatchMain WHERE %1 LIMIT 1")
                        .arg(allEqual(block.columns.mid(1))));
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            const QVariantList& row = block.rows[r];
            const QString where = recordName(block.firstRecords[r], block.table);
            const qint64 code = row[0].toLongLong();
            if (refused_.contains(code) || found(byCode, {code}, where) ||
                found(sameMatch, row.mid(1), where)) {
                refused_.insert(code);
                ++result_.refusedMatches;
            } else {
                exec(insert, row, where);
            }
            tick(progress_);
        }
    }

    void addRows(const Block& block) {
        platform::SqlStatement insert = insertInto(block.table, block.columns);
        const bool keyless = isKeylessTable(block.table);
        const bool ofMatches = isMatchTable(block.table);
        std::optional<platform::SqlStatement> stored;
        if (keyless) {
            stored = prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <= ? LIMIT 1")
                                 .arg(quoted(block.table), allEqual(block.columns)));
        }
        const qint64 upTo = storedUpTo_.value(block.table);
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            const QVariantList& row = block.rows[r];
            const QString where = recordName(block.firstRecords[r], block.table);
            if ((ofMatches && refused_.contains(row[0].toLongLong())) ||
                (stored && found(*stored, row + QVariantList{upTo}, where))) {
                ++result_.skippedRows;
            } else {
                exec(insert, row, where);
            }
            tick(progress_);
        }
    }

    void addSummaries(const QList<SummaryRow>& summaries) {
        if (summaries.isEmpty()) {
            return;
        }
        const std::optional<QList<pack::Column>> columns = pack::tableColumns(db_, kSummaryTable);
        if (!columns || columns->size() < 2) {
            throw DatabaseFailure{
                QStringLiteral("The statistics database has no table Summary "
                               "of a match code and a text.")};
        }
        platform::SqlStatement insert =
            insertInto(kSummaryTable, {(*columns)[0].name, (*columns)[1].name});
        for (const SummaryRow& row : summaries) {
            if (refused_.contains(row.matchCode)) {
                ++result_.skippedRows;
            } else {
                exec(insert, {row.matchCode, row.summary}, recordName(row.record, kSummaryTable));
            }
            tick(progress_);
        }
    }

    platform::SqlDatabase& db_;
    const PackImportProgress& progress_;
    PackImportResult result_;
    QSet<qint64> refused_;
    QHash<QString, qint64> storedUpTo_;
};

}  // namespace

QString FindPackFile(const QString& folder) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(QStringLiteral("pack.tvp"), Qt::CaseInsensitive) == 0 &&
            entry.isFile() && !entry.isSymLink()) {
            return entry.filePath();
        }
    }
    return QString();
}

PackImportResult ImportPack(platform::SqlDatabase& db, const QString& path,
                            const PackImportProgress& progress) {
    PackImportResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = PackImportResult::Outcome::BadPack;
        result.error = QStringLiteral("The file cannot be read: ") + file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.outcome = PackImportResult::Outcome::BadPack;
        result.error = QStringLiteral("The file cannot be read: ") + file.errorString();
        return result;
    }
    file.close();

    CheckedPack checked;
    try {
        checked = checkPack(db, bytes, progress);
    } catch (const BadPack& bad) {
        result.outcome = PackImportResult::Outcome::BadPack;
        result.error = bad.problem;
        return result;
    }

    platform::SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        result.error = db.lastError();
        return result;
    }
    try {
        result = Importer(db, progress).run(checked);
    } catch (const DatabaseFailure& failure) {
        result = PackImportResult();
        result.error = failure.problem;
        return result;
    }
    if (!transaction.commit()) {
        const QString error = db.lastError();
        db.rollback();
        result = PackImportResult();
        result.error = error;
        return result;
    }
    result.outcome = PackImportResult::Outcome::Imported;
    return result;
}
