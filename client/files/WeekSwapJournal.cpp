#include "client/files/WeekSwapJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "client/files/HeldOrders.h"
#include "platform/AtomicFile.h"
#include "platform/FileMoves.h"
#include "platform/OwnJsonFile.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"

namespace {

const QString kKind = QStringLiteral("valmora week swap");
constexpr int kVersion = 1;

// A journal of the largest swap is a few kilobytes a thousand files; nothing near this is one.
constexpr qint64 kMaxJournalBytes = 16 * 1024 * 1024;

// A squad sheet's turn identifier is at most 22 characters, the end of its line; a journal's turn
// far longer than that, blanks and all, was not written by a swap.
constexpr qsizetype kLongestTurn = 100;

// The folders of the game folder a swap works in: the new week is unpacked into the first two,
// and last week's files of all three are put aside in folders directly inside them.
const QString kSquadsheets = QStringLiteral("Squadsheets");
const QString kWeekly = QStringLiteral("Weekly");
const QString kOrderform = QStringLiteral("Orderform");
const QString kOrdersNotKeptKey = QStringLiteral("ordersNotKept");
const QString kFormsWrittenAnewKey = QStringLiteral("formsWrittenAnew");
const QString kLastStepsMadeKey = QStringLiteral("lastStepsMade");
// A line naming a club and a match: their names are a few dozen characters.
constexpr qsizetype kLongestLine = 1000;

// A folder of the swap by its name, as the swap names the folders it makes.
enum class FolderKind { Staging, Dropped, Backup, Other };

FolderKind folderKind(const QString& name) {
    // The dated backup folders: DDMMYYYY, then _1, _2 ... for a second one of the day.
    static const QRegularExpression backup(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{8}(_[0-9]+)?")));
    if (WeekSwapJournal::IsSwapFolderName(name, WeekSwapJournal::kStagingPrefix)) {
        return FolderKind::Staging;
    }
    if (WeekSwapJournal::IsSwapFolderName(name, WeekSwapJournal::kDroppedPrefix)) {
        return FolderKind::Dropped;
    }
    return backup.match(name).hasMatch() ? FolderKind::Backup : FolderKind::Other;
}

bool isNamed(const QString& name, const QString& folder) {
    return name.compare(folder, Qt::CaseInsensitive) == 0;
}

// Reads a journal's object, refusing at the first thing a swap would not have written.
class JournalReader {
public:
    JournalReader(const QJsonObject& object, QString base)
        : object_(object), base_(std::move(base)) {}

    std::optional<WeekSwapRecord> read() {
        const QJsonValue whole = object_.value(QStringLiteral("whole"));
        if (!whole.isBool()) {
            return refuse(QStringLiteral("its mark \"whole\" is not true or false"));
        }
        record_.whole = whole.toBool();
        const QJsonValue turn = object_.value(QStringLiteral("turn"));
        if (!turn.isUndefined() && !turn.isString()) {
            return refuse(QStringLiteral("its turn is not a text"));
        }
        record_.turn = turn.toString();
        if (record_.turn.size() > kLongestTurn) {
            return refuse(
                QStringLiteral("its turn is a text of %1 characters, longer than any turn")
                    .arg(record_.turn.size()));
        }
        if (!readCount(QStringLiteral("takenBack"), record_.takenBack) ||
            !readCount(QStringLiteral("asideAtTakeBack"), record_.asideAtTakeBack)) {
            return std::nullopt;
        }
        const QJsonValue undone = object_.value(QStringLiteral("undone"));
        if (!undone.isUndefined() && !undone.isBool()) {
            return refuse(QStringLiteral("its mark \"undone\" is not true or false"));
        }
        record_.undone = undone.toBool();
        const QJsonValue again = object_.value(QStringLiteral("weekAgain"));
        if (!again.isUndefined() && !again.isBool()) {
            return refuse(QStringLiteral("its mark \"weekAgain\" is not true or false"));
        }
        record_.weekAgain = again.toBool();
        const QJsonValue made = object_.value(kLastStepsMadeKey);
        if (!made.isUndefined() && !made.isBool()) {
            return refuse(
                QStringLiteral("its mark \"%1\" is not true or false").arg(kLastStepsMadeKey));
        }
        if (made.isBool()) {
            record_.lastStepsMade = made.toBool();
        }
        if (!readOrdersNotKept()) {
            return std::nullopt;
        }
        if (!readFolders() || !readMoves() || !readUnpacked() || !readFormsWrittenAnew() ||
            !foldersAreFolders()) {
            return std::nullopt;
        }
        // A release before this one named the hidden folder of Orderform that the week loaded,
        // sent again, writes its forms anew into before its journal said that the week was that
        // week: such a journal, cut before its first move, is an unpacking cut short, and what
        // it wrote there goes as the rest of the unpacking does. A swap that moves anything says
        // which week it is first.
        if (!unsaidOrderformStaging_.isEmpty() && !record_.moves.isEmpty()) {
            return refuse(
                QStringLiteral("its list \"staging\" names the folder %1, which no swap makes")
                    .arg(platform::quoted(unsaidOrderformStaging_)));
        }
        // A take-back counts the files aside among those the swap put there: more than it moved
        // would have a start say it put back files that no swap moved.
        if (record_.asideAtTakeBack > lastWeekMoved_) {
            return refuse(QStringLiteral("its count \"asideAtTakeBack\" says %1 of last week's "
                                         "files stood aside, but it moved only %2 of them")
                              .arg(record_.asideAtTakeBack)
                              .arg(lastWeekMoved_));
        }
        return std::move(record_);
    }

    const QString& why() const { return why_; }

private:
    std::nullopt_t refuse(const QString& why) {
        why_ = why;
        return std::nullopt;
    }

    // The lines naming orders not kept, when the journal has them: short texts, no more than a
    // swap has clubs' fixtures.
    bool readOrdersNotKept() {
        const QJsonValue value = object_.value(kOrdersNotKeptKey);
        if (value.isUndefined()) {
            return true;
        }
        const QJsonArray lines = value.toArray();
        if (!value.isArray() || lines.size() > WeekSwapJournal::kMostMoves) {
            refuse(
                QStringLiteral("its list \"%1\" is not a list of orders").arg(kOrdersNotKeptKey));
            return false;
        }
        for (const QJsonValue& line : lines) {
            if (!line.isString() || line.toString().size() > kLongestLine ||
                line.toString().contains(u'\n') || line.toString().contains(u'\r')) {
                refuse(QStringLiteral("its list \"%1\" holds something other than a line of text")
                           .arg(kOrdersNotKeptKey));
                return false;
            }
            record_.ordersNotKept.append(line.toString());
        }
        return true;
    }

    // The count `key` of files, when the journal has it: at most as many as a swap moves.
    bool readCount(const QString& key, int& count) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined()) {
            return true;
        }
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > WeekSwapJournal::kMostMoves ||
            number != std::floor(number)) {
            refuse(QStringLiteral("its count \"%1\" is not a count of files").arg(key));
            return false;
        }
        count = int(number);
        return true;
    }

    // The names of a path of the journal: a folder of the swap, then one or two more; none (and
    // the reason given) when it is anything else.
    std::optional<QStringList> names(const QString& stored, qsizetype least, qsizetype most) {
        const QStringList parts = stored.split(u'/');
        for (const QString& part : parts) {
            if (part.isEmpty() || part == u"." || part == u"..") {
                refuse(QStringLiteral("the path %1 does not lead to a place inside the game "
                                      "folder")
                           .arg(platform::quoted(stored)));
                return std::nullopt;
            }
        }
        if (parts.size() < least || parts.size() > most ||
            !(isNamed(parts[0], kSquadsheets) || isNamed(parts[0], kWeekly) ||
              isNamed(parts[0], kOrderform))) {
            refuse(QStringLiteral("the path %1 is not one of the places a swap works in")
                       .arg(platform::quoted(stored)));
            return std::nullopt;
        }
        return parts;
    }

    // The list `key` of the object as its texts; none when it is not a list of texts.
    std::optional<QStringList> texts(const QString& key) {
        const QJsonValue value = object_.value(key);
        if (!value.isArray()) {
            refuse(QStringLiteral("it has no list \"%1\"").arg(key));
            return std::nullopt;
        }
        QStringList list;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString()) {
                refuse(QStringLiteral("its list \"%1\" holds something other than paths").arg(key));
                return std::nullopt;
            }
            list.append(item.toString());
        }
        return list;
    }

    // A list of folders of one of `kinds`, each directly in a folder of the swap.
    std::optional<QStringList> folderList(const QString& key,
                                          std::initializer_list<FolderKind> kinds) {
        const std::optional<QStringList> list = texts(key);
        if (!list) {
            return std::nullopt;
        }
        for (const QString& folder : *list) {
            const std::optional<QStringList> parts = names(folder, 2, 2);
            if (!parts) {
                return std::nullopt;
            }
            const FolderKind kind = folderKind(parts->at(1));
            // The new week is unpacked only into the sheets' and weekly folders, and only they are
            // backed up; the orderforms are put aside to be deleted, and only the week loaded, sent
            // again, writes some anew (its sheets listing other fixtures).
            const bool formsAnew = kind == FolderKind::Staging && isNamed(parts->at(0), kOrderform);
            const bool allowed =
                std::find(kinds.begin(), kinds.end(), kind) != kinds.end() &&
                (kind == FolderKind::Dropped || !isNamed(parts->at(0), kOrderform) || formsAnew);
            if (formsAnew && !record_.weekAgain) {
                unsaidOrderformStaging_ = folder;
            }
            if (!allowed) {
                refuse(QStringLiteral("its list \"%1\" names the folder %2, which no swap makes")
                           .arg(key, platform::quoted(folder)));
                return std::nullopt;
            }
        }
        return list;
    }

    bool readFolders() {
        std::optional<QStringList> folders =
            folderList(QStringLiteral("folders"), {FolderKind::Dropped, FolderKind::Backup});
        if (!folders) {
            return false;
        }
        std::optional<QStringList> dropped =
            folderList(QStringLiteral("dropped"), {FolderKind::Dropped});
        if (!dropped) {
            return false;
        }
        for (const QString& folder : *dropped) {
            if (!folders->contains(folder)) {
                refuse(QStringLiteral("it would delete the folder %1, which the swap did not "
                                      "make")
                           .arg(platform::quoted(folder)));
                return false;
            }
        }
        std::optional<QStringList> staging =
            folderList(QStringLiteral("staging"), {FolderKind::Staging});
        if (!staging) {
            return false;
        }
        relativeFolders_ = *folders;
        relativeStaging_ = *staging;
        record_.folders = placed(*folders);
        record_.dropped = placed(*dropped);
        record_.staging = placed(*staging);
        return true;
    }

    // Each move takes one name out of a folder of the swap into a folder the swap made in it, or
    // out of an unpacked folder into the folder it stands in.
    bool readMoves() {
        const QJsonValue value = object_.value(QStringLiteral("moves"));
        if (!value.isArray()) {
            refuse(QStringLiteral("it has no list \"moves\""));
            return false;
        }
        const QJsonArray moves = value.toArray();
        if (moves.size() > WeekSwapJournal::kMostMoves) {
            refuse(QStringLiteral("it lists %1 moves, more than a swap ever makes (%2)")
                       .arg(moves.size())
                       .arg(WeekSwapJournal::kMostMoves));
            return false;
        }
        for (const QJsonValue& move : moves) {
            const QJsonArray pair = move.toArray();
            if (!move.isArray() || pair.size() != 2 || !pair.at(0).isString() ||
                !pair.at(1).isString()) {
                refuse(
                    QStringLiteral("its list \"moves\" holds something other than pairs of "
                                   "paths"));
                return false;
            }
            const QString from = pair.at(0).toString();
            const QString to = pair.at(1).toString();
            const std::optional<QStringList> f = names(from, 2, 3);
            if (!f) {
                return false;
            }
            const std::optional<QStringList> t = names(to, 2, 3);
            if (!t) {
                return false;
            }
            const auto folderOf = [](const QStringList& parts) {
                return parts[0] + u'/' + parts[1];
            };
            const bool putAside = f->size() == 2 && t->size() == 3 && t->at(0) == f->at(0) &&
                                  t->at(2) == f->at(1) && relativeFolders_.contains(folderOf(*t));
            const bool movedIn = f->size() == 3 && t->size() == 2 && f->at(0) == t->at(0) &&
                                 f->at(2) == t->at(1) && relativeStaging_.contains(folderOf(*f));
            if (!putAside && !movedIn) {
                refuse(QStringLiteral("the move of %1 to %2 is not one a swap makes")
                           .arg(platform::quoted(from), platform::quoted(to)));
                return false;
            }
            record_.moves.append({placed(from), placed(to)});
            foldersNamed_.append(f->at(0));
            lastWeekMoved_ += putAside ? 1 : 0;
        }
        return true;
    }

    // The files the unpacking was to write, each directly in one of the unpacked folders. A
    // journal of an earlier version lists none: its moves name every file it unpacked.
    bool readUnpacked() {
        if (object_.value(QStringLiteral("unpacked")).isUndefined()) {
            return true;
        }
        const std::optional<QStringList> list = texts(QStringLiteral("unpacked"));
        if (!list) {
            return false;
        }
        if (list->size() > WeekSwapJournal::kMostMoves) {
            refuse(QStringLiteral("it lists %1 files unpacked, more than a swap ever makes (%2)")
                       .arg(list->size())
                       .arg(WeekSwapJournal::kMostMoves));
            return false;
        }
        for (const QString& file : *list) {
            const std::optional<QStringList> parts = names(file, 3, 3);
            if (!parts) {
                return false;
            }
            if (!relativeStaging_.contains(parts->at(0) + u'/' + parts->at(1))) {
                refuse(QStringLiteral("its list \"unpacked\" names %1, which no swap unpacks")
                           .arg(platform::quoted(file)));
                return false;
            }
            record_.unpacked.append(placed(file));
        }
        return true;
    }

    // The orderforms written anew, when the journal lists them: each a file directly in
    // Orderform, with the digests of the form replaced (or none) and of the form written.
    bool readFormsWrittenAnew() {
        const QJsonValue value = object_.value(kFormsWrittenAnewKey);
        if (value.isUndefined()) {
            return true;
        }
        const QJsonArray forms = value.toArray();
        if (!value.isArray() || forms.size() > WeekSwapJournal::kMostMoves) {
            refuse(QStringLiteral("its list \"%1\" is not a list of orderforms")
                       .arg(kFormsWrittenAnewKey));
            return false;
        }
        for (const QJsonValue& item : forms) {
            const QJsonObject form = item.toObject();
            const QJsonValue path = form.value(QStringLiteral("form"));
            WeekSwapRecord::FormWrittenAnew read;
            if (!item.isObject() || !path.isString() ||
                !ReadDigestJson(form.value(QStringLiteral("before")), read.before) ||
                !ReadDigestJson(form.value(QStringLiteral("after")), read.after, false)) {
                refuse(QStringLiteral("its list \"%1\" holds something other than orderforms "
                                      "with their digests")
                           .arg(kFormsWrittenAnewKey));
                return false;
            }
            const std::optional<QStringList> parts = names(path.toString(), 2, 2);
            if (!parts) {
                return false;
            }
            if (!isNamed(parts->at(0), kOrderform)) {
                refuse(QStringLiteral("its list \"%1\" names %2, which is no orderform")
                           .arg(kFormsWrittenAnewKey, platform::quoted(path.toString())));
                return false;
            }
            read.path = placed(path.toString());
            record_.formsWrittenAnew.append(std::move(read));
        }
        return true;
    }

    // Every folder the journal leads through is a folder. Squadsheets, Weekly and Orderform may be
    // links (the manager's own set-up, through which the program reads and writes every day and
    // the swap itself worked), but no folder the swap made inside them: a link there would take
    // its moves and deletions elsewhere.
    bool foldersAreFolders() {
        QStringList folders = foldersNamed_;
        for (const QString& folder : relativeFolders_ + relativeStaging_) {
            folders.append(folder.section(u'/', 0, 0));
        }
        folders.removeDuplicates();
        for (const QString& folder : folders) {
            struct stat st {};
            if (::stat(QFile::encodeName(placed(folder)).constData(), &st) == 0 &&
                !S_ISDIR(st.st_mode)) {
                return notAFolder(folder);
            }
        }
        for (const QString& folder : relativeFolders_ + relativeStaging_) {
            struct stat st {};
            if (::lstat(QFile::encodeName(placed(folder)).constData(), &st) != 0) {
                continue;  // nothing there, nothing done there
            }
            if (S_ISLNK(st.st_mode)) {
                refuse(QStringLiteral("the folder %1 is a link").arg(platform::quoted(folder)));
                return false;
            }
            if (!S_ISDIR(st.st_mode)) {
                return notAFolder(folder);
            }
        }
        return true;
    }

    bool notAFolder(const QString& folder) {
        refuse(QStringLiteral("%1 is not a folder").arg(platform::quoted(folder)));
        return false;
    }

    QString placed(const QString& relative) const { return base_ + u'/' + relative; }
    QStringList placed(const QStringList& relative) const {
        QStringList paths;
        for (const QString& path : relative) {
            paths.append(placed(path));
        }
        return paths;
    }

    const QJsonObject& object_;
    const QString base_;
    WeekSwapRecord record_;
    QStringList relativeFolders_;
    QStringList relativeStaging_;
    QStringList foldersNamed_;  // the folders of the swap the moves work in
    int lastWeekMoved_ = 0;     // the moves that put last week's files aside
    // A hidden folder of Orderform for forms written anew, named where the journal does not say
    // that the week is the week loaded, sent again.
    QString unsaidOrderformStaging_;
    QString why_;
};

}  // namespace

