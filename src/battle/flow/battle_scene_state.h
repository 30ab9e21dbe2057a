// BattleSceneState: what the battle scene's collaborators share during one battle: the rules' Battle, the step
// machine's record, the end, the camera's request and arrival, and the input of the frame. Every collaborator keeps the
// rest of its own fields itself; this record holds only what several of them read and write.
#pragma once

#include <memory>

#include "battle/flow/battle_steps.h"
#include "battle/flow/overlay_steps.h"
#include "battle/rules/result/scene_battle_result_args.h"
#include "battle/rules/state/battle.h"
#include "battle/view/battle_view.h"
#include "battle/view/fighter_views.h"
#include "core/scene/scene_name.h"
#include "engine/base/enums.h"
#include "engine/base/ref.h"

class AuthPlayer;
class CguiButtonCtrl;
class Node;

namespace battle {

class BattleVoice;
class CutInProductions;
class ResultProductions;

// The camera's types, in the game's numbering; a step requests one and waits for `cameraRatio` to reach 1.
NAMED_ENUM(CameraType, None, ReStart, GameStart, Boss, Command, Battle, Battle2, Battle3, Skill, Wait, Dead,
           PlayerPoison, EnemyPoison, WaveClear, GameClear, Continue, GameLose, Tutorial4, Training);

// A touch that found an opponent's gauge; 9999 when it found none.
inline constexpr int kNoTarget = 9999;

// The scene owns it; the collaborators keep a reference. A new battle starts at every enable of the scene.
struct BattleSceneState {
  // The battle, new at every enable; none between battles.
  std::unique_ptr<Battle> battle;
  Battle& b() const { return *battle; }

  // The presenter of the battle's tales, to which each part of the screen adds itself once.
  BattleView view;
  // The screen's records of the fighters, new with each battle.
  FighterViews fighters;

  // The step machine.
  StepState machine;
  Tutorial tutorial = Tutorial::NONE;
  // What the tutorial's present step lets the player touch, while the battle's `tutorialStep` is not NONE: the one
  // order card (1-based; 0 none), the one arts card besides it, the extra-action gauge, and the master skill's button
  // with its information button. The tutorial's driver sets them; the input queries read them.
  int tutorialCard = 0;
  int tutorialArts = 0;
  bool tutorialAdd = false;
  bool tutorialSkill = false;
  // None while the battle runs; an end step sets the scene that it wants next.
  SceneName requestNextScene = SceneName::None;
  // The record handed to the result scene; it holds the start record.
  Shared<SceneBattleResultArgs> resultArgs;

  // The overlays that hold the frame, each 0 while it is closed.
  MenuStep menuStep = MenuStep::Closed;
  RetireStep retireStep = RetireStep::None;
  // The information window's counter: kInfoOpen and up while it opens or is open.
  int infoStep = kInfoClosed;
  TutorialSkip tutorialSkip = TutorialSkip::None;
  DebugStep debugStep = DebugStep::Closed;
  // 1 asks for the continue offer; non-zero while it runs.
  int continueStep = 0;

  // The camera: the request of the steps, None once the camera has taken it, and the progress of its move, 1 when it
  // has arrived.
  CameraType reqCamera = CameraType::None;
  float cameraRatio = 1;

  // The battle's production player (arts, cut-ins), made once under the field by the turns' screen; none before.
  Ref<AuthPlayer> authPlayer;
  // The characters' lines and the production slots, parts of the scene's screen; none in a battle without one.
  BattleVoice* voice = nullptr;
  CutInProductions* productions = nullptr;
  ResultProductions* results = nullptr;

  // The input of the frame, recorded by the widgets' handlers and cleared after the frame's step: what was touched, the
  // HUD button pressed, a chosen card's cancel button pressed.
  Ref<Node> currentTouch;
  Ref<CguiButtonCtrl> currentBtn;
  bool cancelCardBtn = false;
  // Bit 1 while the locked auto button is held down.
  int autoInfo = 0;
  // Seconds since a card last joined the row of chosen cards, which the deck shows.
  float selectCardTime = 0;
  // Where the first slot's card stood once the slots had come in: while the deck closes, the back pictures follow the
  // card by how far it has moved from there.
  float deckPosY = 0;

  // A developer's switch, never set in play: the battle runs at speed 10.
  bool superSpeed = false;

  void ClearBtn() {
    currentBtn = nullptr;
    cancelCardBtn = false;
  }
  void ClearTouch() { currentTouch = nullptr; }
};

}  // namespace battle
