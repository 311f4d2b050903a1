#include "client/loading/SharedTexts.h"

#include <QHashFunctions>

#include <algorithm>
#include <mutex>
#include <vector>

namespace fieldtext {

namespace {

// Every lasting text, found by its units. A slot holds the units' hash beside the text, so that
// a look-up reads another text's units only when the hashes agree: the table is met again at
// every load, long after its slots and texts have left the processor's caches.
class LastingTexts {
public:
    QString find(QStringView units) {
        const std::size_t hash = qHash(units, std::size_t{0});
        std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        for (; !slots_[at].text.isNull(); at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && QStringView(slot.text) == units) {
                return slot.text;
            }
        }
        // Never let go, nor its units: a copy of it may be kept anywhere, as long as the process
        // runs.
        auto* kept = new char16_t[static_cast<std::size_t>(units.size()) + 1];
        std::copy(units.utf16(), units.utf16() + units.size(), kept);
        kept[units.size()] = u'\0';
        const QString lasting =
            QString::fromRawData(reinterpret_cast<const QChar*>(kept), units.size());
        slots_[at] = {hash, lasting};
        if (++count_ * 2 > slots_.size()) {
            grow();
        }
        return lasting;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        QString text;  // null: a free slot
    };

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.text.isNull()) {
                std::size_t at = slot.hash & mask;
                while (!slots_[at].text.isNull()) {
                    at = (at + 1) & mask;
                }
                slots_[at] = std::move(slot);
            }
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(256);  // a power of two, at most half used
    std::size_t count_ = 0;
};

}  // namespace

QString lastingText(QStringView units) {
    if (units.isEmpty()) {
        return units.toString();
    }
    static std::mutex mutex;
    static auto* const kept = new LastingTexts;
    const std::lock_guard lock(mutex);
    return kept->find(units);
}

QString lastingText(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    return lastingText(QStringView(text));
}

}  // namespace fieldtext
