#include "client/stats/StatsRowWriter.h"

#include "client/stats/StatsSession.h"
#include "shared/StatsCodeTables.h"

#include <cstring>

namespace {

// Texts are bound without their trailing blanks, and without a copy.
void bindTrimmed(platform::SqlRowStatement& statement, int index, const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        statement.bind(index, value);
        return;
    }
    statement.bind(index, TrimTrailingBlanksView(*static_cast<const QString*>(value.constData())));
}

QStringList conditions(const QStringList& columns, const QList<int>& indexes) {
    QStringList out;
    for (int index : indexes) {
        out.append(columns.at(index) + QStringLiteral(" = ?"));
    }
    return out;
}

}  // namespace

StatsRowWriter::StatsRowWriter(StatsSession& session, const QString& table,
                               const QStringList& columns, const QStringList& keyColumns,
                               const QStringList& clubColumns)
    : session_(session), table_(table), columns_(columns), added_(session.addedKeys(table)) {
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        allIndexes_.append(i);
    }
    for (const QString& key : keyColumns) {
        const int index = static_cast<int>(columns.indexOf(key));
        (clubColumns.contains(key) ? clubIndexes_ : factIndexes_).append(index);
    }
    QStringList placeholders;
    QStringList assignments;
    for (const QString& column : columns) {
        placeholders.append(QStringLiteral("?"));
        assignments.append(column + QStringLiteral(" = ?"));
    }
    const QStringList sameClubs = conditions(columns, clubIndexes_);
    const QStringList sameFact = conditions(columns, factIndexes_);
    const QString isSameFact =
        sameFact.isEmpty() ? QStringLiteral("1") : sameFact.join(QStringLiteral(" AND "));
    const QString hasSameClubs = sameClubs.isEmpty()
                                     ? QStringLiteral("1")
                                     : u'(' + sameClubs.join(QStringLiteral(" AND ")) + u')';
    const QString names = columns.join(QStringLiteral(", "));
    const QString values = placeholders.join(QStringLiteral(", "));
    // Table and column names are this program's own constants, never text from a file.
    // The same fact stored by this refresh under other clubs does not stop the one statement:
    // every row above the table's last key before the refresh is this refresh's own, and such a
    // row is passed over by the search below as well.
    const QString blocking =
        clubIndexes_.isEmpty()
            ? isSameFact
            : isSameFact + QStringLiteral(" AND (rowid <= ? OR %1)").arg(hasSameClubs);
    // A probe, then a plain INSERT: an INSERT that reads its own table in a subquery makes
    // SQLite copy its row into a temporary table first, which cost more than the row itself.
    blocking_ = session.rowStatement(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, blocking));
    // The rows from before the refresh alone: the index of the fact then seeks the table's
    // part of the key and the rowid together, passing over the rows this refresh stored.
    earlierFact_ = session.rowStatement(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <= ? LIMIT 1").arg(table, isSameFact));
    lastRowidBefore_ = session.lastRowidBefore(table);
    QStringList keyNames;
    for (int index : factIndexes_ + clubIndexes_) {
        keyNames.append(columns.at(index));
    }
    textKeys_ = session.textColumns(table, keyNames);
    // The fact's texts (a name and the date) lead the index its search seeks: one search for
    // them stands for every fact that shares them.
    for (qsizetype k = 0; k < factIndexes_.size(); ++k) {
        if (textKeys_[static_cast<size_t>(k)]) {
            leadIndexes_.append(factIndexes_.at(k));
        }
    }
    if (leadIndexes_.size() == factIndexes_.size()) {
        // A fact of texts alone (a manager's name and the week) leads with its date when it
        // has one, as the managers' indexes do: a new week's date is then asked about once
        // for all its rows.
        leadIndexes_.clear();
        for (int index : factIndexes_) {
            if (factIndexes_.size() > 1 &&
                columns.at(index).compare(u"Date", Qt::CaseInsensitive) == 0) {
                leadIndexes_.append(index);
            }
        }
    }
    if (!leadIndexes_.isEmpty()) {
        earlierLead_ = session.rowStatement(
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <= ? LIMIT 1")
                .arg(table, conditions(columns, leadIndexes_).join(QStringLiteral(" AND "))));
        if (!earlierLead_.prepared() && error_.isEmpty()) {
            error_ = earlierLead_.error();
        }
    }
    find_ = session.rowStatement(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY rowid")
                                     .arg(hasSameClubs, table, isSameFact));
    insert_ = session.rowStatement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names, values));
    replace_ = session.rowStatement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                        .arg(table, assignments.join(QStringLiteral(", "))));
    before_ =
        session.rowStatement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names, table));
    for (const platform::SqlRowStatement* statement :
         {&blocking_, &earlierFact_, &find_, &insert_, &replace_, &before_}) {
        if (!statement->prepared() && error_.isEmpty()) {
            error_ = statement->error();
        }
    }
    prepared_ = error_.isEmpty();
}