bool WeekSwapJournal::IsSwapFolderName(const QString& name, const char* prefix) {
    const QLatin1StringView start(prefix);
    if (name.size() != start.size() + 6 || !name.startsWith(start)) {
        return false;
    }
    return std::all_of(name.begin() + start.size(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    });
}

QStringList WeekSwapJournal::SwapFoldersInGame() {
    QStringList found;
    for (const QString& name : {kSquadsheets, kWeekly, kOrderform}) {
        const QString folder = platform::programPath(name);
        const QStringList entries = QDir(folder).entryList(
            QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            if (IsSwapFolderName(entry, kStagingPrefix) ||
                IsSwapFolderName(entry, kDroppedPrefix)) {
                found.append(folder + u'/' + entry);
            }
        }
    }
    return found;
}

namespace {

// The entries of `folder`, hidden ones too, by name.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool isPlainFile(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folder has something of somebody else's in it: it says so for every clean-up after.
void markLeftBehind(const QString& folder, const QStringList& staying) {
    const QLatin1StringView mark(WeekSwapJournal::kLeftBehindMark);
    if (staying.contains(mark)) {
        return;
    }
    platform::writeFileAtomic(
        folder + u'/' + mark,
        QByteArrayLiteral("Load Turn made this hidden folder for a new week. What it still holds "
                          "besides this file was not put here by Load Turn, which leaves it as "
                          "it is: move out what you want to keep and delete the folder.\r\n"));
}

// Removes the left-behind mark when nothing but it is left, then the folder. What stays. Only a
// plain file is the mark: anything else of its name is somebody's, named as anything else is.
QStringList removeWhenOnlyMarked(const QString& folder, const QByteArray& where) {
    QStringList staying = entriesOf(folder);
    const QLatin1StringView mark(WeekSwapJournal::kLeftBehindMark);
    const QByteArray markPath = QFile::encodeName(folder + u'/' + mark);
    const bool marked = staying.contains(mark) && isPlainFile(markPath);
    if (marked && staying.size() == 1 && ::unlink(markPath.constData()) == 0) {
        staying.clear();
    }
    if (staying.isEmpty()) {
        return ::rmdir(where.constData()) == 0 ? QStringList{} : QStringList{folder};
    }
    markLeftBehind(folder, staying);
    if (marked) {
        staying.removeAll(mark);
    }
    QStringList paths;
    for (const QString& name : staying) {
        paths.append(folder + u'/' + name);
    }
    return paths;
}

// True when `folder` can be cleared: a folder, not a link that would lead the removal out of it.
bool isRealFolder(const QByteArray& where, bool* there) {
    struct stat st {};
    *there = ::lstat(where.constData(), &st) == 0;
    return *there && S_ISDIR(st.st_mode);
}

}  // namespace

