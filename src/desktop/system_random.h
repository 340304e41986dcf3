#pragma once

#include <random>

#include "platform/random.h"

namespace thimble::desktop {

// Seeded afresh on every run.
class SystemRandom final : public platform::Random {
public:
    double next() override { return std::uniform_real_distribution<double>()(generator_); }

private:
    std::mt19937_64 generator_{std::random_device()()};
};

}  // namespace thimble::desktop