StatsRowWriter::~StatsRowWriter() {
    session_.giveBack(
        {&blocking_, &earlierFact_, &earlierLead_, &find_, &insert_, &replace_, &before_});
}

bool StatsRowWriter::storedThisRefresh(qint64 rowid) const {
    return pending_.contains(rowid) || session_.storedThisRefresh(table_, rowid);
}

void StatsRowWriter::bindAll(platform::SqlRowStatement& statement, const QVariantList& values,
                             const QList<int>& indexes, int first) const {
    for (int index : indexes) {
        bindTrimmed(statement, first++, values.at(index));
    }
}

StatsRowWriter::Result StatsRowWriter::store(const QVariantList& values) {
    if (!prepared_) {
        return Result::Refused;
    }
    const int count = static_cast<int>(columns_.size());
    if (values.size() != count) {
        error_ = QStringLiteral("Parameter count mismatch");
        return Result::Refused;
    }
    // A fact the table does not hold yet, as every fact of a week refreshed for the first time,
    // is stored at once.
    const std::optional<quint64> key = keyHash(values);
    const std::optional<bool> blocked = mayBeBlocked(values, key);
    if (!blocked) {
        return Result::Refused;
    }
    if (!*blocked) {
        return insertRow(values, key);
    }

    bindAll(find_, values, clubIndexes_, 0);
    bindAll(find_, values, factIndexes_, static_cast<int>(clubIndexes_.size()));
    if (!find_.exec()) {
        error_ = find_.error();
        return Result::Refused;
    }
    // Of the earlier refresh's rows of this fact, the one with the same clubs if there is one,
    // so that an unchanged row keeps its place.
    std::optional<qint64> earlier;
    bool earlierSameClubs = false;
    while (find_.next()) {
        const qint64 rowid = find_.int64(0);
        const bool sameClubs = find_.int64(1) == 1;
        if (storedThisRefresh(rowid)) {
            if (sameClubs) {
                find_.finish();
                return Result::AlreadyStored;
            }
            continue;
        }
        if (!earlier || (sameClubs && !earlierSameClubs)) {
            earlier = rowid;
            earlierSameClubs = sameClubs;
        }
    }
    if (!find_.error().isEmpty()) {
        error_ = find_.error();
        return Result::Refused;
    }

    if (earlier) {
        before_.bind(0, *earlier);
        if (!before_.exec() || !before_.next()) {
            error_ = before_.error();
            return Result::Refused;
        }
        QVariantList old;
        for (int c = 0; c < count; ++c) {
            old.append(before_.value(c));
        }
        before_.finish();
        bindAll(replace_, values, allIndexes_, 0);
        replace_.bind(count, *earlier);
        if (!replace_.exec()) {
            error_ = replace_.error();
            return Result::Refused;
        }
        session_.undo().updated(table_, *earlier, columns_, old);
        pending_.insert(*earlier);
        return Result::Replaced;
    }
    return insertRow(values, key);
}

namespace {

// Kinds of key value, as StatsSession::AddedKeys keeps them per column.
enum KeyKind : quint8 { kNoKind, kText, kInteger, kReal, kDate };

quint64 mixIn(quint64 hash, quint64 value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdULL;
}

}  // namespace

