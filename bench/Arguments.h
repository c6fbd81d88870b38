// The command-line arguments of the benchmark programs: whole numbers within bounds.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace pellora {

inline constexpr long MaxBenchTurns = 100'000'000;

// `text` as a whole number from `least` to `most`. Ends the program with `usage` on standard error
// (and status 2) when it is anything else.
inline int wholeNumberArgument(const char* text, long least, long most, const char* usage) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < least || value > most) {
        std::fprintf(stderr, "%s", usage);
        std::exit(2);
    }
    return static_cast<int>(value);
}

// The one argument of the turn-playing benchmarks: how many turns to play, `defaultTurns` without
// one, from 1 to MaxBenchTurns.
inline int turnsFrom(int argc, char** argv, int defaultTurns) {
    if (argc < 2) {
        return defaultTurns;
    }
    char usage[256];
    std::snprintf(usage, sizeof usage, "usage: %s [turns]\n", argv[0]);
    return wholeNumberArgument(argv[1], 1, MaxBenchTurns, usage);
}

} // namespace pellora
