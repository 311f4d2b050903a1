#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The program's one source of random draws. Every draw comes from here, so that seeding it once
// makes a whole run repeatable.
class RandomSource {
public:
    void seed(std::uint32_t value) { engine_.seed(value); }
    // A number from 0 up to but not including 1.
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_{0};
};

}  // namespace platform
