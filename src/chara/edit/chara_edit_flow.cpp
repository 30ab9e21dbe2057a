/*
 * Runs the character scene as a step machine over the shared CharaEditState. Clicks, the menu bar
 * and the screens write requests into that state, and Step carries them out: it starts a scene
 * change when requestNextScene is set, and swaps screens when requestMode differs from
 * currentMode. The swap goes through PutAway, BringUp and SetUp, with the top menu's closing in
 * between where one is due. The rules for titles, returns and entries come from chara_edit_modes,
 * while the top menu itself is handled by CharaEditTop.
 */
#include "chara/edit/chara_edit_flow.h"

#include "chara/edit/chara_edit_modes.h"
#include "chara/edit/chara_edit_screens.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "engine/base/diagnostics.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/accessory/accessory_tutorial.h"

namespace chara_edit {

CharaEditFlow::CharaEditFlow(CharaEditState& state, CharaEditTop& top) : state_(state), top_(top) {
  const GUI& gui = top_.Gui();
  // The buttons share one listener, which tells them apart by address, so a new button needs both
  // a place in this list and a branch in OnClickButton.
  for (const Ref<CguiButtonCtrl>& button :
       {gui.Btn_CharaDeck, gui.Btn_CharaGrow, gui.Btn_PhotoGrow, gui.Btn_CharaAll, gui.Btn_PhotoSell,
        gui.Btn_HelperChange, gui.Btn_PelkaBoard, gui.Btn_Training, gui.Btn_MasterSkillGrow, gui.Btn_Accessory}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &CharaEditFlow::OnClickButton},
                               CguiButtonCtrl::SoundType::DEFAULT);
  }
  screens_ = MakeScreens();
  for (auto& [mode, screen] : screens_) screen->Init(top_.BasePanel(), *this);
}

CharaEditFlow::~CharaEditFlow() {
  // Destroy runs on each screen while the whole map still exists; the screens themselves are freed
  // afterwards with the map.
  for (auto& [mode, screen] : screens_) screen->Destroy();
}

void CharaEditFlow::OnEnableScene() {
  CanvasManager::HdlCmnMenu().SetupMenu(true, "朋友", {this, &CharaEditFlow::OnClickButtonMenuRetrun}, "",
                                        {this, &CharaEditFlow::OnClickMoveSequenceButton});
  state_.requestArgs = nullptr;
  state_.requestArgsOwn = false;
  state_.requestNextScene = SceneName::None;
  state_.requestMode = Mode::TOP;
  // INVALID differs from the TOP requested above, so the first Step sees a change and brings up
  // the top menu.
  state_.currentMode = Mode::INVALID;
  SoundManager::PlayBGM("prd_bgm0003");

  const Opening opening = OpeningOf(state_.sceneArgs.Get());
  if (opening.growTutorial != Opening::GrowTutorial::kKeep) {
    if (CharaEditScreen* grow = ScreenOf(Mode::CHARA_GROW)) {
      grow->SetTutorial(opening.growTutorial == Opening::GrowTutorial::kSet);
    }
  }
  if (opening.reopenAccessoryWindow) Upcall<AccessoryDetailWindow>::Get().OpenPrev();
  // A screen that is not built leaves the visit on the top menu, which the first frame brings up.
  if (opening.recordChose) Request(opening.requestMode);
  // Tests the request and not recordChose, because Request may have refused the mode. The current
  // mode is then set to TOP as if the menu were already up, so that Step makes an ordinary change
  // from it. With growCharaId set, for instance, Step goes from TOP to CHARA_GROW within this
  // call.
  if (state_.requestMode != Mode::TOP) {
    state_.currentMode = Mode::TOP;
    state_.requestDeckCategory = UserDeckData::Category::NORMAL;
    CanvasManager::HdlCmnMenu().SetupMenu(false);
    Step();
  } else {
    top_.Hide();
  }
  state_.isTapReturnButton = false;
}

bool CharaEditFlow::Update() {
  Step();
  return true;
}

