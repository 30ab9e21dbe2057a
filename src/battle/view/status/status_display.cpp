#include "battle/view/status/status_display.h"

#include "battle/view/deck/field_gauges.h"
#include "battle/view/hud/object_views.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {

// The slots of one status row, bound once: every slot child of the row, "Stat0" on.
struct StatusDisplay::Row {
  explicit Row(Node& node) : row(node) {
    for (int j = 0; j < node.ChildCount(); ++j) {
      Ref<Node> slot = node.Find("Stat" + std::to_string(j));
      if (!slot) break;
      slots.emplace_back(*slot);
    }
  }

  Ref<Node> row;
  std::vector<StatSlotView> slots;
};

StatusDisplay::StatusDisplay(BattleSceneState& state, const FieldGauges& gauges) : state_(state), gauges_(gauges) {}
StatusDisplay::~StatusDisplay() = default;

void StatusDisplay::OnEnableScene() { rows_.clear(); }

StatusDisplay::Row* StatusDisplay::RowOf(const Chara& chr) {
  const Ref<Node> node = gauges_.StatIconOf(chr);
  if (!node) return nullptr;
  std::erase_if(rows_, [](const std::unique_ptr<Row>& row) { return !row->row; });
  for (const std::unique_ptr<Row>& row : rows_)
    if (row->row == node) return row.get();
  return rows_.emplace_back(std::make_unique<Row>(*node)).get();
}

void StatusDisplay::StatDisp(const Chara& chr) {
  if (!state_.battle) return;
  FighterView& view = state_.fighters.Of(chr);
  StatusList list = StatusEntries(b(), chr);
  view.stat = std::move(list.stat);
  view.statIdx = -1;
  view.statTim = 0;
  if (const Ref<CguiReplaceAECtrl> mark = gauges_.TagMarkOf(chr))
    mark->Replace(TargetMarkClip(AggroOf(chr, list.hate), b().pvpTraining));
}

void StatusDisplay::StatDisp4(const Chara& chr, float dt) {
  FighterView& view = state_.fighters.Of(chr);
  view.statTim += dt;
  Row* row = RowOf(chr);
  const int n = row ? Count(row->slots) : 0;
  if (n < 1) return;
  const int first = StatusPageFirst(Count(view.stat), n, view.statTim);
  if (first == view.statIdx) return;
  view.statIdx = first;
  for (int j = 0; j < n; ++j) {
    const StatSlotView& slot = row->slots[static_cast<std::size_t>(j)];
    const std::size_t e = static_cast<std::size_t>(first) + static_cast<std::size_t>(j);
    slot.root->SetActive(e < view.stat.size());
    if (e >= view.stat.size()) continue;
    const StatSlotLook look = StatSlotLookOf(view.stat[e]);
    SetStatIcon(slot, look.icon, look.arrow, look.resist, look.number, look.giveup);
  }
}

void StatusDisplay::StatDispAll(float dt) {
  if (!state_.battle) return;
  b().ForEachChara([this, dt](const Chara& chr) { StatDisp4(chr, dt); });
}

}  // namespace battle
