// Big numbers sit in every per-frame stamina, power and reward sum; text is built whenever a
// counter redraws. Arithmetic should cost what plain doubles cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Utility/BigNumber/BigNumber.h"

namespace {

// Times arithmetic, formatting and parsing of BigNumber over inputs built before each timed loop.
// Spread mixes two cycles, i % 25 for the whole exponent and i % 7 for a fraction, so values
// repeat after 175 entries and run from 1.234 to about 2e26. For i = 30 the exponent is 5 + 0.74,
// giving about 6.8e5. The arithmetic benchmark is read against a plain double twin on the same
// values.
std::vector<BigNumber> Spread(int count) {
    std::vector<BigNumber> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.emplace_back(std::pow(10.0, (i % 25) + 0.37 * (i % 7)) * 1.234);
    return values;
}

void BM_BigNumberArithmetic(benchmark::State& state) {
    const std::vector<BigNumber> values = Spread(1024);
    for (auto _ : state) {
        BigNumber sum = 0, stamina = 1e6;
        int below = 0;
        for (const BigNumber& v : values) {
            sum = sum + v * 1.5 - v / 3;
            // The cap is compared on every step but never reached: 1024 additions of at most 2e24
            // stay far below 1e30.
            stamina = BigNumber::Min(stamina + v * 0.01, BigNumber(1e30));
            below += v < stamina;
            below += sum >= v;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(below);
    }
    // An item is one pass through the loop body, so its time covers several operations and two
    // comparisons.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_BigNumberArithmetic);

// Must mirror the BigNumber loop step for step, or the gap between the two stops being the cost of
// the type.
void BM_BigNumberPlainDoubleBaseline(benchmark::State& state) {
    std::vector<double> values;
    for (const BigNumber& v : Spread(1024)) values.push_back(v.value);
    for (auto _ : state) {
        double sum = 0, stamina = 1e6;
        int below = 0;
        for (double v : values) {
            sum = sum + v * 1.5 - v / 3;
            stamina = std::min(stamina + v * 0.01, 1e30);
            below += v < stamina;
            below += sum >= v;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(below);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_BigNumberPlainDoubleBaseline);

void BM_FormatBigNumber(benchmark::State& state) {
    const std::vector<BigNumber> values = Spread(256);
    for (auto _ : state)
        for (const BigNumber& v : values) benchmark::DoNotOptimize(BigNumber::FormatBigNumber(v, "F0"));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatBigNumber);

void BM_FromString(benchmark::State& state) {
    std::vector<std::string> texts;
    // Texts are made ahead of timing, so only parsing is measured.
    for (const BigNumber& v : Spread(256)) texts.push_back(v.ToString());
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(BigNumber::FromString(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_FromString);

}  // namespace
