#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

// The figures every benchmark prints of its repeated runs, in milliseconds.
namespace bench {

inline double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

inline double median(std::vector<qint64> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return ms(v[v.size() / 2]);
}

inline double minimum(const std::vector<qint64>& v) {
    return v.empty() ? 0 : ms(*std::min_element(v.begin(), v.end()));
}

inline double ratio(double a, double b) {
    return a / std::max(b, 1e-6);
}

}  // namespace bench
