// How long parsing an object of many keys takes. A hostile scene may put a million keys in one
// object; each key is checked against the others of its object, so the time must grow with the
// keys, not with their square (it did: 300 000 keys took over two minutes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/BoundedJson.h"

using namespace engine;

namespace {

std::string objectOfKeys(std::int64_t keys) {
    std::string text = "{";
    for (std::int64_t i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

void BM_ParseWideObject(benchmark::State& state) {
    const std::string text = objectOfKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BoundedJson::parse(text));
}
BENCHMARK(BM_ParseWideObject)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Unit(benchmark::kMillisecond);

} // namespace
