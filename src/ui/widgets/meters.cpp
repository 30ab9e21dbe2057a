/*
 * Drives small widgets that show an amount. The bar marker follows its image's fill on each
 * update, the gauge runs over several frames as a routine, and the badge and stars are set at once
 * from a count.
 */
#include "ui/widgets/meters.h"

#include "engine/animation/easing.h"
#include "engine/base/waits.h"

REGISTER_COMPONENT(CguiAddObjectProgressBarCtrl);

void CguiAddObjectProgressBarCtrl::Update() {
  if (!m_BarImage || !m_AnchorRT) return;
  RectTransform& rect = m_AnchorRT->GetRect();
  // Both anchors share the fill as their x, so a fill of 0.25 puts the node a quarter of the way
  // across its parent.
  rect.SetAnchors({m_BarImage->Fill(), rect.AnchorMin().y}, {m_BarImage->Fill(), rect.AnchorMax().y});
  rect.SetAnchoredPosition({});
}

Routine RunGauge(Ref<ui::Image> bar, float to, float seconds) {
  // Read before any test, so the bar must exist when the routine starts.
  const float from = bar->Fill();
  // The bar is tested again after each wait, which ends the routine if it has gone.
  for (float elapsed = 0; bar && elapsed < seconds; elapsed += FrameTime::Delta()) {
    bar->SetFill(Lerp(from, to, anim::Eased(anim::Ease::kOut, elapsed / seconds)));
    co_await NextFrame();
  }
  // The loop ends before the full share is drawn, so the exact target is set here; with 0 seconds
  // this is the only step.
  if (bar) bar->SetFill(to);
}

void SetBadgeCount(const BadgeView& badge, int count, bool capped) {
  constexpr int kMostShown = 99;
  badge.root->SetActive(count > 0);
  badge.Num->SetText(capped && count > kMostShown ? fmt::format("{}+", kMostShown) : std::to_string(count));
}

void SetStars(Node& starRow, int count, int most) {
  for (int index = 0; index < starRow.ChildCount(); ++index) {
    starRow.Child(index).SetActive(index < most);
    starRow.Child(index).Require<ui::Image>().SetSprite(
        ui::Sprite::Named(index < count ? "icon_star" : "icon_star_off"));
  }
}
