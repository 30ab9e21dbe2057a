// Opening and resetting the panels of the PelkaBoard. A panel's id is its area (the attribute) * 1000 + its index.
#include "net/protocol/pelka_board.h"

#include <algorithm>

#include "data/item/item_def.h"
#include "data/mst/mst_pelka_board.h"
#include "sandbox/rules/holdings.h"

namespace sandbox {
namespace {

constexpr int kPanelsPerArea = 1000;
constexpr int kItemPanel = 10;
constexpr int kFirstParameter = 1;
constexpr int kLastParameter = 7;

struct Cost {
  int itemId = 0;
  int num = 0;
};

// A panel has up to three costs, and an item id of 0 marks an unused one. Opening charges this
// list and resetting gives the same list back, so the two stay equal.
std::vector<Cost> CostsOf(const MstPelkaboardPanelData& panel) {
  std::vector<Cost> costs;
  for (const auto& [id, num] :
       {std::pair{panel.useItemId00, panel.useItemNum00}, std::pair{panel.useItemId01, panel.useItemNum01},
        std::pair{panel.useItemId02, panel.useItemNum02}}) {
    if (id != 0) costs.push_back({id, num});
  }
  return costs;
}

bool IsParameterPanel(const MstPelkaboardPanelData& panel) {
  return panel.bonusType >= kFirstParameter && panel.bonusType <= kLastParameter;
}

void OnPelkaboardOpen(Call& call, const PelkaboardOpenRequest& request, PelkaboardOpenResponse&) {
  std::vector<int>& opened = call.GetAccount().party.board_panels;
  const auto& panel = call.server.master.At(&MstPelkaboardPanelData::id, request.panel_id);
  Require(!Contains(opened, panel.id), "這個格子已經解放了");
  const int index = panel.id % kPanelsPerArea;
  // The parent's id is rebuilt from the panel's own area and the parent's index. In area 3, a
  // parentId of 12 or of 3012 both give 3012.
  const int parent = panel.areaId * kPanelsPerArea + panel.parentId % kPanelsPerArea;
  // A panel without a parent can be opened only if it is the first of its area, index 1; any other
  // needs its parent open.
  Require(panel.parentId > 0 ? Contains(opened, parent) : index == 1, "請先解放前面的格子");
  for (const auto& cost : CostsOf(panel)) Charge(call, cost.itemId, cost.num);
  // An item panel pays out at once, and at least one item even where its value is 0.
  if (panel.bonusType == kItemPanel && panel.bonusId != 0) Grant(call, panel.bonusId, std::max(panel.bonusVal, 1));
  opened.push_back(panel.id);
}
SERVE(PelkaboardOpen);

void OnPelkaboardReset(Call& call, const PelkaboardResetRequest& request, PelkaboardResetResponse& response) {
  std::vector<int>& opened = call.GetAccount().party.board_panels;
  const auto& area = call.server.master.At(&MstPelkaboardAreaData::id, request.area_id);
  // Gathered first and closed later, because closing removes ids from the list that this loop
  // walks. The pointers lead to the master rows, not into that list.
  std::vector<const MstPelkaboardPanelData*> closing;
  for (const int id : opened) {
    // Panel 3012 belongs to area 3, as 3012 / 1000 is 3.
    if (id / kPanelsPerArea != area.attribute) continue;
    const auto* panel = call.server.master.Find(&MstPelkaboardPanelData::id, id);
    // Item panels stay open: their item has been handed out, and opening them again would grant it
    // a second time.
    if (panel && panel->bonusType != kItemPanel) closing.push_back(panel);
  }
  // At least one parameter panel must be open. Panels of other bonus types close along with it,
  // but are no ground for a reset by themselves.
  Require(std::ranges::any_of(closing, [](const auto* panel) { return IsParameterPanel(*panel); }),
          "這個區域沒有可以重設的加成");
  // The fee is taken before the costs come back, so the returned items cannot pay for the reset.
  if (request.use_stone_flg == 1) {
    Charge(call, ItemDef::ITEM_ID_STONE_UNION, area.resetStoneNum);
  } else {
    Charge(call, area.resetItemId, area.resetItemNum);
  }
  for (const auto* panel : closing) {
    for (const auto& cost : CostsOf(*panel)) Grant(call, cost.itemId, cost.num);
    RemoveFirst(opened, panel->id);
  }
  // Every panel still open, those of the other areas included.
  response.pelkaboard_panels = opened;
}
SERVE(PelkaboardReset);

}  // namespace
}  // namespace sandbox
