#include "battle/result/result_taps.h"

#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle::result {
namespace {

// The back key is a tap on the board, but not while a window stands over it: the window's own close takes the key.
bool BackKeyReachesBoard(const ResultScreen& screen) {
  const Ref<Node> top = ui::TopHitAt(ui::ScreenRect(*screen.gui->Touch).Center());
  return !top || top->IsWithin(*screen.basePanel);
}

}  // namespace

ResultTaps::ResultTaps(ResultScreen& screen) : screen_(screen) {
  GUI& gui = *screen_.gui;
  gui.Touch->Get<ui::HitArea>()->raycast = true;
  gui.Touch->Add<CguiTouchTrigger>().AddListener({this, &ResultTaps::OnTouch});
  // While the touch area stands behind the quest board, a tap on the board or its drop list, which drags the list,
  // still reaches it; only the buttons and the drops' own icons answer for themselves.
  gui.BoardNorm->GetNode().Add<CguiTouchTrigger>().AddListener({this, &ResultTaps::OnTouch});
}

void ResultTaps::OnTouch() { screen_.s.touch = true; }

bool ResultTaps::Update() {
  if (platform::Input::Current().WasPressed(platform::Key::Back) && BackKeyReachesBoard(screen_))
    screen_.s.touch = true;
  return true;
}

bool ResultTaps::Forget() {
  screen_.s.touch = false;
  return true;
}

}  // namespace battle::result
