#include "shared/ClubNameKey.h"

#include <QList>

#include <algorithm>

QString ClubNameKey(const QString& name) {
    // Plain ASCII, as most names are, has no accents and no letter that changes length in
    // capitals: its key is the name in small letters, and a refresh keys every club of the game.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        return name.simplified().toLower();
    }
    // Decomposed first, so that an accent is a mark of its own however the name was typed, and
    // "İ" is "I" with a dot above. Then small letters, capitals, folded: "ẞ" is a capital of its
    // own and reaches "SS" only through "ß", and "ß" folds to "ss" only from "SS".
    const QList<uint> folded = name.simplified()
                                   .normalized(QString::NormalizationForm_D)
                                   .toLower()
                                   .toUpper()
                                   .toCaseFolded()
                                   .toUcs4();
    // The dot above that "İ" keeps on its "i" is no part of the letter: "İSTANBUL" is "Istanbul".
    // Every such dot among the marks of an "i" goes, or the key of a key would lose one more.
    QString key;
    key.reserve(folded.size());
    bool marksOfAnI = false;
    for (const char32_t c : folded) {
        if (QChar::combiningClass(c) == 0) {
            marksOfAnI = c == U'i';
        } else if (marksOfAnI && c == U'\u0307') {
            continue;
        }
        key.append(QChar::fromUcs4(c));
    }
    return key.normalized(QString::NormalizationForm_C);
}
