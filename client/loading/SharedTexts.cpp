#include "client/loading/SharedTexts.h"

#include <QHash>

#include <mutex>

namespace fieldtext {

QString lastingText(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    static std::mutex mutex;
    // Never let go, nor the units of its texts: a copy of one may be kept anywhere, as long as
    // the process runs.
    static auto* const kept = new QHash<QString, QString>;
    const std::lock_guard lock(mutex);
    if (const auto found = kept->constFind(text); found != kept->constEnd()) {
        return found.value();
    }
    auto* units = new char16_t[static_cast<std::size_t>(text.size()) + 1];
    std::copy(text.utf16(), text.utf16() + text.size(), units);
    units[text.size()] = u'\0';
    const QString lasting =
        QString::fromRawData(reinterpret_cast<const QChar*>(units), text.size());
    kept->insert(text, lasting);
    return lasting;
}

}  // namespace fieldtext
