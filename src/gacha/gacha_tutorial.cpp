// The tutorial's free pull: the guide explains, the mask leads to the right pull button and its confirmation, and the
// newcomer is greeted before the tutorial moves on.
#include "data/scene_args/scene_gacha_args.h"
#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"
#include "gacha/sel_gacha_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr Vec2 kGuidePosition{200, 500};
constexpr std::string_view kGuidePortrait = "Texture2D/Icon_Chara/Chara/icon_chara_0001";
// The confirmation's right choice, which answers 1.
constexpr std::size_t kConfirmSlot = 2;

using DispType = TutorialMaskCtrl::CharaDispType;

}  // namespace

Routine SelGachaCtrl::Tutorial() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  const Callback<> signal(this, [this] { gotoNextStepByTutorial = true; });
  const auto waitSignal = [this] { return Until([this] { return gotoNextStepByTutorial; }); };
  const auto guide = [&](DispType type, bool portrait, std::string message) {
    gotoNextStepByTutorial = false;
    mask.SetCharaInfo({.dispType = type,
                       .postion = kGuidePosition,
                       .charaImagePath = portrait ? std::string(kGuidePortrait) : "",
                       .messageList = {std::move(message)},
                       .finishCallBack = signal});
  };
  // The whole screen dark, without a hole.
  const auto darken = [&mask] {
    mask.SetEnable(true);
    mask.SetMaskEnable(true);
    mask.SetBlackMask(true);
    mask.SetFrame(0, false);
    mask.SetFrame(1, false);
  };
  // One hole, over the button that the cursor points at.
  const auto pointAt = [this, &mask](const Node& button) {
    gotoNextStepByTutorial = false;
    mask.SetFrame(0, button, true);
    mask.SetFrame(1, false);
    mask.SetStickCursor(button);
  };

  darken();
  guide(DispType::IN, true, "順便也教教隊長要怎麼發送招待信吧！");
  co_await waitSignal();
  guide(DispType::IN_QUICK, false, "只要按這裡，就會送出招待信囉！\n要記住哦！");
  co_await waitSignal();

  pointAt(buttonRight_->view.BaseButton->GetNode());
  co_await waitSignal();

  mask.SetCharaInfo({.dispType = DispType::OUT_QUICK, .finishCallBack = signal});
  mask.SetStickCursor(false);
  OpenExecuteGachaConfirmWindow(false, currentGachaPackData);
  CguiOpenWindowCtrl& confirm = CanvasManager::HdlOpenWindowUseItem();
  co_await Until([&confirm] { return confirm.FinishedOpen(); });

  pointAt(confirm.Choices().at(kConfirmSlot).m_Button->GetNode());
  co_await waitSignal();

  darken();
  guide(DispType::IN, true, "哇～！\n有新朋友來了！！");
  co_await waitSignal();
  guide(DispType::IN_QUICK, false, "初次見面你好！\n從今以後請多多指教！！");
  co_await waitSignal();

  TutorialUtil::RequestNextSequence(sceneOpenParam->tutorialSequence);
  // The greeting goes with the screen: it would stay over the story that comes next.
  mask.SetCharaInfo({.dispType = DispType::OUT_QUICK});
  // Clearing the black mask shows the mask again, so the whole overlay goes after it, the guide's words with it: the
  // story of the next step is played without them.
  mask.SetBlackMask(false);
  mask.SetEnable(false);
  mask.SetFrame(0, false);
  mask.SetFrame(1, false);
  mask.SetStickCursor(false);
  co_await Frames(1);
}
