#include "client/stats/StatsRowWriter.h"

#include "client/stats/StatsSession.h"
#include "shared/StatsCodeTables.h"

#include <bit>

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
    const bool keyed = makeRowKey(values);
    const std::optional<bool> blocked = mayBeBlocked(values, keyed);
    if (!blocked) {
        return Result::Refused;
    }
    if (!*blocked) {
        return insertRow(values, keyed);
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
    return insertRow(values, keyed);
}

namespace {

// Kinds of key value, as StatsSession::AddedKeys keeps them per column.
enum KeyKind : quint8 { kNoKind, kText, kInteger, kReal, kDate };

void appendWord(QString& key, quint64 word) {
    for (int shift = 0; shift < 64; shift += 16) {
        key.append(QChar(static_cast<char16_t>(word >> shift)));
    }
}

// Appends the value to a key: its kind, then its bits; a text without its trailing blanks and
// after its length, so that no two lists of values give one key. `lowerAscii` lowers the text's
// ASCII letters, as COLLATE NOCASE compares them. Gives the value's kind; kNoKind, and nothing
// appended, for a value no key holds.
KeyKind appendKeyValue(QString& key, const QVariant& value, bool lowerAscii) {
    switch (value.typeId()) {
        case QMetaType::QString: {
            const QStringView text =
                TrimTrailingBlanksView(*static_cast<const QString*>(value.constData()));
            key.append(QChar(u'T'));
            appendWord(key, static_cast<quint64>(text.size()));
            const qsizetype start = key.size();
            key.append(text);
            if (lowerAscii) {
                QChar* units = key.data();
                for (qsizetype i = start; i < key.size(); ++i) {
                    if (units[i] >= u'A' && units[i] <= u'Z') {
                        units[i] = QChar(char16_t(units[i].unicode() + (u'a' - u'A')));
                    }
                }
            }
            return kText;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            key.append(QChar(u'I'));
            appendWord(key, static_cast<quint64>(value.toLongLong()));
            return kInteger;
        case QMetaType::Double: {
            double number = *static_cast<const double*>(value.constData());
            if (number == 0) {
                number = 0;  // -0 is 0
            }
            key.append(QChar(u'R'));
            appendWord(key, std::bit_cast<quint64>(number));
            return kReal;
        }
        case QMetaType::QDate:
            key.append(QChar(u'D'));
            appendWord(key, static_cast<quint64>(
                                static_cast<const QDate*>(value.constData())->toJulianDay()));
            return kDate;
        default:
            return kNoKind;
    }
}

// Whether the database may read the text otherwise than as its units stand (a NUL, a
// surrogate).
bool readOtherwise(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() == 0 || c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool StatsRowWriter::makeRowKey(const QVariantList& values) {
    if (added_.mixed) {
        return false;
    }
    const qsizetype keyCount = factIndexes_.size() + clubIndexes_.size();
    if (added_.kinds.empty()) {
        added_.kinds.assign(static_cast<size_t>(keyCount), kNoKind);
    }
    rowKey_.resize(0);
    bool ok = true;
    std::size_t k = 0;
    auto add = [&](int index) {
        const QVariant& value = values.at(index);
        const KeyKind kind = appendKeyValue(rowKey_, value, true);
        // A text compares as the key holds it only where the database takes it as it stands: a
        // text in a column of numbers is compared as the number it may stand for.
        if (kind == kText &&
            (!textKeys_[k] || readOtherwise(*static_cast<const QString*>(value.constData())))) {
            ok = false;
        }
        quint8& known = added_.kinds[k];
        if (known == kNoKind) {
            known = kind;
        }
        ok = ok && kind != kNoKind && known == kind;
        ++k;
    };
    for (int index : factIndexes_) {
        add(index);
    }
    for (int index : clubIndexes_) {
        add(index);
    }
    if (!ok) {
        // Rows that compare in other ways than the keys tell: from now on the database
        // compares every row of the table.
        added_.mixed = true;
    }
    return ok;
}

std::optional<bool> StatsRowWriter::mayBeBlocked(const QVariantList& values, bool keyed) {
    // A row this refresh stored blocks only with the same clubs, one from before the refresh
    // with the same fact under any clubs. This refresh's rows are known by their keys' hashes;
    // a table that held no rows before the refresh needs no search at all.
    platform::SqlRowStatement* probe = &blocking_;
    if (keyed) {
        if (added_.hashes.contains(qHash(rowKey_))) {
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
    leadKey_.resize(0);
    for (int index : leadIndexes_) {
        const QVariant& value = values.at(index);
        if (value.typeId() == QMetaType::QString &&
            static_cast<const QString*>(value.constData())->isNull()) {
            return false;
        }
        const KeyKind kind = appendKeyValue(leadKey_, value, false);
        if (kind != kText && kind != kDate) {
            return false;
        }
    }
    return true;
}

std::optional<bool> StatsRowWriter::earlierLeadExists(const QVariantList& values) {
    // Keyed by the values as bound, the database's answer for them stands: rows from before
    // the refresh are only ever replaced by rows of the same fact, which lead alike (the one
    // table whose rows a refresh deletes, the clubs', has no lead). The writers of a table
    // share the answers, as they share the row keys: one function makes them all, with the
    // same columns.
    const bool keyed = makeLeadKey(values);
    if (keyed) {
        const auto known = added_.leadsBefore.constFind(leadKey_);
        if (known != added_.leadsBefore.constEnd()) {
            return *known;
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
    if (keyed) {
        // A copy of its own: the key's storage serves the next row.
        added_.leadsBefore.insert(QStringView(leadKey_).toString(), found);
    }
    return found;
}

StatsRowWriter::Result StatsRowWriter::insertRow(const QVariantList& values, bool keyed) {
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
    if (keyed && !added_.mixed) {
        added_.hashes.insert(qHash(rowKey_));
    }
    return Result::Stored;
}

void StatsRowWriter::keepStored() {
    session_.keepStoredRows(table_, pending_);
    pending_.clear();
}
