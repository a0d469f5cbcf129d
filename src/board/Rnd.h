// The game's one random generator: uniform draws in [0, 1), seeded once per run.
#pragma once

#include <cstdint>

// The next draw, uniform in [0, 1).
double Rnd();
// Seeds the generator; the game seeds it from the clock once, tests with a fixed seed.
void Randomize(uint64_t seed);
// A seed taken from the clock.
uint64_t ClockSeed();
