// The one argument of the turn-playing benchmarks: how many turns to play.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace pellora {

inline constexpr long MaxBenchTurns = 100'000'000;

// The number of turns named on the command line, or `defaultTurns` without one. Ends the program
// with a usage message when the argument is not a whole number from 1 to MaxBenchTurns.
inline int turnsFrom(int argc, char** argv, int defaultTurns) {
    if (argc < 2) {
        return defaultTurns;
    }
    char* end = nullptr;
    const long turns = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || turns < 1 || turns > MaxBenchTurns) {
        std::fprintf(stderr, "usage: %s [turns]\n", argv[0]);
        std::exit(2);
    }
    return static_cast<int>(turns);
}

} // namespace pellora
