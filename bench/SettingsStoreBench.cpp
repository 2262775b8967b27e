// Time to read a settings store far larger than the program writes, as a damaged or hand-edited
// one may be: 100,000 values in one key, and 100,000 keys of one value each.
// Run: build/release/bench/settings_bench
#include <benchmark/benchmark.h>

#include <string>

#include "platform/RegistryDocument.h"

namespace {

constexpr int kEntries = 100000;

std::string ValueLine(int index) {
  return "\"Value " + std::to_string(index) + "\"=dword:0000002a\r\n";
}

std::string OneKeyOfManyValues() {
  std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Settings\\General]\r\n";
  for (int index = 0; index < kEntries; ++index) text += ValueLine(index);
  return text;
}

std::string ManyKeysOfOneValue() {
  std::string text = "REGEDIT4\r\n";
  for (int index = 0; index < kEntries; ++index) {
    text += "\r\n[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Key " + std::to_string(index) + "]\r\n";
    text += ValueLine(index);
  }
  return text;
}

void ParseStore(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    const platform::RegistryDocument document = platform::RegistryDocument::Parse(text);
    if (document.IsDamaged()) {
      state.SkipWithError("the store reads as damaged");
      return;
    }
    benchmark::DoNotOptimize(document.Keys().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}

void ParseOneKeyOfManyValues(benchmark::State& state) { ParseStore(state, OneKeyOfManyValues()); }
void ParseManyKeysOfOneValue(benchmark::State& state) { ParseStore(state, ManyKeysOfOneValue()); }

}  // namespace

BENCHMARK(ParseOneKeyOfManyValues)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseManyKeysOfOneValue)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
