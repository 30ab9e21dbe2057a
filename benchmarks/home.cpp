// The home room as the player sees it at noon: its stage, a piece at each place and five characters walking, on the
// room's first camera. Home/Frame draws at 1280x720, with so many samples a pixel and nothing else, or as the game
// chooses for the device (Home/Frame/chosen); Home/Update only updates. Home/Furniture/Update is one frame of
// HomeFurnitureCtrl, which looks after the pieces in every frame, with the sample room's places each holding its piece
// and the edit mode closed.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_home.h"
#include "data/mst/mst_manager.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "render/camera/field_alpha.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/assets/served_assets.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr auto kOwner = AssetManager::OWNER::HomeStage;
constexpr int kCharacters = 5;
constexpr float kWalkSpeed = 1;
constexpr float kRoomHalfWidth = 3;
constexpr float kFrameSeconds = 1.0F / 30;

// Each place of the room with the first piece of its category, the sample world's first pieces from 50001 on.
constexpr std::array<std::pair<const char*, const char*>, 9> kFurniture{{
    {"pos_desk", "room_obj_desk_log"},
    {"pos_chair", "room_obj_chair_stump"},
    {"pos_ornament", "room_obj_ornament_mdl"},
    {"pos_storage", "room_obj_storage_shelf"},
    {"pos_bed", "room_obj_bed_quilt"},
    {"pos_electronics", "room_obj_electronics_radio"},
    {"pos_interior", "room_obj_interior_plant"},
    {"pos_carpet", "room_obj_carpet_round"},
    {"pos_window", "room_obj_window_check"},
}};

constexpr int kFirstPiece = 50001;

Ref<Node> Load(SteppedClock& clock, World& world, const std::string& path, Ref<Node> parent = nullptr) {
  AssetManager::LoadAssetData(path, kOwner);
  while (!AssetManager::IsLoadFinishAssetData(path)) {
    clock.AdvanceFrame();
    world.RunFrame();
  }
  return AssetManager::InstantiateAssetData(path, std::move(parent));
}

void HomeRoom(benchmark::State& state, std::optional<FrameSamples> samples) {
  const bool draw = samples.has_value();
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
  ServedAssets assets;
  assets.Start(clock);
  Node::Create("Effects").Add<EffectManager>();
  gfx::Display& display = gfx::Display::Get();
  if (draw) AimDisplay(state, *samples);

  // The game's own field. Its camera shows fading characters through FieldAlpha, which the room switches off while no
  // character fades, as here.
  Node& field = Resources::Instantiate("SceneHome/FieldSceneHome");
  auto& camera = field.At<gfx::Camera>("Camera"_path);
  field.At<FieldAlpha>("Camera"_path).SetEnabled(false);
  camera.SetCullingMask(Layers::MaskOf({"FieldStage", "FieldPlayer", "FieldPlayerShadow"}));
  const Ref<Node> locator = Load(clock, world, "Stage/Stage/st_room_locator_a", field);
  const Ref<Node> preset = Load(clock, world, StagePresetCtrl::PackDataPath + "SD_room_timezone_b_noon", field);
  if (!locator || !preset) return state.SkipWithError("the sample content lacks the home room");
  locator->SetActive(false);
  preset->Require<StagePresetCtrl>().Setting(camera);
  const Node& eye = locator->At("cam_pos_a"_path);
  camera.GetNode().SetLocalPosition(eye.LocalPosition());
  camera.GetNode().SetLocalRotation(eye.LocalRotation());
  for (const auto& [place, piece] : kFurniture) {
    const Ref<Node> model = Load(clock, world, AssetManager::PREFIX_PATH_FURNITURE + piece, field);
    if (!model) return state.SkipWithError("the sample content lacks a piece of furniture");
    // As the room places it: on the stage's layer, which the camera shows.
    const Node& at = locator->At(EnginePath(place));
    model->SetLayerRecursively(Layers::Find("FieldStage"));
    model->SetLocalPosition(at.LocalPosition());
    model->SetLocalRotation(at.LocalRotation());
    model->SetLocalScale(at.LocalScale());
  }

  std::vector<Ref<CharaModelHandle>> charas;
  for (int id = 1; id <= kCharacters; ++id) {
    auto& chara = Node::Create("Chara", field).Add<CharaModelHandle>();
    chara.Initialize(id);
    chara.SetLayer("FieldPlayer");
    chara.PlayAnimation(ActKey::H_HOM_MOV_LP, true);
    chara.GetNode().SetLocalPosition({id - 3.0F, 0, id % 2 * 1.0F});
    charas.emplace_back(chara);
  }
  float walked = 0;
  const auto frame = [&] {
    walked += kWalkSpeed * kFrameSeconds;
    // Evenly apart along the room, so that no two stand in one place.
    for (int index = 0; const Ref<CharaModelHandle>& chara : charas) {
      Node& node = chara->GetNode();
      const float apart = 2 * kRoomHalfWidth * static_cast<float>(index++) / kCharacters;
      const float x = std::fmod(walked + apart, 2 * kRoomHalfWidth) - kRoomHalfWidth;
      node.SetLocalPosition({x, 0, node.LocalPosition().z});
      node.SetLocalEuler({0, 90, 0});
    }
    clock.AdvanceFrame();
    world.RunFrame();
    if (draw) display.Finish();
  };
  while (!std::ranges::all_of(charas, [](const auto& chara) { return chara->IsFinishInitialize(); })) frame();
  // Shaders compile in the first frames.
  for (int i = 0; i < 10; ++i) frame();
  const std::optional<FrameWork> work = draw ? std::optional<FrameWork>(std::in_place, state) : std::nullopt;
  for ([[maybe_unused]] auto iteration : state) frame();
}