std::optional<quint64> StatsRowWriter::keyHash(const QVariantList& values) {
    if (added_.mixed) {
        return std::nullopt;
    }
    const qsizetype keyCount = factIndexes_.size() + clubIndexes_.size();
    if (added_.kinds.empty()) {
        added_.kinds.assign(static_cast<size_t>(keyCount), kNoKind);
    }
    quint64 hash = 0;
    bool ok = true;
    qsizetype k = 0;
    auto add = [&](int index) {
        const QVariant& value = values.at(index);
        quint8 kind = kNoKind;
        switch (value.typeId()) {
            case QMetaType::QString: {
                // Texts compare without their trailing blanks, and without regard to case in
                // ASCII alone (COLLATE NOCASE); a text the database reads in another way (a
                // NUL, a surrogate, or a number in a column of numbers) is left to it.
                const QString& text = *static_cast<const QString*>(value.constData());
                const qsizetype end = TrimTrailingBlanksView(text).size();
                ok = ok && textKeys_[static_cast<size_t>(k)];
                const QChar* units = text.constData();
                quint64 word = 0;  // four characters at a time
                for (qsizetype i = 0; i < end; ++i) {
                    char16_t c = units[i].unicode();
                    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) {
                        ok = false;
                    }
                    if (c >= u'A' && c <= u'Z') {
                        c = static_cast<char16_t>(c + (u'a' - u'A'));
                    }
                    word = (word << 16) | c;
                    if (i % 4 == 3) {
                        hash = mixIn(hash, word);
                        word = 0;
                    }
                }
                hash = mixIn(hash, word);
                hash = mixIn(hash, 0x10000 + static_cast<quint64>(end));
                kind = kText;
                break;
            }
            case QMetaType::Int:
                hash = mixIn(hash, static_cast<quint64>(static_cast<qint64>(
                                       *static_cast<const int*>(value.constData()))));
                kind = kInteger;
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                hash = mixIn(hash, static_cast<quint64>(value.toLongLong()));
                kind = kInteger;
                break;
            case QMetaType::Double: {
                double number = *static_cast<const double*>(value.constData());
                if (number == 0) {
                    number = 0;  // -0 is 0
                }
                quint64 bits = 0;
                std::memcpy(&bits, &number, sizeof bits);
                hash = mixIn(hash, bits);
                kind = kReal;
                break;
            }
            case QMetaType::QDate:
                hash =
                    mixIn(hash, static_cast<quint64>(
                                    static_cast<const QDate*>(value.constData())->toJulianDay()));
                kind = kDate;
                break;
            default:
                ok = false;
                break;
        }
        quint8& known = added_.kinds[static_cast<size_t>(k)];
        if (known == kNoKind) {
            known = kind;
        }
        ok = ok && known == kind;
        ++k;
    };
    for (int index : factIndexes_) {
        add(index);
    }
    for (int index : clubIndexes_) {
        add(index);
    }
    if (!ok) {
        // Rows that compare in other ways than the hashes tell: from now on the database
        // compares every row of the table.
        added_.mixed = true;
        return std::nullopt;
    }
    return hash;
}

std::optional<bool> StatsRowWriter::mayBeBlocked(const QVariantList& values,
                                                 std::optional<quint64> key) {
    // A row this refresh stored blocks only with the same clubs, one from before the refresh
    // with the same fact under any clubs. This refresh's rows are known by their keys' hashes;
    // a table that held no rows before the refresh needs no search at all.
    platform::SqlRowStatement* probe = &blocking_;
    if (key) {
        if (added_.hashes.contains(*key)) {
            return true;
        }
        if (lastRowidBefore_ == 0) {
            return false;
        }
        if (!leadIndexes_.isEmpty()) {
            const std::optional<bool> lead = earlierLeadExists(values);
            if (!lead) {
                return std::nullopt;
            }
            if (!*lead) {
                return false;
            }
        }
        probe = &earlierFact_;
        bindAll(earlierFact_, values, factIndexes_, 0);
        earlierFact_.bind(static_cast<int>(factIndexes_.size()), lastRowidBefore_);
    } else {
        bindAll(blocking_, values, factIndexes_, 0);
        if (!clubIndexes_.isEmpty()) {
            const auto at = static_cast<int>(factIndexes_.size());
            blocking_.bind(at, lastRowidBefore_);
            bindAll(blocking_, values, clubIndexes_, at + 1);
        }
    }
    if (!probe->exec()) {
        error_ = probe->error();
        return std::nullopt;
    }
    const bool blocked = probe->next();
    probe->finish();
    if (!probe->error().isEmpty()) {
        error_ = probe->error();
        return std::nullopt;
    }
    return blocked;
}

bool StatsRowWriter::makeLeadKey(const QVariantList& values) {
    QString& key = leadKey_;
    key.resize(0);
    for (int index : leadIndexes_) {
        const QVariant& value = values.at(index);
        if (value.typeId() == QMetaType::QString) {
            QStringView text(*static_cast<const QString*>(value.constData()));
            if (text.isNull()) {
                return false;
            }
            text = TrimTrailingBlanksView(text);
            // The length first, so that no two lists of texts give one key.
            key.append(QChar(u'T'));
            key.append(QChar(static_cast<char16_t>(text.size() & 0xFFFF)));
            key.append(QChar(static_cast<char16_t>(text.size() >> 16)));
            key.append(text);
        } else if (value.typeId() == QMetaType::QDate) {
            const qint64 day = static_cast<const QDate*>(value.constData())->toJulianDay();
            key.append(QChar(u'D'));
            for (int shift = 0; shift < 64; shift += 16) {
                key.append(QChar(static_cast<char16_t>((day >> shift) & 0xFFFF)));
            }
        } else {
            return false;
        }
    }
    return true;
}

