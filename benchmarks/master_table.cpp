// Reading a master table into records against only parsing its text, and building the level table.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_class.h"
#include "data/mst/mst_manager.h"
#include "data/server_mst/level_table.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace {

constexpr int kRows = 100'000;

// A record of sixteen fields, four of them texts.
const std::string& TableText() {
  static const std::string text = [] {
    std::vector<MstCharaClothesData> rows;
    for (int i = 0; i < kRows; ++i) {
      rows.push_back({70000 + i, i / 4, i % 5, i, fmt::format("@name{}", i), "@text", i % 26, i % 6,
                      fmt::format("bg_{:04}", i % 100), fmt::format("icon_clothes_{:06}", i), i % 500, i % 300, i % 200,
                      i % 2, 10, i % 3});
    }
    // As plain UTF-8: the writer's escapes would slow the parser, and so flatter the comparison.
    return Replace(Replace(ToJson(rows), "@name", "服裝"), "@text", "適合在晴朗午後散步時穿的輕便服裝。");
  }();
  return text;
}

void Typed(benchmark::State& state) {
  const std::string& text = TableText();
  for (auto _ : state) benchmark::DoNotOptimize(MstClass::cnv(MstCharaClothesData::kType, text));
}

void BareParse(benchmark::State& state) {
  const std::string& text = TableText();
  for (auto _ : state) {
    simdjson::dom::parser parser;
    benchmark::DoNotOptimize(parser.parse(text).value());
  }
}

void LevelTable(benchmark::State& state) {
  constexpr int kLevels = 100;
  std::vector<MstCharaLevelData> rows;
  for (int i = 0; i < state.range(); ++i) rows.push_back({i / kLevels, i % kLevels + 1, i});
  MstManager mst;
  mst.cacheMst(MstTable(std::move(rows)));
  for (auto _ : state) benchmark::DoNotOptimize(BuildLevelTable(mst, DateTime::Max()));
  state.SetComplexityN(state.range());
}

BENCHMARK(Typed)->Name("MasterTable/Typed")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareParse)->Name("MasterTable/BareParse")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelTable)->Name("MasterTable/LevelTable")->RangeMultiplier(10)->Range(1000, kRows)->Complexity();

}  // namespace