QStringList WeekSwapJournal::RemoveSwapFolder(const QString& folder, const QStringList& madeThere,
                                              const std::function<void()>& removed) {
    const QByteArray where = QFile::encodeName(folder);
    bool there = false;
    if (!isRealFolder(where, &there)) {
        return there ? QStringList{folder} : QStringList{};
    }
    QSet<QString> named;
    for (const QString& path : madeThere) {
        const QFileInfo entry(path);
        if (entry.path() == folder) {
            named.insert(entry.fileName());
        }
    }
    for (const QString& name : entriesOf(folder)) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            continue;
        }
        // The swap put aside whatever was not a folder; it unpacks only plain files, each
        // through a temporary file beside it.
        const bool made =
            named.contains(name)
                ? !S_ISDIR(st.st_mode)
                : S_ISREG(st.st_mode) &&
                      std::any_of(named.begin(), named.end(), [&](const QString& own) {
                          return platform::isAtomicTemporaryOf(name, own);
                      });
        if (made && ::unlink(path.constData()) == 0 && removed) {
            removed();
        }
    }
    return removeWhenOnlyMarked(folder, where);
}

bool WeekSwapJournal::HoldsLeftBehindMark(const QString& folder) {
    return isPlainFile(QFile::encodeName(folder + u'/' + QLatin1StringView(kLeftBehindMark)));
}

