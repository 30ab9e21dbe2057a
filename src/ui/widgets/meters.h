// The kit's widgets that show an amount: gauge, badge, star row, and the marker on a bar's tip.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_text_ctrl.h"

// Keeps a node on the tip of a bar that fills from the left.
class CguiAddObjectProgressBarCtrl : public CguiBehaviour {
 public:
  void Update() override;

  Ref<ui::Image> m_BarImage;
  Ref<Node> m_AnchorRT;
  FIELDS(m_BarImage, m_AnchorRT);
};

// Moves a bar's fill from where it is, in game time.
Routine RunGauge(Ref<ui::Image> bar, float to, float seconds);

// The kit's Badge.
struct BadgeView : View<BadgeView> {
  using View::View;

  Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Num");
};

// Hidden at 0; with `capped`, "99+" above that.
void SetBadgeCount(const BadgeView& badge, int count, bool capped = true);

// The kit's StarRow: shows `most` stars, of which the first `count` shine.
void SetStars(Node& starRow, int count, int most);
