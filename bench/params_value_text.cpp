// One call of each value text form, on values of the kind a parameter file carries.
#include <benchmark/benchmark.h>

#include <string>

#include "params/value_text.h"

namespace {

void BM_RealToFileText(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::RealToFileText(value));
    // Handing over the modifiable value makes the compiler assume it may have changed, so the next
    // conversion cannot be computed once and reused.
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_RealToFileText);

void BM_IntToFileText(benchmark::State& state) {
  std::int32_t value = 1000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::IntToFileText(value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_IntToFileText);

void BM_TextToInt(benchmark::State& state) {
  // Built outside the loop, so only the parsing is timed, leading space included.
  const std::string text = " 1000000";
  for (auto _ : state) benchmark::DoNotOptimize(velmor::TextToInt(text));
}
BENCHMARK(BM_TextToInt);

void BM_TextToReal(benchmark::State& state) {
  // The same number as 1234.5678 in BM_RealToFileText, here with a leading space, fifteen
  // significant digits and a four-digit exponent.
  const std::string text = " 1.23456780000000E+0003";
  for (auto _ : state) benchmark::DoNotOptimize(velmor::TextToReal(text, '.'));
}
BENCHMARK(BM_TextToReal);

void BM_RealToFieldText(benchmark::State& state) {
  // Two thirds has no finite decimal form, so the text has to be rounded.
  long double value = 2.0L / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::RealToFieldText(value, '.'));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_RealToFieldText);

void BM_IntToFieldText(benchmark::State& state) {
  std::int32_t value = -1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::IntToFieldText(value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_IntToFieldText);

void BM_FitToCapacity(benchmark::State& state) {
  // 40 characters in 43 bytes of UTF-8, three of them accented letters of two bytes each, so the
  // text exceeds the capacity of 30 by either count.
  const std::string text = "scenario_n\xC3\xBAmero_\xC3\xA9t\xC3\xA9_2024_final_version_b";
  for (auto _ : state) benchmark::DoNotOptimize(velmor::FitToCapacity(text, 30));
}
BENCHMARK(BM_FitToCapacity);

}  // namespace
