// A 64-bit Mersenne Twister behind the game's draws.
#include "board/Rnd.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(20261212);
    return generator;
}
} // namespace

double Rnd() {
    // 53 random bits scaled into [0, 1): never 1, unlike some generate_canonical versions.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void Randomize(uint64_t seed) {
    Generator().seed(seed);
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
