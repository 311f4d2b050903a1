#include "client/files/NewsAndManagers.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "platform/CodePage.h"
#include "platform/FileLimits.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

constexpr int kListNameWidth = 20;

// The address sits between " - " and " (". A club name may itself hold " - ", so the address
// starts after the last " - " before the bracket.
QStringView addressOf(QStringView line) {
    const qsizetype bracket = line.indexOf(u" (");
    if (bracket >= 0) {
        const qsizetype dash = line.lastIndexOf(u" - ", bracket);
        if (dash >= 0 && dash + 3 <= bracket) {
            return line.mid(dash + 3, bracket - dash - 3);
        }
    }
    return TextBetweenView(line, u" - ", u" (");
}

// The first line of a file, decoded; nothing when the file is empty or cannot be read, or is
// larger than any game file: such a file is not the game master's.
std::optional<QString> firstLine(const QString& path) {
    QFile file(path);
    // Read in blocks straight from the file up to the first line end: a weekly file's heading is
    // all the list wants of it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() > platform::kMaxGameFileBytes) {
        return std::nullopt;
    }
    constexpr qint64 kBlock = 512;
    QByteArray bytes = file.read(kBlock);
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    qsizetype end = bytes.indexOf('\n');
    while (end < 0) {
        const QByteArray more = file.read(kBlock);
        if (more.isEmpty()) {
            end = bytes.size();
            break;
        }
        const qsizetype from = bytes.size();
        bytes += more;
        end = bytes.indexOf('\n', from);
    }
    while (end > 0 && bytes[end - 1] == '\r') {
        --end;
    }
    return platform::gameCodePage().decode(QByteArrayView(bytes.constData(), end));
}

}  // namespace

std::vector<ManagerRec> ParseManagerEmails(const platform::TextLines& lines) {
    std::vector<ManagerRec> book;
    QSet<QString> known;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines[n];
        if (!line.contains(u'@')) {
            continue;
        }
        QString name = TextBetweenView(line, u" (", u")").trimmed().toString();
        if (known.contains(name)) {
            continue;  // a manager's first line decides his address
        }
        known.insert(name);
        book.push_back({std::move(name), addressOf(line).trimmed().toString()});
    }
    return book;
}

std::vector<ManagerRec> ParseManagerEmails(const QStringList& lines) {
    return ParseManagerEmails(platform::TextLines(lines));
}

QString ManagerListName(const ManagerRec& manager) {
    return manager.Name.leftJustified(kListNameWidth, u' ');
}

void LoadWeeklyNewsList() {
    WeeklyData& data = weeklyData();
    data.News.clear();
    const QString folder = platform::programPath(QStringLiteral("Weekly"));
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (name == u"CLUBSQUA.TXT") {
            continue;
        }
        const auto title = firstLine(dir.filePath(name));
        if (!title) {
            continue;  // an empty file has no heading to list it by
        }
        data.News.push_back({*title, name});
    }
    emit clientModel().newsLoaded();
}

void LoadManagerEmails() {
    WeeklyData& data = weeklyData();
    data.ManagerBook.clear();
    QString why;
    // Spelt as the game master's archive spells it, so that the folders are listed only when the
    // names on disk differ in case.
    const auto lines =
        platform::readTextLines(platform::programPath(QStringLiteral("Weekly/EMAILS.TXT")), &why);
    data.HasManagerBook = lines.has_value();
    if (lines) {
        data.ManagerBook = ParseManagerEmails(*lines);
    } else if (why == platform::tooLargeReason()) {
        // A missing file only means that this game has no address book; one that is there but
        // refused must not pass as that.
        clientModel().prompter().ask(
            QStringLiteral("The managers' addresses could not be read from Weekly\\EMAILS.TXT: "
                           "%1.")
                .arg(why),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Managers' addresses not loaded"));
    }
    emit clientModel().managersLoaded();
}
