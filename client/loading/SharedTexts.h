#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/CodePage.h"

// Reading a game file's values from its bytes, or from text already decoded, without a string
// per value.
namespace fieldtext {

// A run of a line's characters, in the units the text is held in: the file's own bytes, which
// are decoded only where a value is kept, or the characters of a line already decoded.
template <typename Unit>
struct Span {
    const Unit* data = nullptr;
    qsizetype size = 0;

    const Unit* end() const { return data + size; }
};

// Marks a reader looks for (blanks, dashes, digits, keywords, line ends) are characters below
// 128. A game code page reads each byte below 128 as that character and no other byte as one of
// them (its table is one to one), so a file's bytes are compared as they stand and decoded only
// for a value kept.
inline char16_t unit(char c) {
    return static_cast<unsigned char>(c);
}
inline char16_t unit(char16_t c) {
    return c;
}

struct Utf16 {
    char16_t operator()(char16_t c) const { return c; }
};

struct Bytes {
    const platform::CodePage* page;
    char16_t operator()(char b) const {
        return page->toChar(static_cast<unsigned char>(b)).unicode();
    }
};

// Decodes the span's units into `out`, which has room for as many.
template <typename Unit, typename Decode>
void decodeInto(Span<Unit> s, const Decode& decode, char16_t* out) {
    if constexpr (std::is_same_v<Unit, char16_t>) {
        std::memcpy(out, s.data, static_cast<std::size_t>(s.size) * sizeof(Unit));
    } else if constexpr (std::is_same_v<Decode, Bytes>) {
        decode.page->decodeInto(QByteArrayView(s.data, s.size), out);
    } else {
        for (qsizetype i = 0; i < s.size; ++i) {
            out[i] = decode(s.data[i]);
        }
    }
}

template <typename Unit, typename Decode>
QString decoded(Span<Unit> s, const Decode& decode) {
    if constexpr (std::is_same_v<Unit, char16_t>) {
        return QStringView(s.data, s.size).toString();
    } else if constexpr (std::is_same_v<Decode, Bytes>) {
        return decode.page->decode(QByteArrayView(s.data, s.size));
    } else {
        QString text(s.size, Qt::Uninitialized);
        decodeInto(s, decode, reinterpret_cast<char16_t*>(text.data()));
        return text;
    }
}

// The same text held for the rest of the process, in units that are never let go: copying and
// dropping it touch no reference count, which the thousands of records holding each of a file's
// repeated values would otherwise do at every copy and again when the records go. Each distinct
// text is kept once, however often it is asked for (the values of a game's files repeat from
// week to week: ages, positions, dates, clubs).
QString lastingText(const QString& text);
// The same for units not yet made into a text: a text already kept costs no allocation.
QString lastingText(QStringView units);

// The texts of one file's values, each made once: values that repeat thousands of times (ages,
// positions, marks, dates, clubs) cost a look-up where a new one costs a string of its own, kept
// as long as the week. A value is looked up by its units as the text being read holds them, which
// outlives the table, so that a value already known is never decoded.
template <typename Unit, typename Decode>
class SharedTexts {
public:
    // `keepUnits`: each value's units are kept with the table, which may then read one text
    // after another and outlive them (one table for many files).
    explicit SharedTexts(Decode decode, bool keepUnits = false)
        : decode_(decode), slots_(64), keepUnits_(keepUnits) {}

    // `readable`, when given, is where the memory that may be read after the value ends: a short
    // value is then read in one step, with the units after it left out.
    [[gnu::always_inline]] QString text(Span<Unit> value, const Unit* readable = nullptr) {
        if (value.size > kShortUnits) {
            return longTextOutOfLine(value);
        }
        // Most values are a few units long: their units packed in one number are both the key
        // and the hash, and a slot is compared in one step.
        const std::uint64_t packed = pack(value, readable);
        const std::uint32_t hash = shortHash(packed + static_cast<std::uint64_t>(value.size));
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        while (slots_[at].key.data) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && slot.key.size == value.size && slot.packed == packed) {
                return slot.text;
            }
            at = (at + 1) & mask;
        }
        return add(at, hash, packed, value);
    }

    // Units that fit in 64 bits: eight bytes of a file, four characters of a decoded line.
    static constexpr qsizetype kShortUnits = 8 / sizeof(Unit);

    // A value longer than kShortUnits (a club's name in the scout history), looked up where it
    // is read when the field is always that long.
    [[gnu::always_inline]] QString longText(Span<Unit> value) {
        const std::uint32_t hash = longHash(value);
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        while (slots_[at].key.data) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && slot.key.size == value.size && sameUnits(slot.key, value)) {
                return slot.text;
            }
            at = (at + 1) & mask;
        }
        return add(at, hash, 0, value);
    }

    // A value the text does not hold as it stands: its units are kept with the table.
    QString text(std::basic_string<Unit> value) {
        made_.push_back(std::move(value));
        const std::basic_string<Unit>& kept = made_.back();
        return text(Span<Unit>{kept.data(), static_cast<qsizetype>(kept.size())});
    }

