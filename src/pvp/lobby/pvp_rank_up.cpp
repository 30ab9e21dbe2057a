/*
 * Compares the ranks of two point totals in a season and, when they differ, opens a window and
 * waits until its button closes it. The checks and the gathering of rewards come first, so an
 * early end leaves no prefab behind. After that the window, its callback and the rewards all live
 * in the coroutine's frame until the answer arrives.
 */
#include "pvp/lobby/pvp_rank_up.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "engine/base/scope_guard.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace pvp {
namespace {

struct RankUpView : View<RankUpView> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_Rankup_Window", "Window_PvPRankUp"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
  // Its one button, which the back key presses too.
  Ref<CguiButtonCtrl> ok = Bind<CguiButtonCtrl>("Base/Window/ButtonC");
  Ref<CguiTextCtrl> before = Bind<CguiTextCtrl>("Base/Window/Img_PvPBadge_Before/Txt_PvPRank");
  Ref<CguiTextCtrl> after = Bind<CguiTextCtrl>("Base/Window/Img_PvPBadge_After/Txt_PvPRank");
  Ref<Node> list = Bind("Base/Window/ItemInfo/ScrollView");
};

}  // namespace

Routine RankUpEvent(int pvpSeasonId, int befPvpPoint, int nowPvpPoint) {
  const Shared<PvpStaticData> season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(pvpSeasonId);
  if (!season) co_return;
  const Shared<PvpRankInfo> before = season->GetPvpRankInfoByPoint(befPvpPoint);
  const Shared<PvpRankInfo> after = season->GetPvpRankInfoByPoint(nowPvpPoint);
  if (!before || !after || before->id == after->id) co_return;
  std::vector<ItemData> rewards;
  for (const Shared<PvpRankInfo>& rank : season->GetPvpRankInfoByPointRange(befPvpPoint, nowPvpPoint)) {
    // The old rank is part of the range and is left out: if the range yields ranks 3, 4 and 5 and
    // 3 was held before, only the rewards of 4 and 5 are listed.
    if (rank->id == before->id) continue;
    rewards.insert(rewards.end(), rank->rewardItemList.begin(), rank->rewardItemList.end());
  }
  const Ref<Node> root =
      Resources::Instantiate("ScenePvp/GUI/Prefab/Pvp_Rankup_Window", CanvasManager::SystemMiddleArea());
  // Declared before the view and the grid, so it runs after both are gone, however the coroutine
  // ends.
  const ScopeGuard destroy([root] {
    if (root) root->Destroy();
  });
  const RankUpView view(RankUpView::PlaceIn(*root));
  view.before->SetText(before->rankName);
  view.after->SetText(after->rankName);
  view.ok->androidBackKeyTarget = true;
  // Six to a row; the spare cells of the last row stay hidden.
  TypedGrid<IconItemCtrl> grid;
  // The callback reads the rewards by reference, so the vector must be declared before the grid
  // and stay unchanged while the window is open.
  grid.Attach(*view.list, Unowned([&rewards](IconItemCtrl& icon, int index) { icon.Setup(rewards.at(index)); }));
  grid.Show(Count(rewards));
  co_await AskIn(view.window, "等級提升", "", PresetType::OK);
}

}  // namespace pvp
