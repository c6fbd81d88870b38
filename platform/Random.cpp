// The generator is a Mersenne Twister: fast, well distributed, and the same draws for the same
// seed on every machine, which the tests of the turn sequence rely on.
#include "platform/Random.h"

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

void RandSeed(std::uint32_t seed) { generator().seed(seed); }

std::int32_t Random(std::int32_t n) {
    if (scriptedSource()) {
        return scriptedSource()(n);
    }
    // A fresh distribution per draw keeps each draw independent of the last n asked for.
    std::uniform_int_distribution<std::int32_t> distribution(0, n - 1);
    return distribution(generator());
}

void SetRandomSource(RandomSource source) { scriptedSource() = std::move(source); }

} // namespace pellora
