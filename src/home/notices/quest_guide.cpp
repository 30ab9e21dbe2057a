/*
 * Walks the player through two messages on the tutorial mask, each with a menu button lit, and
 * then moves the tutorial on. Cover darkens the screen ahead of Run, and Uncover switches the mask
 * off when the visit ends.
 */
#include "home/notices/quest_guide.h"

#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

using enum TutorialMaskCtrl::CharaDispType;

const std::string kGuide = "Texture2D/Icon_Chara/Chara/icon_chara_0022";
const Vec2 kGuidePlace(300, 250);
constexpr int kHighlight = 0;
constexpr int kSecondHole = 1;

// Until the player has touched the message away, with the button that it speaks of in the light; the hole follows the
// button while the menu slides in.
Routine Say(std::string message, Ref<const Node> button) {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  // Set by the mask's finish callback; it lives in this routine's frame, which lasts until the
  // wait below has seen it.
  const Pending<> read;
  mask.SetCharaInfo({.dispType = IN,
                     .postion = kGuidePlace,
                     .charaImagePath = kGuide,
                     .messageList = {std::move(message)},
                     .finishCallBack = read.SetterOf(true)});
  mask.SetFrame(kHighlight, *button, false);
  co_await Until([&] {
    if (button) mask.SetFrame(kHighlight);
    return read.IsSet();
  });
}

}  // namespace

// Both holes are closed as well, so nothing shows through until Say opens one for its button.
void QuestGuide::Cover() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  mask.SetEnable(true);
  mask.SetBlackMask(true);
  mask.SetFrame(kHighlight, false);
  mask.SetFrame(kSecondHole, false);
  mask.SetStickCursor(false);
}

void QuestGuide::Uncover() { CanvasManager::HdlTutorialMaskCtrl().SetEnable(false); }

Routine QuestGuide::Run() {
  const CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  co_await Say("如果還有其他不清楚的地方\n可以從「其他」→「幫助」確認", menu.GetConfigBtn());
  co_await Say("那麼，我們繼續冒險吧！", menu.GetQuestBtn());

  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  // Clears away what Say left on the mask, as its hole stays open after the message is read.
  mask.SetFrame(kHighlight, false);
  mask.SetFrame(kSecondHole, false);
  mask.SetCharaInfo({.dispType = OUT_QUICK});
  mask.SetStickCursor(false);
  TutorialUtil::RequestNextSequence(TutorialUtil::Sequence::QUEST_GUIDE);
  // The home is entered anew, once the next tutorial sequence has been requested.
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
}
