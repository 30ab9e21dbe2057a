/*
 * Keeps each fighter's status list in its FighterView and pages it through the slots of its gauge.
 * StatDisp rebuilds the list and resets the page state; StatDisp4 then adds the frame time and
 * redraws the slots when the page's first index changes, so a rebuild reaches the icons at the
 * next StatDisp4 call.
 */
#include "battle/view/status/status_display.h"

#include "battle/view/deck/field_gauges.h"
#include "battle/view/hud/object_views.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {

StatusDisplay::StatusDisplay(BattleSceneState& state, const FieldGauges& gauges) : state_(state), gauges_(gauges) {}
StatusDisplay::~StatusDisplay() = default;

void StatusDisplay::StatDisp(const Chara& chr) {
  if (!state_.battle) return;
  FighterView& view = state_.fighters.Of(chr);
  StatusList list = StatusEntries(b(), chr);
  view.stat = std::move(list.stat);
  // No page starts at -1, so the next StatDisp4 redraws even if the first page was showing
  // already; an empty list hides the slots that way.
  view.statIdx = -1;
  view.statTim = 0;
  if (const Ref<CguiReplaceAECtrl> mark = gauges_.TagMarkOf(chr))
    mark->Replace(TargetMarkClip(AggroOf(chr, list.hate), b().pvpTraining));
}

void StatusDisplay::StatDisp4(const Chara& chr, float dt) {
  FighterView& view = state_.fighters.Of(chr);
  view.statTim += dt;
  const std::span<const StatSlotView> slots = gauges_.StatSlotsOf(chr);
  const int n = Count(slots);
  if (n < 1) return;
  const int first = StatusPageFirst(Count(view.stat), n, view.statTim);
  if (first == view.statIdx) return;
  view.statIdx = first;
  for (int j = 0; j < n; ++j) {
    const StatSlotView& slot = slots[static_cast<std::size_t>(j)];
    // With 5 entries and 3 slots the second page starts at 3: entries 3 and 4 show and the third
    // slot is hidden.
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
