// PhotoLists/GrowMaterials: the photo growth screen opened on one base among 5,000 owned photos, half of them locked
// and 200 in a loan set, beside 1,000 accessories: the set-up of the visit and the first frame, which sorts the
// material list, marks its cells and runs the preview (no drawing). It has to stay within a frame and a bit (20 ms).
#include <benchmark/benchmark.h>

#include "benchmarks/owned_accessories.h"
#include "chara/photo_grow/photo_grow_screen.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "data/mst/mst_photo.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/user/data_manager_user_info.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

constexpr int kPhotos = 5000;
constexpr int kInUse = 200;
constexpr int kCards = 60;
constexpr int kFirstCard = 3001;

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class GrowMaterialsWorld final : public CharaWorld, public Tracked {
 public:
  GrowMaterialsWorld() {
    std::vector<ORVFW::Mst::MstPhotoData> cards;
    for (int card = 0; card < kCards; ++card) {
      cards.push_back({.id = kFirstCard + card,
                       .rarity = 1,
                       .type = 1 + card % 3,
                       .levelTableId = 1,
                       .hpParamLv1 = 99,
                       .hpParamLvMiddle = 150,
                       .hpLvMiddleNum = 10,
                       .hpParamLvMax = 198});
    }
    AddRows(cards);
    std::vector<ORVFW::Mst::MstPhotoLevelData> levels;
    for (int level = 1; level <= 20; ++level)
      levels.push_back({.levelId = 1, .level = level, .photoExp = 100L * (level - 1)});
    AddRows(levels);
    AddRows(owned_accessories::Rarities());
    AddRows(owned_accessories::Kinds());
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    std::vector<Protocol::Photo> photos;
    for (int k = 0; k < kPhotos; ++k) {
      photos.push_back(
          {.photo_id = 1 + k, .item_id = kFirstCard + k * 7 % kCards, .level = 1 + k % 12, .lock_flg = k % 2});
    }
    DataManager::UpdateUserAssetByAssets({.update_photo_list = photos});
    owned_accessories::Own(kPartner);
    LoanPackData loan;
    for (int k = 0; k < kInUse; ++k) loan.photoDataIdList.push_back(1 + 2 * k);
    DataManager::DmUserInfo().loanPackList = {loan};
    panel = Node::CreatePanel("PhotoGrow");
    screen.Init(*panel, host);
  }

  void TestBody() override {}

  // One visit on the base, up to the end of its first frame; then the visit is left.
  void Visit() {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growPhotoId = 2;
    screen.Enter({.args = args, .atOnce = true});
    RunFrames(1);
    shown = Count(screen.Ctrl().Gui().reservePhotoIcon);
    screen.Leave();
  }

  NoHost host;
  Ref<Node> panel;
  PhotoGrowScreen screen;
  int shown = 0;
};

void GrowMaterials(benchmark::State& state) {
  GrowMaterialsWorld world;
  for ([[maybe_unused]] auto iteration : state) world.Visit();
  state.counters["cells"] = static_cast<double>(world.shown);
}

BENCHMARK(GrowMaterials)->Name("PhotoLists/GrowMaterials")->Unit(benchmark::kMillisecond);

}  // namespace
