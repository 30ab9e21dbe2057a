// The gacha's rate window built for a gacha of 200 prizes: every page made anew from the rates, as an opening or an
// arrow does, and laid out once. GachaRates/Build measures one such build.
#include <benchmark/benchmark.h>

#include "data/gacha/data_manager_gacha.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_item.h"
#include "engine/base/routine_host.h"
#include "gacha/windows/gacha_window_info_ctrl.h"
#include "tests/support/ui/chara_shell.h"

namespace {

constexpr int kGacha = 1;
constexpr int kPrizes = 200;
constexpr int kFirstItem = 30101;
constexpr int kFeatured = 20;

// The handful of characters with 200 items as prizes of one gacha, and the window open on its rates.
class RatesWorld final : public CharaShell {
 public:
  bool Open() {
    std::vector<MstItemCommon> items;
    std::vector<MstGachaItemData> prizes;
    for (int index = 0; index < kPrizes; ++index) {
      const int id = kFirstItem + index;
      items.push_back({.id = id, .rarity = 1 + index % 5, .name = fmt::format("道具{}", index)});
      prizes.push_back({.gachaId = kGacha,
                        .itemId = id,
                        .itemNum = 1 + index % 3,
                        .sortNum = index % 7,
                        .pickupFlg = index < kFeatured ? 1 : 0,
                        .dispClientTypeNew = index % 2});
    }
    AddRows(items);
    AddRows(prizes);
    AddRows<MstGachaData>({{.gachaId = kGacha, .gachaCategory = 1, .highLimit = 100}});
    AddRows<MstGachaTypeData>({{.gachaId = kGacha, .gachaType = 1, .lotTime = 10, .lastTimeBenefitRarity = 1}});
    BuildShell();

    Protocol::GachaRateViewResponse answer;
    for (int rarity = 1; rarity <= 5; ++rarity) {
      answer.gacha_rarity_result.rarity_items.rarity.push_back({.rarity = rarity, .normal = 20, .decided_3 = 20});
    }
    for (int index = 0; index < kPrizes; ++index) {
      const Protocol::GachaRateItem prize{.item_id = kFirstItem + index, .item_num = 1 + index % 3, .normal = 0.5};
      (index < kFeatured ? answer.gacha_item_result.pickup : answer.gacha_item_result.other).push_back(prize);
    }
    server.Answer<GachaRateViewCmd>(answer);
    DataManager::DmGacha().RequestActionRateView(kGacha);
    const auto pack =
        MakeShared<GachaPackData>(GachaPackData{kGacha, DataManager::DmGacha().GetGachaStaticData(kGacha)});
    routines.Start(Window().Open(pack, nullptr));
    if (!RunUntil([] { return Window().GetSequence() == GachaWindowInfoCtrl::Sequence::ACTIVE; })) return false;
    RunFrames(10);
    return true;
  }

  static GachaWindowInfoCtrl& Window() { return CanvasManager::HdlGachaWindowInfoCtrl(); }
  // Destroys the old rows and lays the new ones out.
  void Frame() { RunFrames(); }

 private:
  void TestBody() override {}

  RoutineHost routines;
};

void RatesBuild(benchmark::State& state) {
  RatesWorld world;
  if (!world.Open()) return state.SkipWithError("the window does not open");
  for ([[maybe_unused]] auto iteration : state) {
    RatesWorld::Window().RefleshGachaDetailWindow();
    world.Frame();
  }
}

BENCHMARK(RatesBuild)->Name("GachaRates/Build")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
