#pragma once

#include <QHash>
#include <QList>

// Values in the order first met, each once. The lists of a player's run can hold every opposing
// player of hundreds of matches: a value is found through a hash, so adding stays cheap however
// long the list grows, and nothing caps its length.
template <typename T>
class DistinctList {
public:
    // Adds `value` at the end unless an equal value is there already (texts compare exactly).
    void add(const T& value) {
        if (!seen_.contains(value)) {
            seen_.insert(value, static_cast<int>(values_.size()));
            values_.append(value);
        }
    }
    bool contains(const T& value) const { return seen_.contains(value); }
    const QList<T>& values() const { return values_; }
    qsizetype size() const { return values_.size(); }
    bool isEmpty() const { return values_.isEmpty(); }

private:
    QList<T> values_;
    QHash<T, int> seen_;
};