WeekSwapJournal::FolderHolds WeekSwapJournal::WhatSwapFolderHolds(const QString& folder) {
    const QStringList entries = entriesOf(folder);
    if (entries.isEmpty()) {
        return FolderHolds::Nothing;
    }
    if (HoldsLeftBehindMark(folder)) {
        return FolderHolds::LeftBehind;
    }
    const bool anyFile = std::any_of(entries.begin(), entries.end(), [&](const QString& name) {
        return isPlainFile(QFile::encodeName(folder + u'/' + name));
    });
    return anyFile ? FolderHolds::SwapFiles : FolderHolds::LeftBehind;
}

QStringList WeekSwapJournal::MadeBySwap(const WeekSwapRecord& record) {
    QStringList made = record.unpacked;
    for (const auto& [from, to] : record.moves) {
        made << from << to;
    }
    return made;
}

QStringList WeekSwapJournal::RemoveWholeSwapsFolders(const WeekSwapRecord& record) {
    const QStringList made = MadeBySwap(record);
    QStringList staying;
    const QStringList own = record.dropped + record.staging;
    for (const QString& folder : own) {
        staying += RemoveSwapFolder(folder, made);
    }
    for (const QString& folder : SwapFoldersInGame()) {
        if (own.contains(folder)) {
            continue;
        }
        // No journal says what another swap's folder holds: a swap whose journal is gone, or a
        // folder whose mark the manager deleted while he emptied it. Its files may be his: they
        // stay, and the mark says so from now on. An empty one goes.
        staying += RemoveSwapFolder(folder, {});
    }
    return staying;
}

