// Building the character tables has to grow linearly with their rows.
#include <benchmark/benchmark.h>

#include "data/chara/chara_static_alpha_base.h"
#include "data/data_manager.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_manager.h"
#include "engine/scene/world.h"
#include "tests/support/data/fake_parameter_assets.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

// Every character has its own promotion stage, clothes and contact, and every second one is a variant.
void CharaTables(benchmark::State& state) {
  const World world;
  DataManager& root = Node::Create("Data").Add<DataManager>();
  MstManager& mst = root.GetNode().Add<MstManager>();
  const auto assets = FakeParameterAssets::Install();
  std::vector<MstCharaData> charas;
  std::vector<MstCharaPromotePresetData> stages;
  std::vector<MstCharaClothesData> clothes;
  std::vector<MstCharaMotionItemData> contacts;
  for (int id = 1; id <= state.range(); ++id) {
    // The number is padded to four digits, so id 7 is found under ParamAlphaBase_0007, while ids
    // from 10'000 on take five.
    assets->Add(fmt::format("Charas/Parameter/AlphaBase/ParamAlphaBase_{:04}", id), CharaStaticAlphaBase{});
    // An even id names the odd one before it as its original: 2 points to 1, while 1 and 3 hold 0.
    charas.push_back({.id = id, .originalId = id % 2 == 0 ? id - 1 : 0, .promotePresetId = id, .clothesPresetId = id});
    stages.push_back({.promotePresetId = id});
    clothes.push_back({.id = 1'000'000 + id, .clothesPresetId = id});
    contacts.push_back({.id = 500'000 + id, .charaId = id});
  }
  // The rows are handed over once, before timing, so an iteration measures only the build from
  // them.
  for (const MstTable& table : {MstTable(charas), MstTable(stages), MstTable(clothes), MstTable(contacts)})
    mst.cacheMst(table);
  for (auto _ : state) {
    root.Initialize();
    // The routine is stepped to its end without a frame between steps, so one iteration holds one
    // whole build.
    for (Routine build = root.InitializeMstData(); build;) StepsRoutines::Step(build);
  }
  state.SetComplexityN(state.range());
}

// The sizes are 256, 1'024, 4'096 and 16'384; Complexity fits the curve through the N set above.
BENCHMARK(CharaTables)
    ->Name("MasterTable/CharaTables")
    ->RangeMultiplier(4)
    ->Range(256, 16'384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
