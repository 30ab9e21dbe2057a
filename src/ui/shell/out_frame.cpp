/*
 * Shows or hides the border children when the screen's size has changed, comparing the digit that
 * ends each name with a limit worked out from the safe area.
 */
#include "ui/shell/out_frame.h"

#include "core/screen/safe_area_scaler.h"

REGISTER_COMPONENT(OutFrame);

int OutFrame::Limit(Vec2Int screen, const Rect& safeArea) {
  constexpr int kEveryBorder = 99;
  constexpr int kAboveAndBelow = 3;
  if (Vec2Int(safeArea.Size()) == screen) return kEveryBorder;
  // A screen of 2048 by 1536 with a safe area of 2048 by 1500 compares 128 with about 167 and gets
  // 3, which shows borders 1 and 2.
  return screen.x > screen.y && safeArea.width / 16 < safeArea.height / 9 ? kAboveAndBelow : 0;
}

void OutFrame::Update() {
  const Vec2Int screen(SafeAreaScaler::ScreenWidth(), SafeAreaScaler::ScreenHeight());
  if (std::exchange(laidOutFor_, screen) == screen) return;
  const int limit = Limit(screen, SafeAreaScaler::GetSafeArea());
  for (const Ref<Node>& border : GetNode().Children()) border->SetActive(border->Name().back() - '0' < limit);
}
