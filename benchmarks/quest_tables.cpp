// Building the quest tree has to grow linearly with its rows.
#include <benchmark/benchmark.h>

#include "data/mst/mst_manager.h"
#include "data/mst/mst_quest.h"
#include "data/quest/quest_tree_builder.h"
#include "engine/scene/world.h"

namespace {

// Stores one table of `count` rows, made by calling `make` with the ids from 0 up. The row type is
// whatever `make` returns, so each lambda below also picks the table that it fills.
template <class Make>
void Fill(MstManager& mst, int count, Make make) {
  std::vector<decltype(make(0))> rows;
  for (int id = 0; id < count; ++id) rows.push_back(make(id));
  mst.cacheMst(MstTable(std::move(rows)));
}

// Every node has ten children, and every quest its own wave, enemy, draw, bonus drop and reward.
void QuestTree(benchmark::State& state) {
  const World world;
  const int quests = static_cast<int>(state.range());
  MstManager mst;
  // Integer division links each row to its parent: quest 457 lies in group 45, that in map 4 and
  // that in chapter 0.
  Fill(mst, quests / 1000, [](int id) { return MstQuestChapterData{id}; });
  Fill(mst, quests / 100, [](int id) { return MstQuestMapData{id, id / 10}; });
  Fill(mst, quests / 10, [](int id) { return MstQuestQuestgroupData{id, id / 10}; });
  Fill(mst, quests,
       [](int id) { return MstQuestQuestoneData{.questOneId = id, .questGroupId = id / 10, .rewardGroupId = id}; });
  Fill(mst, quests, [](int id) { return MstQuestWaveData{id, id, id}; });
  Fill(mst, quests, [](int id) { return MstQuestEnemiesData{id, id}; });
  Fill(mst, quests, [](int id) { return MstQuestEnemyData{id, 1, 1, id}; });
  Fill(mst, quests, [](int id) { return MstQuestDrawItemData{id, id % 100, 1}; });
  Fill(mst, quests, [](int id) { return MstQuestQuestdropItemData{4, id, 0, 4'000'000'000'000, id}; });
  Fill(mst, quests, [](int id) { return MstQuestRewardgroupData{{{id, id}}, 1, 1}; });
  // The tables are filled once, outside the timing; only the build repeats.
  for (auto _ : state) benchmark::DoNotOptimize(BuildQuestTree(mst, {}, {}));
  state.SetComplexityN(quests);
}

// The sizes between the two ends are powers of four, so the runs take 1000, 1024, 4096, 16384 and
// 64000 quests. Complexity fits a curve to their times through SetComplexityN; it reports the
// growth but does not fail on it.
BENCHMARK(QuestTree)
    ->Name("MasterTable/QuestTree")
    ->RangeMultiplier(4)
    ->Range(1000, 64'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
