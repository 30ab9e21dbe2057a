/*
 * Runs the guide over the hub as two coroutines that share one flag, gotoNextStepByTutorial. Speak
 * hands pages to the tutorial mask, whose finish callback sets the flag, and UntilStep waits for
 * it. The first sequence points at the main story's button. The second starts once the chapter
 * presentation has ended, and leads from the map to the first quest. The flag has to be cleared
 * before pages are shown, or the next wait would end at once.
 */
#include "quest/hub/hub_tutorial.h"

#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"
#include "engine/scene/node.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

using enum TutorialMaskCtrl::CharaDispType;

constexpr std::string_view kGuide = "Texture2D/Icon_Chara/Chara/icon_chara_0022";
constexpr int kHighlight = 0;
constexpr int kSecondHole = 1;
const Vec2 kFirstPlace(500, 500);
const Vec2 kMapPlace(200, 500);

TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }

// Mask on and black, with no hole.
void Cover() {
  TutorialMaskCtrl& mask = Mask();
  mask.SetEnable(true);
  mask.SetBlackMask(true);
  mask.SetFrame(kHighlight, false);
  mask.SetFrame(kSecondHole, false);
}

Ref<Node> Find(const Callback<Ref<Node>()>& target) { return target ? target() : nullptr; }

}  // namespace

void HubTutorial::Speak(Vec2 place, std::vector<std::string> pages) {
  Mask().SetCharaInfo({.dispType = IN,
                       .postion = place,
                       .dispInfoChara = true,
                       .charaImagePath = std::string(kGuide),
                       .messageList = std::move(pages),
                       .finishCallBack = {this, [this] { state_.gotoNextStepByTutorial = true; }}});
}

Routine HubTutorial::UntilStep(bool keep) {
  // The flag is polled, so a flag set before this wait begins is seen too and lets it pass at
  // once.
  co_await Until([this] { return state_.gotoNextStepByTutorial; });
  if (!keep) state_.gotoNextStepByTutorial = false;
}

void HubTutorial::PointAt(const Ref<Node>& target) const {
  if (!target) return;
  Mask().SetFrame(kHighlight, *target, true, 1, 1);
  Mask().SetFrame(kSecondHole, false);
  Mask().SetStickCursor(*target, 1);
}

Routine HubTutorial::TutorialQuest1() {
  Cover();
  state_.gotoNextStepByTutorial = false;
  Speak(kFirstPlace, {"下次請點擊此處。"});
  co_await UntilStep();
  PointAt(Find(targets_.storyQuestButton));
  // The press on the button takes the mask down; the flag is set next by the second sequence's guide.
  co_await UntilStep(true);
}

Routine HubTutorial::TutorialQuest2() {
  Cover();
  Mask().SetEnable(true);
  state_.gotoNextStepByTutorial = false;
  Speak(kMapPlace, {"請在這個畫面決定要去哪裡探險吧\n隨著旅程進行，可前往的地方也會增加喔", "首先就從這裡開始吧"});
  co_await UntilStep();

  Ref<Node> point;
  // The map may still be loading, so the point is looked up on every poll until it exists; the
  // assignment inside the condition keeps the node found for PointAt.
  co_await Until([&] { return static_cast<bool>(point = Find(targets_.firstMapPoint)); });
  PointAt(point);
  co_await UntilStep(true);

  Cover();
  Mask().SetStickCursor(false);
  // The wait above kept the flag set. Without this clear, the wait after Speak would pass before
  // the player had read the pages.
  state_.gotoNextStepByTutorial = false;
  Speak(kMapPlace, {"選擇地點和場所後就可以開始探險囉", "好，探險開始！"});
  co_await UntilStep();

  Mask().SetCharaInfo({.dispType = OUT, .postion = kMapPlace});
  PointAt(Find(targets_.firstQuestButton));
  co_await UntilStep(true);
  // questArgs is read without a check, so this sequence needs a visit that was entered with
  // arguments.
  TutorialUtil::RequestNextSequence(state_.questArgs->tutorialSequence);
  Mask().SetEnable(false);
}

void HubTutorial::TakeMaskDown() {
  TutorialMaskCtrl& mask = Mask();
  mask.SetEnable(false);
  mask.SetBlackMask(false);
  mask.SetFrame(0, false, std::nullopt, true);
  mask.SetFrame(1, false, std::nullopt, true);
  mask.SetStickCursor(false);
}