void FurnitureUpdate(benchmark::State& state) {
  SteppedClock clock{DateTime::Of(2026, 6, 10, 12)};
  World world;
  ServedAssets assets;
  assets.Start(clock);
  const auto frame = [&] {
    clock.AdvanceFrame();
    world.RunFrame();
  };

  DataManager& data = Node::Create("Data").Add<DataManager>();
  MstManager& mst = data.GetNode().Add<MstManager>();
  std::vector<MstHomePlacementData> places;
  std::vector<MstHomeFurnitureData> pieces;
  std::vector<Protocol::Item> owned;
  std::vector<Protocol::Furniture> placed;
  for (int index = 0; const auto& [locator, model] : kFurniture) {
    const int place = ++index;
    const int piece = kFirstPiece + index - 1;
    places.push_back({.positionId = place, .enableFurnitureCategory = place, .locatorName = locator, .sortNum = place});
    pieces.push_back({.id = piece, .category = place, .modelFileName = model, .rarity = 1});
    owned.push_back({.item_id = piece, .item_num = 1});
    placed.push_back({.placement_id = place, .furniture_id = piece});
  }
  for (const MstTable& table : {MstTable(places), MstTable(pieces)}) mst.cacheMst(table);
  data.Initialize();
  DataManagerHome& home = DataManager::DmHome();
  home.InitializeMstData(mst);
  home.UpdateUserDataByServer(owned, placed, std::nullopt);

  const Ref<Node> stage = Load(clock, world, "Stage/Stage/st_room_locator_a");
  if (!stage) return state.SkipWithError("the sample content lacks the home room");
  stage->SetActive(false);
  Node& base = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home");
  Node& windows = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home_Window");
  auto& furniture = Node::Create("furnitureCtrl").Add<HomeFurnitureCtrl>();
  furniture.Init(*stage, base, windows);
  std::vector<HomeFurnitureMapping> map = home.GetUserHomeeFurnitureMappingList();
  std::vector<int> seen;
  furniture.Setup(map, seen);
  for (int frames = 0; !furniture.isSetup(); ++frames) {
    if (frames > 600) return state.SkipWithError("the pieces did not come");
    frame();
  }
  for (int place = 1; place <= Count(kFurniture); ++place) {
    if (!furniture.GetFurnitureModel(place)) return state.SkipWithError("a piece does not stand at its place");
  }

  for ([[maybe_unused]] auto iteration : state) furniture.Update();
  furniture.TearDown();
}

BENCHMARK_CAPTURE(HomeRoom, Frame, FrameSamples::kArgument)->Name("Home/Frame")->Apply(OneAndFourSamples);
BENCHMARK_CAPTURE(HomeRoom, Chosen, FrameSamples::kChosen)->Name("Home/Frame/chosen")->Apply(TimedFrame);
BENCHMARK_CAPTURE(HomeRoom, Update, std::nullopt)->Name("Home/Update")->Unit(benchmark::kMillisecond);
BENCHMARK(FurnitureUpdate)->Name("Home/Furniture/Update")->Unit(benchmark::kMicrosecond);

}  // namespace