private:
    // The units of a short value, the first in the lowest bits.
    static std::uint64_t pack(Span<Unit> value, const Unit* readable) {
        if constexpr (sizeof(Unit) == 1 && std::endian::native == std::endian::little) {
            if (readable && readable - value.data >= 8) {
                std::uint64_t word;
                std::memcpy(&word, value.data, 8);
                return value.size == 8 ? word : word & ((std::uint64_t{1} << (8 * value.size)) - 1);
            }
        }
        std::uint64_t packed = 0;
        for (qsizetype i = value.size; i-- > 0;) {
            packed = (packed << (8 * sizeof(Unit))) | unit(value.data[i]);
        }
        return packed;
    }

    // A slot is the hash's low bits. Those of the product's upper half come from the key's low
    // half alone, so values that differ only in their last units (a week's dates, all of one
    // year) would crowd into a few slots: the product's top half, which every bit of the key
    // reaches, is mixed in.
    static std::uint32_t shortHash(std::uint64_t key) {
#if defined(__SIZEOF_INT128__)
        const unsigned __int128 product = static_cast<unsigned __int128>(key) * kGolden;
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(product >> 64) ^
                                          (static_cast<std::uint64_t>(product) >> 32));
#else
        key ^= key >> 32;
        return static_cast<std::uint32_t>((key * kGolden) >> 32);
#endif
    }
    static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

    // A longer value (a club's name, a kit's colours) is taken eight bytes at a step, its last
    // step the eight bytes that end it (overlapping the step before).
    static std::uint64_t word(const unsigned char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    }

    static std::uint32_t longHash(Span<Unit> value) {
        const auto* at = reinterpret_cast<const unsigned char*>(value.data);
        const std::size_t last = static_cast<std::size_t>(value.size) * sizeof(Unit) - 8;
        std::uint64_t hash = last;
        for (std::size_t i = 0; i < last; i += 8) {
            hash = (hash ^ word(at + i)) * 0x9E3779B97F4A7C15ull;
            hash ^= hash >> 29;
        }
        hash = (hash ^ word(at + last)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(hash >> 32);
    }

    // Both values are longer than eight bytes and of one length.
    static bool sameUnits(Span<Unit> a, Span<Unit> b) {
        const auto* x = reinterpret_cast<const unsigned char*>(a.data);
        const auto* y = reinterpret_cast<const unsigned char*>(b.data);
        const std::size_t last = static_cast<std::size_t>(a.size) * sizeof(Unit) - 8;
        for (std::size_t i = 0; i < last; i += 8) {
            if (word(x + i) != word(y + i)) {
                return false;
            }
        }
        return word(x + last) == word(y + last);
    }

    // Most values of a table are short: the loops of the longer ones stay out of their way.
    [[gnu::noinline]] QString longTextOutOfLine(Span<Unit> value) {
        return longText(value);
    }

    // A value seen for the first time, kept at the free slot `at`.
    [[gnu::noinline]] QString add(std::size_t at, std::uint32_t hash, std::uint64_t packed,
                                  Span<Unit> value) {
        QString made = lasting(value);
        Span<Unit> key = value;
        if (keepUnits_) {
            const std::basic_string<Unit>& kept = made_.emplace_back(value.data, value.end());
            key = {kept.data(), value.size};
        }
        slots_[at] = {hash, packed, key, made};
        if (++count_ * 2 > slots_.size()) {
            grow();
        }
        return made;
    }

    // A value's lasting text, its units decoded where they are looked up rather than into a
    // text of their own first. An empty value is made as before (empty, not null).
    QString lasting(Span<Unit> value) const {
        if (value.size == 0) {
            return lastingText(decoded(value, decode_));
        }
        if constexpr (std::is_same_v<Unit, char16_t>) {
            return lastingText(QStringView(value.data, value.size));
        } else {
            QVarLengthArray<char16_t, 64> units(value.size);
            decodeInto(value, decode_, units.data());
            return lastingText(QStringView(units.data(), value.size));
        }
    }

    struct Slot {
        std::uint32_t hash = 0;
        std::uint64_t packed = 0;  // a short value's units
        Span<Unit> key;            // no data: a free slot
        QString text;
    };

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (slot.key.data) {
                std::size_t at = slot.hash & (slots_.size() - 1);
                while (slots_[at].key.data) {
                    at = (at + 1) & (slots_.size() - 1);
                }
                slots_[at] = std::move(slot);
            }
        }
    }

    Decode decode_;
    std::vector<Slot> slots_;  // a power of two, at most half used
    std::size_t count_ = 0;
    std::deque<std::basic_string<Unit>> made_;
    bool keepUnits_;
};

// Texts that seldom repeat (players' names), decoded one after another into blocks shared by
// the texts made from them: a text costs no allocation of its own, and a file's worth of them is
// let go in a few frees. Each text ends with a NUL as every string's units do; a block is let go
// with the last text made from it, and a text changed later is copied out of its block first
// (its block is shared) or, when it is the block's last text, changed in the block it alone owns.
template <typename Unit, typename Decode>
class TextBlocks {
public:
    explicit TextBlocks(Decode decode) : decode_(decode) {}

    QString text(Span<Unit> value) {
        // An empty text is made as before (empty, not null); a long one on its own.
        if (value.size == 0 || value.size >= kBlockUnits / 4) {
            return decoded(value, decode_);
        }
        if (free_ < value.size + 1) {
            block_ = QString(kBlockUnits, Qt::Uninitialized);
            free_ = kBlockUnits;
        }
        QString::DataPointer& block = block_.data_ptr();
        char16_t* at = block.data() + (kBlockUnits - free_);
        decodeInto(value, decode_, at);
        at[value.size] = u'\0';
        free_ -= value.size + 1;
        block.d_ptr()->ref();
        return QString(QString::DataPointer(block.d_ptr(), at, value.size));
    }

private:
    static constexpr qsizetype kBlockUnits = 8192;

    Decode decode_;
    QString block_;  // the block being filled
    qsizetype free_ = 0;
};

}  // namespace fieldtext
