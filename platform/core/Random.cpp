// The generator is a Mersenne Twister: fast, well distributed, and the same draws for the same
// seed on every machine, which the tests of the turn sequence rely on.
#include "platform/core/Random.h"

#include <chrono>
#include <random>
#include <utility>

namespace pellora {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine{5489u};
    return engine;
}

RandomSource& scriptedSource() {
    static RandomSource source;
    return source;
}

} // namespace

void Randomize() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void RandSeed(std::uint32_t seed) {
    generator().seed(seed);
}

std::int32_t Random(std::int32_t n) {
    if (scriptedSource()) {
        return scriptedSource()(n);
    }
    // Not std::uniform_int_distribution: each standard library maps the engine's output in its
    // own way, and a seed must give the same draws everywhere. Rejecting the top partial block of
    // the 32-bit range keeps every value in 0..n - 1 equally likely.
    constexpr std::uint64_t span = std::uint64_t{1} << 32;
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = span - span % range;
    std::uint64_t value = 0;
    do {
        value = generator()();
    } while (value >= limit);
    return static_cast<std::int32_t>(value % range);
}

RandomSource SetRandomSource(RandomSource source) {
    return std::exchange(scriptedSource(), std::move(source));
}

} // namespace pellora