void CharaEditFlow::Step() {
  bool menuEnabled = true;
  if (state_.requestNextScene != SceneName::None) {
    // Step does not clear the request, so this repeats in each frame, with the menu disabled,
    // until the scene is left.
    SceneManager::Instance()->SetNextScene(state_.requestNextScene, DepartureArgs());
    menuEnabled = false;
  }
  // Good for one frame: the flag is consumed here and the menu is enabled again in the next one,
  // unless a departure is pending.
  if (state_.isTapReturnButton) {
    state_.isTapReturnButton = false;
    menuEnabled = false;
  }
  // Asked before the modes are compared, so that a forced return from the party screen takes
  // effect in this same frame.
  if (state_.currentMode == Mode::DECK) {
    if (CharaEditScreen* deck = ScreenOf(Mode::DECK); deck && deck->ForceReturnTop()) state_.requestMode = Mode::TOP;
  }
  // Both modes are copied first because currentMode is overwritten between the two calls. It must
  // already hold the new mode when BringUp runs, since the callback after the closing compares
  // against it.
  if (state_.requestMode != state_.currentMode) {
    const Mode leaving = state_.currentMode;
    const Mode entering = state_.requestMode;
    PutAway(leaving);
    state_.currentMode = entering;
    BringUp(entering, leaving);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(menuEnabled, true);
}

Shared<SceneArgs> CharaEditFlow::DepartureArgs() const {
  const Shared<SceneCharaEditArgs>& visit = state_.sceneArgs;
  // The request's own arguments go out when there is no record, when the record names no return
  // scene, or when they came by RequestSceneWithArgs. Otherwise the record's arguments take their
  // place, whichever scene was requested.
  if (!visit || visit->menuBackSceneName == SceneName::None || state_.requestArgsOwn) return state_.requestArgs;
  if (visit->menuBackSceneName == SceneName::SceneBattleSelector) {
    const Shared<SceneBattleSelectorArgs> back = visit->menuBackSceneArgs.As<SceneBattleSelectorArgs>();
    // A record that stands for the selector itself holds its current arguments, which take what the return record
    // adds.
    if (back) {
      if (const Shared<SceneBattleSelectorArgs> current = back->menuBackSceneArgs.As<SceneBattleSelectorArgs>()) {
        // Only these four fields are carried over; everything else in the selector's current
        // arguments stays as it was.
        current->recordCameSceneName = back->recordCameSceneName;
        current->detailCharaId = back->detailCharaId;
        current->detailPhotoId = back->detailPhotoId;
        current->detailAccesssoryId = back->detailAccesssoryId;
        return current;
      }
    }
    return back;
  }
  return visit->menuBackSceneArgs;
}

void CharaEditFlow::SetupMenu(Mode mode) {
  const MenuTitle title = MenuTitleOf(mode);
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(title.title), {this, &CharaEditFlow::OnClickButtonMenuRetrun},
                                        std::string(title.subInfo), {this, &CharaEditFlow::OnClickMoveSequenceButton});
}

void CharaEditFlow::PutAway(Mode mode) {
  if (mode == Mode::TOP) {
    // Only the figure goes here. The menu stays visible so that its closing can play, and SetUp
    // hides it afterwards.
    top_.HideFigure();
  } else if (CharaEditScreen* screen = ScreenOf(mode)) {
    screen->Leave();
  }
}

void CharaEditFlow::BringUp(Mode mode, Mode from) {
  // On entry to the top menu the bar is left alone, since OnEnableScene has already set it up with
  // the same title.
  if (mode != Mode::TOP || from != Mode::INVALID) SetupMenu(mode);
  const bool atOnce = EntersAtOnce(mode, state_.sceneArgs.Get());
  // The closing plays only when the top menu is on show and the mode does not enter at once.
  if (atOnce || !top_.Shown()) {
    SetUp(mode, atOnce);
  } else {
    top_.PlayClosing({this, [this, mode] {
                        // The mode may have changed while the closing played. If currentMode has
                        // moved on, this screen must not come up over the newer one.
                        if (state_.currentMode == mode) SetUp(mode, false);
                      }});
  }
  // Runs right away, even when SetUp still waits for the closing to end.
  AfterBringUp(mode);
}

void CharaEditFlow::SetUp(Mode mode, bool atOnce) {
  if (mode == Mode::TOP) {
    top_.Show();
    return;
  }
  top_.Hide();
  if (CharaEditScreen* screen = ScreenOf(mode)) {
    // The screen is told atOnce only if there is a record as well: ACCESSORY_SELL enters at once
    // even without one, and then gets false here.
    screen->Enter({.args = state_.sceneArgs,
                   .atOnce = atOnce && static_cast<bool>(state_.sceneArgs),
                   .deckCategory = state_.requestDeckCategory});
  }
}

void CharaEditFlow::AfterBringUp(Mode mode) {
  const Shared<SceneCharaEditArgs>& visit = state_.sceneArgs;
  if (!visit) return;
  // The value-initialised Sequence counts as no guide. Any other value sets the flag that moves a
  // waiting guide on.
  if ((mode == Mode::DECK || mode == Mode::CHARA_GROW) && visit->tutorialSequence != TutorialUtil::Sequence{}) {
    state_.gotoNextStepByTutorial = true;
  }
}

CharaEditScreen* CharaEditFlow::ScreenOf(Mode mode) const {
  const auto found = screens_.find(mode);
  return found == screens_.end() ? nullptr : found->second.get();
}