std::optional<quint64> StatsRowWriter::leadHash(const QVariantList& values) const {
    // The values exactly as bound, as makeLeadKey writes them, but without a text made.
    quint64 hash = 0;
    for (int index : leadIndexes_) {
        const QVariant& value = values.at(index);
        if (value.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (text.isNull()) {
                return std::nullopt;
            }
            const qsizetype end = TrimTrailingBlanksView(text).size();
            hash = mixIn(hash, 0x20000 + static_cast<quint64>(end));
            const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
            qsizetype i = 0;
            for (; i + 4 <= end; i += 4) {
                quint64 word = 0;
                std::memcpy(&word, units + i, sizeof word);
                hash = mixIn(hash, word);
            }
            quint64 word = 0;
            for (; i < end; ++i) {
                word = (word << 16) | units[i];
            }
            hash = mixIn(hash, word);
        } else if (value.typeId() == QMetaType::QDate) {
            hash = mixIn(hash, 0x30000);
            hash = mixIn(hash, static_cast<quint64>(
                                   static_cast<const QDate*>(value.constData())->toJulianDay()));
        } else {
            return std::nullopt;
        }
    }
    return hash;
}

bool StatsRowWriter::leadKeyMatches(const QString& key, const QVariantList& values) const {
    const QStringView rest(key);
    qsizetype at = 0;
    for (int index : leadIndexes_) {
        const QVariant& value = values.at(index);
        if (value.typeId() == QMetaType::QString) {
            const QStringView text =
                TrimTrailingBlanksView(*static_cast<const QString*>(value.constData()));
            if (rest.size() - at < 3 + text.size() || rest[at] != u'T' ||
                rest[at + 1] != QChar(static_cast<char16_t>(text.size() & 0xFFFF)) ||
                rest[at + 2] != QChar(static_cast<char16_t>(text.size() >> 16)) ||
                rest.mid(at + 3, text.size()) != text) {
                return false;
            }
            at += 3 + text.size();
        } else {
            const qint64 day = static_cast<const QDate*>(value.constData())->toJulianDay();
            if (rest.size() - at < 5 || rest[at] != u'D') {
                return false;
            }
            for (int shift = 0, k = 1; shift < 64; shift += 16, ++k) {
                if (rest[at + k] != QChar(static_cast<char16_t>((day >> shift) & 0xFFFF))) {
                    return false;
                }
            }
            at += 5;
        }
    }
    return at == rest.size();
}

std::optional<bool> StatsRowWriter::earlierLeadExists(const QVariantList& values) {
    // Keyed by the values as bound, the database's answer for them stands: rows from before
    // the refresh are only ever replaced by rows of the same fact, which lead alike (the one
    // table whose rows a refresh deletes, the clubs', has no lead). The writers of a table
    // share the answers, as they share the key hashes: one function makes them all, with the
    // same columns. An answer is found by the hash of the values and then compared with them
    // in full: the key itself is written only for a lead not met before.
    const std::optional<quint64> hash = leadHash(values);
    if (hash) {
        const auto [first, last] = added_.leadsBefore.equal_range(*hash);
        for (auto known = first; known != last; ++known) {
            if (leadKeyMatches(known->second.first, values)) {
                return known->second.second;
            }
        }
    }
    bindAll(earlierLead_, values, leadIndexes_, 0);
    earlierLead_.bind(static_cast<int>(leadIndexes_.size()), lastRowidBefore_);
    if (!earlierLead_.exec()) {
        error_ = earlierLead_.error();
        return std::nullopt;
    }
    const bool found = earlierLead_.next();
    earlierLead_.finish();
    if (!earlierLead_.error().isEmpty()) {
        error_ = earlierLead_.error();
        return std::nullopt;
    }
    if (hash && makeLeadKey(values)) {
        added_.leadsBefore.emplace(*hash, std::pair<QString, bool>(leadKey_, found));
    }
    return found;
}

StatsRowWriter::Result StatsRowWriter::insertRow(const QVariantList& values,
                                                 std::optional<quint64> key) {
    bindAll(insert_, values, allIndexes_, 0);
    if (!insert_.exec()) {
        error_ = insert_.error();
        return Result::Refused;
    }
    const qint64 rowid = insert_.lastInsertId();
    session_.undo().inserted(table_, rowid);
    pending_.insert(rowid);
    // A row taken back later leaves its hash behind: it only sends a later row of the same key
    // to the database's comparison.
    if (key && !added_.mixed) {
        added_.hashes.insert(*key);
    }
    return Result::Stored;
}

void StatsRowWriter::keepStored() {
    session_.keepStoredRows(table_, pending_);
    pending_.clear();
}
