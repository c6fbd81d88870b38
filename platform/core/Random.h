// The one pseudo-random generator of a run.
//
// Seeded once from the clock at start-up; tests seed it with a fixed number or replace it with a
// script of draws so that every placement of a ball can be foreseen.
#pragma once

#include <cstdint>
#include <functional>

namespace pellora {

// Seeds the generator from the clock.
void Randomize();

// Seeds the generator with a fixed number: the same seed gives the same draws.
void RandSeed(std::uint32_t seed);

// An integer uniform in 0..n - 1. Requires n >= 1.
std::int32_t Random(std::int32_t n);

// Replaces the generator: every Random(n) returns source(n) instead. An empty source restores
// the generator. The source must return a value in 0..n - 1. Returns the source it replaces (empty
// for the generator), so that a caller can put it back.
using RandomSource = std::function<std::int32_t(std::int32_t n)>;
RandomSource SetRandomSource(RandomSource source);

} // namespace pellora