void CharaEditFlow::Request(Mode mode) {
  // TOP has no screen to look up and is accepted as it is. A refused mode leaves requestMode
  // unchanged, so the scene stays where it was.
  if (mode != Mode::TOP && !ScreenOf(mode)) {
    Unbuilt(ScreenClassOf(mode));
    return;
  }
  state_.requestMode = mode;
}

void CharaEditFlow::OnClickButton(CguiButtonCtrl& button) {
  // Both must be TOP. After a tap on the party button requestMode is DECK, and from the next Step
  // on currentMode is too, so a second tap is ignored both before that Step and during the
  // closing.
  if (state_.currentMode != Mode::TOP || state_.requestMode != Mode::TOP) return;
  const GUI& gui = top_.Gui();
  if (&button == gui.Btn_CharaDeck.Get()) {
    // The category outlives a request, so it is set again with each tap.
    state_.requestDeckCategory = UserDeckData::Category::NORMAL;
    Request(Mode::DECK);
  } else if (&button == gui.Btn_CharaGrow.Get()) {
    Request(Mode::CHARA_GROW);
  } else if (&button == gui.Btn_PhotoGrow.Get()) {
    Request(Mode::PHOTO_GROW);
  } else if (&button == gui.Btn_CharaAll.Get()) {
    Request(Mode::CHARA_PHOTO_ALL);
  } else if (&button == gui.Btn_PhotoSell.Get()) {
    Request(Mode::PHOTO_SELL);
  } else if (&button == gui.Btn_MasterSkillGrow.Get()) {
    Request(Mode::MASTER_SKILL_GROW);
  } else if (&button == gui.Btn_Accessory.Get()) {
    AccessoryTutorial::OpenTutorialWindow();
    Request(Mode::ACCESSORY_GROW);
  } else if (&button == gui.Btn_HelperChange.Get()) {
    // The profile's helper setting, which returns here.
    auto args = MakeShared<SceneProfileArgs>();
    args->isHelperSettingStartFromCharaEdit = true;
    RequestScene(SceneName::SceneProfile, args);
  } else if (&button == gui.Btn_PelkaBoard.Get()) {
    RequestScene(SceneName::ScenePelkaBoard, nullptr);
  }
}

void CharaEditFlow::OnClickButtonMenuRetrun() {
  CharaEditScreen* screen = ScreenOf(state_.currentMode);
  // Without a screen, as on the top menu, 0 is passed; the rule for that mode does not look at it.
  const int subMode = screen ? screen->CurrentMode() : 0;
  switch (MenuReturnOf(state_.currentMode, state_.sceneArgs.Get(), subMode)) {
    case MenuReturn::kHome:
      RequestScene(SceneName::SceneHome, nullptr);
      break;
    case MenuReturn::kBackScene:
      // The record exists here, since kBackScene is given only when it names a return scene. The
      // null arguments are replaced by the record's in DepartureArgs.
      RequestScene(state_.sceneArgs->menuBackSceneName, nullptr);
      break;
    case MenuReturn::kScreen:
      // The screen gets the way back to the top menu as a callback, so the mode changes only if
      // and when the screen calls it.
      if (screen) screen->OnClickMenuReturn({this, [this] { state_.requestMode = Mode::TOP; }});
      break;
  }
  state_.isTapReturnButton = true;
}

bool CharaEditFlow::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  if (state_.currentMode != Mode::DECK) return false;
  CharaEditScreen* deck = ScreenOf(Mode::DECK);
  return deck && deck->OnClickMoveSequenceButton(sceneName, sceneArgs);
}

SceneName CharaEditFlow::OnReturnSceneName(int currentSubMode) {
  const SceneName name = ReturnSceneNameOf(state_.currentMode, state_.sceneArgs.Get(), currentSubMode);
  // The name may be None, for example when the photo growth screen is on another page than the
  // record's. The request is written all the same, which leaves no departure pending.
  RequestScene(name, nullptr);
  return name;
}

void CharaEditFlow::RequestScene(SceneName name, Shared<SceneArgs> args) {
  state_.requestNextScene = name;
  state_.requestArgs = std::move(args);
  state_.requestArgsOwn = false;
}

void CharaEditFlow::RequestSceneWithArgs(SceneName name, Shared<SceneArgs> args) {
  RequestScene(name, std::move(args));
  // Must follow RequestScene, which resets the flag.
  state_.requestArgsOwn = true;
}

void CharaEditFlow::OnDisableScene() {
  // All screens are disabled, not just the shown one.
  for (auto& [mode, screen] : screens_) screen->Disable();
}

}  // namespace chara_edit