QString WeekSwapJournalPath() {
    return platform::programPath(QString::fromLatin1(WeekSwapJournal::kFileName));
}

bool WriteWeekSwapJournal(const QString& base, const WeekSwapRecord& record, QString* error) {
    bool inside = true;
    const auto paths = [&](const QStringList& list) {
        QJsonArray array;
        for (const QString& path : list) {
            const QString relative = platform::relativeBelow(base, path);
            inside = inside && !relative.isEmpty();
            array.append(relative);
        }
        return array;
    };
    QJsonArray moves;
    for (const auto& [from, to] : record.moves) {
        moves.append(paths({from, to}));
    }
    QJsonObject object;
    object.insert(QStringLiteral("journal"), kKind);
    object.insert(QStringLiteral("version"), kVersion);
    object.insert(QStringLiteral("whole"), record.whole);
    object.insert(QStringLiteral("turn"), record.turn);
    object.insert(QStringLiteral("folders"), paths(record.folders));
    object.insert(QStringLiteral("dropped"), paths(record.dropped));
    object.insert(QStringLiteral("staging"), paths(record.staging));
    object.insert(QStringLiteral("moves"), moves);
    object.insert(QStringLiteral("unpacked"), paths(record.unpacked));
    if (record.takenBack > 0) {
        object.insert(QStringLiteral("takenBack"), record.takenBack);
    }
    if (record.asideAtTakeBack >= 0) {
        object.insert(QStringLiteral("asideAtTakeBack"), record.asideAtTakeBack);
    }
    if (record.undone) {
        object.insert(QStringLiteral("undone"), true);
    }
    if (record.weekAgain) {
        object.insert(QStringLiteral("weekAgain"), true);
    }
    if (!record.ordersNotKept.isEmpty()) {
        object.insert(kOrdersNotKeptKey, QJsonArray::fromStringList(record.ordersNotKept));
    }
    if (!record.formsWrittenAnew.isEmpty()) {
        QJsonArray forms;
        for (const WeekSwapRecord::FormWrittenAnew& form : record.formsWrittenAnew) {
            QJsonObject entry;
            entry.insert(QStringLiteral("form"), paths({form.path}).at(0));
            entry.insert(QStringLiteral("before"), DigestJson(form.before));
            entry.insert(QStringLiteral("after"), DigestJson(form.after));
            forms.append(entry);
        }
        object.insert(kFormsWrittenAnewKey, forms);
    }
    if (record.lastStepsMade) {
        object.insert(kLastStepsMadeKey, *record.lastStepsMade);
    }
    if (!inside) {
        if (error) {
            *error = QStringLiteral("a path of the swap lies outside the game folder %1").arg(base);
        }
        return false;
    }
    return platform::writeFileAtomic(WeekSwapJournalPath(),
                                     QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

bool MarkWeekSwapJournalLastStepsMade(QString* error) {
    const QString path = WeekSwapJournalPath();
    const auto failed = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(file.errorString());
    }
    QByteArray bytes = file.read(kMaxJournalBytes + 1);
    file.close();
    if (bytes.size() > kMaxJournalBytes) {
        return failed(QStringLiteral("it is larger than a journal ever is"));
    }
    // As the writer puts it: each key of the object on a line of its own, four blanks in. JSON
    // writes no line break inside a text, so that line is the mark's and nothing else's.
    const QByteArray mark =
        QByteArrayLiteral("\n    \"") + kLastStepsMadeKey.toLatin1() + QByteArrayLiteral("\": ");
    const QByteArray unmarked = mark + QByteArrayLiteral("false");
    const qsizetype at = bytes.indexOf(unmarked);
    if (at >= 0 && bytes.indexOf(unmarked, at + 1) < 0) {
        bytes.replace(at, unmarked.size(), mark + QByteArrayLiteral("true"));
    } else {
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
        if (!document.isObject()) {
            return failed(QStringLiteral("it is not a journal of this program"));
        }
        QJsonObject object = document.object();
        object.insert(kLastStepsMadeKey, true);
        bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    }
    platform::AtomicFileWriter marked(path);
    marked.leaveFolderUnsynced();
    if (!marked.open() || !marked.write(bytes) || !marked.commit()) {
        return failed(marked.errorString());
    }
    return true;
}

std::optional<WeekSwapRecord> ReadWeekSwapJournal(const QString& path, const QString& base,
                                                  QString* error) {
    QString why;
    const auto refused = [&]() -> std::optional<WeekSwapRecord> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    const std::optional<QJsonObject> object =
        platform::readOwnJsonFile(path,
                                  {QStringLiteral("journal"), kKind, kVersion, kMaxJournalBytes,
                                   QStringLiteral("a journal ever does"),
                                   QStringLiteral("it is not a journal of this program")},
                                  &why);
    if (!object) {
        return refused();
    }
    JournalReader reader(*object, QDir::cleanPath(base));
    std::optional<WeekSwapRecord> record = reader.read();
    if (!record) {
        why = reader.why();
        return refused();
    }
    return record;
}
