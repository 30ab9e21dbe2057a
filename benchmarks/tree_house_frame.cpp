// The tree house as the player sees it at noon: its stage, thirty pieces of the sample world's furniture laid out in
// the hexagonal room by the room's own parts (CtrlFurniture with its default papers), and the full cast of five friends
// on the pieces (RoomCharas), on the room's first view, drawn at 1280x720 as the game chooses for the device.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/mst/mst_class.h"
#include "data/mst/mst_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"
#include "tests/support/assets/served_assets.h"
#include "treehouse/chara/room_charas.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/stage/tree_house_papers.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace {

using namespace treehouse;

// Placement number order; positions in thousandths, a rug's y its place in the stack; angles face the middle.
struct Placed {
  int id;
  Vec3Int at;
  int angle;
  bool on = false;
};
constexpr std::array<Placed, 30> kLayout{{
    {600030, {0, 0, 0}, 0},
    {600032, {0, 0, 0}, 0},
    {600002, {0, 3600, 0}, 0, true},
    {600035, {0, 0, 0}, 0},
    {600019, {0, 0, 500}, 0},
    {600020, {500, 1, 750}, 30},
    {600004, {0, 0, 3500}, 0},
    {600005, {0, 0, 1000}, 0},
    {600001, {-1000, 0, 1000}, 270},
    {600001, {1000, 0, 1000}, 90},
    {600006, {-3250, 0, 2000}, 300},
    {600013, {3250, 0, 2250}, 60},
    {600017, {3250, 1500, 2250}, 60},
    {600016, {1800, 1400, 5150}, 0, true},
    {600003, {-2750, 0, -2500}, 240},
    {600009, {2750, 0, -1000}, 120},
    {600011, {-1500, 0, -3750}, 210},
    {600025, {-1800, 1500, 5270}, 0},
    {600024, {-2040, 1500, 5240}, 0},
    {600026, {1800, 1400, 5270}, 0},
    {600027, {4564, 2200, 2635}, 60},
    {600028, {0, 2000, 5200}, 0},
    {600007, {-3600, 0, -400}, 270},
    {600015, {1300, 0, -4200}, 180, true},
    {600014, {-1800, 0, 3800}, 0},
    {600018, {-1800, 760, 3800}, 0},
    {600012, {1800, 0, 3800}, 0},
    {600022, {-2000, 0, -1000}, 30},
    {600023, {-4564, 1800, 2635}, 300},
    {600001, {3000, 0, 600}, 90},
}};

// The friends in the room's five slots.
constexpr std::array kCast{1, 2, 3, 4, 5};

void Step(SteppedClock& clock, World& world) {
  clock.AdvanceFrame();
  world.RunFrame();
}

void TreeHouseRoom(benchmark::State& state, FrameSamples samples) {
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
  ServedAssets assets;
  assets.Start(clock);
  Node::Create("Effects").Add<EffectManager>();
  AimDisplay(state, samples);

  DataManager& data = Node::Create("Data").Add<DataManager>();
  MstManager& mst = data.GetNode().Add<MstManager>();
  const std::optional<std::string> master =
      ReadFile(Resources::ContentFolder() / "server/mst/MASTER_ROOM_FURNITURE_DATA.json");
  if (!master) return state.SkipWithError("the sample content lacks the tree house's furniture");
  mst.cacheMst(ORVFW::Mst::MstClass::cnv(MstType::MASTER_ROOM_FURNITURE_DATA, *master));
  data.Initialize();
  DataManagerTreeHouse& treeHouse = DataManager::DmTreeHouse();
  treeHouse.InitializeMstData(mst);
  for (int no = 1; const Placed& piece : kLayout) {
    treeHouse.FurnitureMappingList.push_back({.placementId = no++,
                                              .furnitureId = piece.id,
                                              .postion = piece.at,
                                              .angle = piece.angle,
                                              .effectFlag = piece.on});
  }

  // The room's own field and parts, walked as the scene walks them.
  Node& field = Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse");
  Node& furnitureBase = Node::Create("Furniture", field);
  Node& charaBase = Node::Create("Chara", field);
  auto& camera = field.At<gfx::Camera>("Camera"_path);
  TreeHouseState room;
  TreeHouseView view{room, field, camera};
  TreeHouseStage stage{room, field, camera};
  CtrlFurniture furniture{room, field, furnitureBase, camera, view, stage};
  TreeHousePapers papers{room, field, view, stage};
  RoomCharas charas{room, field, charaBase, camera};
  charas.SetRooms(room.room.furnitureList, room.otherFurniture, room.room.furnitureMove);
  furniture.SetActions(&charas);
  for (int frames = 0; !view.OnCreateSceneWait(); ++frames) {
    if (frames > 600) return state.SkipWithError("the stage locator did not come");
    Step(clock, world);
  }
  ScenePartList entry{&view, &furniture, &papers, &stage};
  entry.OnEnableScene();
  for (int frames = 0; !entry.OnEnableSceneWait(); ++frames) {
    if (frames > 1800) return state.SkipWithError("the room did not come");
    Step(clock, world);
  }
  if (room.room.furnitureList.size() != kLayout.size()) return state.SkipWithError("a piece is not in the room");
  // The cast takes the slots as the placement window puts them there, and loads before the frames are measured.
  charas.OnEnableScene();
  for (int slot = 1; const int id : kCast)
    charas.charaList.push_back(MakeShared<CharaCtrl>(slot++, CharaPackData::MakeInitial(id)));
  for (int frames = 0; !charas.IsLoaded(false); ++frames) {
    if (frames > 1800) return state.SkipWithError("the cast did not come");
    charas.CtrlChara(false);
    Step(clock, world);
  }
  ScenePartList frame{&stage, &view, &papers, &furniture, &charas};
  gfx::Display& display = gfx::Display::Get();
  const auto draw = [&] {
    frame.Update();
    Step(clock, world);
    display.Finish();
  };
  // Shaders compile in the first frames, the pieces fade in and the friends sit down.
  for (int i = 0; i < 30; ++i) draw();
  // A friend for whom no piece has a free seat stays unseen, as in the game: the figure tells how many sit.
  const auto seated = std::ranges::count_if(charas.charaList, [](const Shared<CharaCtrl>& cc) { return cc->act > 0; });
  if (seated == 0) return state.SkipWithError("no friend found a seat");
  for ([[maybe_unused]] auto iteration : state) draw();
  state.counters["seated"] = static_cast<double>(seated);
}

BENCHMARK_CAPTURE(TreeHouseRoom, Chosen, FrameSamples::kChosen)
    ->Name("TreeHouse/Frame/chosen")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
