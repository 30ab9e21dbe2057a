/*
 * Plays a story script row by row inside one component. Update steps a status machine from
 * loading, through a white fade in and the running story, to the fade out and the release. While
 * the story runs, UpdateProcess handles skip, log, auto mode, choices and taps before it starts at
 * most one new row, which DoOrderParts hands to the part that owns its command. The parts share
 * the play state, where the current row, the tap and the wish for the next row live. The screen
 * must be built before a script is taken in, since loading already talks to the parts.
 */
#include "story/player/scenario_scene.h"

#include <array>
#include <optional>
#include <utility>

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "story/player/scenario_cast.h"
#include "story/player/scenario_dialogue.h"
#include "story/player/scenario_flow.h"
#include "story/player/scenario_productions.h"
#include "story/player/scenario_rules.h"
#include "story/player/scenario_screen.h"
#include "story/player/scenario_sound.h"
#include "story/player/scenario_stage_effects.h"
#include "story/script/scenario_chara_offset.h"
#include "story/script/scenario_script_check.h"
#include "story/script/scenario_script_loader.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

REGISTER_COMPONENT(ScenarioScene);

namespace {

using TYPE = ScenarioDefine::TYPE;
using FADE_TYPE = ScenarioDefine::FADE_TYPE;
using Status = ScenarioScene::Status;
using enum SceneManager::CanvasType;

constexpr auto kOwner = AssetManager::OWNER::Scenario;
constexpr const char* kGuiScenario = "SceneScenario/GUI/Prefab/GUI_Scenario";
constexpr const char* kGuiWindow = "SceneScenario/GUI/Prefab/GUI_Scenario_Window";
constexpr const char* kGuiTelop = "SceneScenario/GUI/Prefab/Auth_Telop_Ftont";
constexpr const char* kFallbackBackground = "bg_black";
// The auto wait by the player's option: normal, fast and fastest.
constexpr float kAutoWaitNormal = 5;
constexpr float kAutoWaitFast = 2.5F;
constexpr float kAutoWaitFastest = 0.1F;

// The name that stands for the player's when there is no player record.
struct StorySettings {
  static constexpr std::string_view kSection = "story";
  std::string defaultPlayerName;
  RECORD(defaultPlayerName);
};

// Who starts the rows of each command, and whether the row moves on at once. Commands whose rows move on by
// themselves, or only sometimes at once, leave it to their part.
enum class Owner { kCast, kDialogue, kStage, kSound, kProductions, kFlow };
struct Order {
  TYPE type;
  Owner owner;
  bool atOnce;
};
// DoOrderParts uses the number of a TYPE as an index into this table, so each entry has to stand
// at the place of its own type. A new command needs its entry at the same position as in the enum.
constexpr std::array kOrders = {
    Order{TYPE::INITIALISE, Owner::kCast, true},
    Order{TYPE::TITLE, Owner::kStage, false},
    Order{TYPE::SERIF, Owner::kDialogue, false},
    Order{TYPE::SERIF_VEYLA, Owner::kDialogue, false},
    Order{TYPE::SPECIAL_AUTH, Owner::kProductions, false},
    Order{TYPE::BACKGROUND, Owner::kStage, false},
    Order{TYPE::BGM, Owner::kSound, true},
    Order{TYPE::SE, Owner::kSound, true},
    Order{TYPE::SELECT, Owner::kFlow, false},
    Order{TYPE::JUMP, Owner::kFlow, false},
    Order{TYPE::LABEL, Owner::kFlow, true},
    Order{TYPE::CHARA_CTRL, Owner::kCast, false},
    Order{TYPE::EFFECT, Owner::kStage, false},
    Order{TYPE::ALL_FADE, Owner::kStage, false},
    Order{TYPE::INTRODUCE, Owner::kProductions, false},
    Order{TYPE::SERIF_OFF, Owner::kDialogue, true},
    Order{TYPE::WAIT, Owner::kStage, false},
    Order{TYPE::WINDOW, Owner::kStage, false},
    Order{TYPE::NARRATION, Owner::kDialogue, false},
    Order{TYPE::PHOTO, Owner::kStage, false},
    Order{TYPE::BG_EFFECT, Owner::kStage, false},
    Order{TYPE::SPECIAL_MOVIE, Owner::kProductions, false},
};
static_assert(kOrders.size() == ScenarioDefine::TYPE_COUNT);
// The size check alone would let two swapped entries through, and their rows would go to each
// other's parts. This compares each entry's type with its index, and the assertion below stops the
// build at the first mismatch.
constexpr bool IsInOrder() {
  for (std::size_t i = 0; i < kOrders.size(); ++i) {
    if (static_cast<std::size_t>(kOrders[i].type) != i) return false;
  }
  return true;
}
static_assert(IsInOrder());

// What plays when the script cannot be had: a black background and a line without a speaker.
Shared<ScenarioScriptData> FallbackScript() {
  auto script = MakeShared<ScenarioScriptData>();
  script->mTitleName = "None";
  ScenarioRowData background;
  background.mType = TYPE::BACKGROUND;
  background.mStrParams[0] = kFallbackBackground;
  script->rowDatas = {background, ScenarioRowData()};
  return script;
}

}  // namespace

// Members are built in the order of their declaration, whatever the initialiser list says. The
// screen therefore stands before the parts that take it, the cast before the dialogue, and the
// dialogue before the stage and the productions. Moving a member up could hand a part something
// not yet built.
struct ScenarioScene::Parts {
  Parts(ScenarioScene& player, ScenarioScreen built)
      : screen(std::move(built)),
        cast(player.play, *screen.stage.Model, screen.stage.mScenarioCamera->GetNode(),
             player.GetNode().Require<ScenarioSetValues>()),
        dialogue(player.play, screen, cast),
        stage(player.play, screen, dialogue, *player.backgroundMat, settings),
        sound(player.play),
        productions(player.play, screen, cast, dialogue, player.GetNode()),
        flow(player.play, screen) {}

  ScenarioPart& Of(Owner owner) {
    switch (owner) {
      case Owner::kCast:
        return cast;
      case Owner::kDialogue:
        return dialogue;
      case Owner::kStage:
        return stage;
      case Owner::kSound:
        return sound;
      case Owner::kProductions:
        return productions;
      case Owner::kFlow:
        return flow;
    }
    return flow;
  }
  // The order in which the parts get OnLoad, are asked whether they have loaded, and are disabled.
  std::array<ScenarioPart*, 6> All() { return {&cast, &dialogue, &stage, &sound, &productions, &flow}; }

  ScenarioRules::BackgroundSettings settings;
  ScenarioScreen screen;
  ScenarioCast cast;
  ScenarioDialogue dialogue;
  ScenarioStageEffects stage;
  ScenarioSound sound;
  ScenarioProductions productions;
  ScenarioFlow flow;
  // Rows that the script's check found unsafe to follow: they are passed over.
  std::vector<bool> passed;
};

ScenarioScene::ScenarioScene() : play(*this) {}
ScenarioScene::~ScenarioScene() = default;

// The screen comes first, because LoadScript gives the placement to the cast in parts_ and Update
// does nothing until parts_ exists.
void ScenarioScene::OnStart() {
  BuildScreen();
  ReadOptions();
  // A host may hand over a script that it holds already, as the developer's test screen does.
  if (!play.scenarioScriptData) StartRoutine(LoadScript(scenarioName));
}

void ScenarioScene::BuildScreen() {
  ScenarioStageView stage(GetNode());
  Node& guiRoot = stage.GUIRoot->GetNode();
  Node& gui = Resources::Instantiate(kGuiScenario, guiRoot);
  Node& window = Resources::Instantiate(kGuiWindow, guiRoot);
  Node& telop = Resources::Instantiate(kGuiTelop, guiRoot);
  gui.SetName("GUI_Scenario");
  window.SetName("GUI_Scenario_Window");
  telop.SetName("Auth_Telop_Ftont");
  ScenarioSkipWindow& skip = window.Add<ScenarioSkipWindow>();
  ScenarioGUIPlyBtns& plyBtns = gui.Require<ScenarioGUIPlyBtns>();
  // The skip window's Update does nothing without this link, and its buttons write the wish to
  // show or hide it through it.
  skip.sGuiPlyBtn = plyBtns;
  ScenarioGUIView guiView(gui);
  ScenarioGUISelect& select = guiView.mGuiSelect->Require<ScenarioGUISelect>();

  // The background under the stage, the stage, and the interface over it, all between the shell's back and front.
  gfx::Camera& camera = *stage.mScenarioCamera;
  const float back = static_cast<float>(SceneManager::CameraDepth(BACK));
  const float front = static_cast<float>(SceneManager::CameraDepth(FRONT));
  stage.GUIBgRoot->camera->depth = back + 1;
  stage.GUIBgRoot->camera->clear = gfx::ClearMode::kColor;
  stage.GUIBgRoot->camera->background = Color::Black();
  camera.depth = back + 2;
  // The effects' layer is added to the mask, so the layers that the template's camera already
  // draws stay in it.
  camera.SetCullingMask(camera.CullingMask() | MaskOfLayer(EffectManager::DEFAULT_LAYER));
  stage.GUIRoot->camera->depth = front + 1;
  EffectManager::SetBillboardCamera(camera);

  ScenarioScreen screen{.stage = std::move(stage),
                        .gui = std::move(guiView),
                        .telop = ScenarioTelopView(telop),
                        .plyBtns = plyBtns,
                        .select = select,
                        .skip = skip};
  // The listener captures the player and not the local screen, which is moved away a few lines
  // below. Nothing may use the local after that move.
  screen.stage.BackPanel->Add<CguiTouchTrigger>().AddListener({this, [this] { play.ClickScreen(); }});
  select.InitialiseSelect();
  select.GetNode().SetActive(false);
  screen.stage.Auth_Telop_Back->GetNode().SetActive(false);
  parts_ = std::make_unique<Parts>(*this, std::move(screen));
  parts_->settings = {
      .BgShakePower = BgShakePower, .BgShakeSpeed = BgShakeSpeed, .BgZoomScale = BgZoomScale, .BgZoomTime = BgZoomTime};
}

// Works from the weakest source to the strongest: the name from the settings is replaced only by a
// user name that isn't empty. Each early return leaves the remaining defaults of the play state as
// they are.
void ScenarioScene::ReadOptions() {
  play.userName = platform::SettingsOf<StorySettings>().defaultPlayerName;
  if (!DataManager::Instance()) return;
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  if (!user.userName.empty()) play.userName = user.userName;
  if (!user.optionData) return;
  const int autoSpeed = user.optionData->autoSpeed;
  // A speed of 1 waits 2.5 and a speed of 2 waits 0.1; any other value, including an unknown one,
  // waits 5.
  play.autoTimers.fAutoWaitSpeed = autoSpeed == 1 ? kAutoWaitFast : autoSpeed == 2 ? kAutoWaitFastest : kAutoWaitNormal;
  play.writerSpeed = user.optionData->ScenarioSpeed;
}

// The name is taken by value because the routine goes on after OnStart has returned. heldScript_
// is set before the first wait, so a player destroyed in the middle of loading still knows what to
// unload.
Routine ScenarioScene::LoadScript(std::string name) {
  heldScript_ = name;
  AssetManager::LoadAssetData(ScenarioCharaOffset::PATH, kOwner);
  Shared<ScenarioScriptData> script = co_await ScenarioScriptLoader::Load(name, kOwner);
  co_await Until([] { return AssetManager::IsLoadFinishAssetData(ScenarioCharaOffset::PATH); });
  // Without the asset, the player's own places stand in.
  parts_->cast.SetPlacement(
      RecordOf(AssetManager::GetAssetData<RecordAsset<ScenarioCharaOffset>>(ScenarioCharaOffset::PATH)));
  // Both assets are let go only after the cast has its placement. Filling scenarioScriptData comes
  // last, as that is what lets Update leave LOAD.
  ReleaseScript();
  play.scenarioScriptData = script ? script : FallbackScript();
}

// Emptying heldScript_ makes a second call do nothing, so LoadScript and Disable may both call it
// and each asset is unloaded once. It also does nothing for a script handed over by the host, as
// heldScript_ was never set.
void ScenarioScene::ReleaseScript() {
  if (!heldScript_) return;
  AssetManager::UnloadAssetData(ScenarioCharaOffset::PATH, kOwner);
  AssetManager::UnloadAssetData(ScenarioScriptData::PathOf(*std::exchange(heldScript_, std::nullopt)), kOwner);
}

void ScenarioScene::OnScriptLoaded() {
  const ScenarioScriptData& script = play.Script();
  parts_->passed.clear();
  for (int row = 0; row < play.RowCount(); ++row) {
    // One flag for each row, under the row's own index; an empty fault text means that the row may
    // run.
    parts_->passed.push_back(!ScenarioScriptCheck::FaultOf(script, row).empty());
  }
  std::vector<Routine> sheetLoads;
  for (const std::string& sheet : script.cueSheetList)
    sheetLoads.push_back(SoundManager::LoadCueSheetWithDownload(sheet));
  SetBeforeUpdate(mLoadSe, Together(std::move(sheetLoads)));
  // IsLoadWaitOver polls the effects by this list and Disable unloads them by it, so it has to
  // name what is requested on the next line.
  parts_->cast.mLoadEffect = script.effectSheetList;
  for (const std::string& name : script.effectSheetList) EffectManager::ReqLoadEffect(name, kOwner);
  for (ScenarioPart* part : parts_->All()) part->OnLoad();
}

// Over only when the sound sheets, the effects and the parts are all ready and the controls' fade
// has ended, so the first row never starts during a running fade.
bool ScenarioScene::IsLoadWaitOver() {
  if (mLoadSe) return false;
  for (const std::string& name : parts_->cast.mLoadEffect) {
    if (!EffectManager::IsLoadFinishEffect(name)) return false;
  }
  for (ScenarioPart* part : parts_->All()) {
    if (!part->IsLoadFinish()) return false;
  }
  return parts_->screen.plyBtns.IsFadeEnd();
}

// Takes at most one status step in a frame. OUT and TERM run no more rows, which matters because
// Disable drops the script while parts_ stays alive.
void ScenarioScene::Update() {
  if (!parts_) return;
  ScenarioGUIPlyBtns& controls = parts_->screen.plyBtns;
  switch (status) {
    case Status::LOAD:
      if (!play.scenarioScriptData) break;
      OnScriptLoaded();
      status = Status::LOAD_WAIT;
      break;
    case Status::LOAD_WAIT:
      if (!IsLoadWaitOver()) break;
      play.logList.clear();
      status = Status::IN;
      break;
    case Status::IN: {
      // Rows already run here, before the fade in, so that the first background can be set up
      // unseen. The end is tested first: a story that is over at once goes straight to OUT.
      // IsFinishLoad counts OUT as loaded too, so a host waiting for it is not left hanging.
      const bool over = UpdateProcess();
      // A script from the server may end, or wait for the player, before it has shown any background.
      const bool waitsUnseen = !play.bNext && parts_->stage.bgImage.empty();
      if (over) {
        controls.SetFade(false, FADE_TYPE::WHITE_OUT, false);
        status = Status::OUT;
        SetBeforeUpdate(leaving_, Leave());
      } else if (parts_->stage.IsBackgroundShown() || waitsUnseen) {
        controls.SetFade(false, FADE_TYPE::WHITE_IN, false);
        status = Status::PROCESS;
      }
      break;
    }
    case Status::PROCESS:
      if (UpdateProcess()) {
        controls.SetFade(false, FADE_TYPE::WHITE_OUT, false);
        status = Status::OUT;
        SetBeforeUpdate(leaving_, Leave());
      }
      break;
    case Status::OUT:
    case Status::TERM:
      break;
  }
  // Stepped in every status, so the background keeps moving during the fade out as well.
  parts_->stage.UpdateBackground(TimeManager::DeltaTime());
}

// The release waits until the fade has ended, and with a data manager also until the requests are
// answered. TERM is set last, so IsFinishScenario is true only once everything has been let go.
Routine ScenarioScene::Leave() {
  co_await Until([this] { return parts_->screen.plyBtns.IsFadeEnd(); });
  if (DataManager::Instance()) co_await RequestsAnswered();
  Disable();
  status = Status::TERM;
}

// Returns true in every case, so that UpdateProcess can end with its result. The report needs a
// quest: a skip with questId 11 is sent, one with questId 0 is not, and neither is a story played
// to its end.
bool ScenarioScene::End(bool skipped) {
  if (skipped && questId > 0 && DataManager::Instance()) DataManager::DmQuest().RequestStorySkip(questId, storyType);
  return true;
}

// Works over several frames. The call that finds the log closed adds the rest of the story and
// opens it; later calls only ask whether it is still wanted. With row 7 not yet started the
// summary begins at 7, with row 7 already running at 8.
bool ScenarioScene::UpdateSummary() {
  ScenarioDialogue& dialogue = parts_->dialogue;
  ScenarioGUIPlyBtns& controls = parts_->screen.plyBtns;
  if (!dialogue.IsLogOpen()) {
    // A row that has started is in the log already.
    const int from = play.bNext ? play.mScriptCnt : play.mScriptCnt + 1;
    Append(play.logList, ScenarioRules::SummaryOf(play.Script(), from));
    dialogue.OpenLog(true);
    controls.bLogWindowShow = true;
    return false;
  }
  return !controls.bLogWindowShow;
}

// bLogWindowShow is the wish and IsLogOpen the state, and the last two lines bring the state into
// line with the wish. Back only clears the wish, and the log then closes in the same frame.
void ScenarioScene::UpdateLog() {
  ScenarioDialogue& dialogue = parts_->dialogue;
  ScenarioGUIPlyBtns& controls = parts_->screen.plyBtns;
  if (controls.bLogWindowShow && dialogue.IsLogOpen() && platform::Input::Current().WasPressed(platform::Key::Back)) {
    controls.bLogWindowShow = false;
  }
  if (controls.bLogWindowShow && !dialogue.IsLogOpen()) dialogue.OpenLog(false);
  if (!controls.bLogWindowShow && dialogue.IsLogOpen()) dialogue.CloseLog();
}

void ScenarioScene::UpdateAuto(float deltaTime) {
  ScenarioScreen& screen = parts_->screen;
  // The control holds the index of the row whose text is up, or a negative number for none, so a
  // value left by an earlier row does not count as the current one.
  const bool onSerif = play.mSerifCtrl >= 0 && play.mSerifCtrl == play.mScriptCnt;
  const bool onNarration = play.mNarrationCtrl >= 0 && play.mNarrationCtrl == play.mScriptCnt;
  const TypewriterEffect& text = onSerif ? *screen.gui.mSerifText : *screen.gui.mNarrationText;
  const bool running = screen.plyBtns.bAutoFlag && !screen.plyBtns.bSkipWindowShow && !parts_->dialogue.IsLogOpen();
  KeepAwake(running);
  const ScenarioRules::AutoAct act =
      ScenarioRules::StepAuto(play.autoTimers, {.running = running,
                                                .onTextRow = onSerif || onNarration,
                                                .textComplete = text.IsCompleteDisplayText(),
                                                .choiceShown = screen.select.GetNode().IsActive(),
                                                .deltaTime = deltaTime});
  if (act == ScenarioRules::AutoAct::kClickScreen) {
    if (onSerif || onNarration) {
      // On a text row only the flag is raised, and UpdateProcess uses it later in this same frame.
      play.bClickScreen = true;
    } else {
      play.ClickScreen();
    }
  }
  // Acts as if the player had picked the first choice; TakeChoice reads it right afterwards in the
  // same frame.
  if (act == ScenarioRules::AutoAct::kChooseFirst) screen.select.mSelectedRow = 1;
}

void ScenarioScene::KeepAwake(bool awake) {
  // Only its own change, so that the screen stays as whoever else set it wants.
  if (std::exchange(keepsAwake_, awake) != awake) platform::Screen::Current().neverSleep = awake;
}

// Choices count from 1 and the arrays from 0, so choice 2 jumps to jumpRows[1]. Any other positive
// number is cleared without a jump and leaves the choice on screen.
void ScenarioScene::TakeChoice() {
  ScenarioGUISelect& select = parts_->screen.select;
  const int chosen = select.mSelectedRow;
  if (chosen == 1 || chosen == 2) {
    select.GetNode().SetActive(false);
    play.JumpTo(play.waitParam.jumpRows[chosen - 1]);
    play.AddLog(ScenarioPlayState::kChoiceName, play.waitParam.jumpText[chosen - 1]);
  }
  if (chosen > 0) select.mSelectedRow = ScenarioGUISelect::kNone;
}

// The order matters: skip comes before everything, auto mode before the steps that use its tap or
// choice, and the start of a new row last.
bool ScenarioScene::UpdateProcess() {
  ScenarioScreen& screen = parts_->screen;
  const float deltaTime = TimeManager::DeltaTime();
  if (screen.skip.mIsSkip) return End(true);
  if (screen.skip.mIsStory) return UpdateSummary() && End(true);
  UpdateLog();
  UpdateAuto(deltaTime);
  parts_->cast.DestroyFinishedEffects();
  parts_->stage.DestroyFinishedEffects();

  const bool choiceShown = screen.select.GetNode().IsActive();
  if (choiceShown) TakeChoice();
  // Asked again because TakeChoice may have just hidden it, and the text steps then run in this
  // frame. While a choice stays up, taps do not move the text behind it.
  const bool choiceStillShown = screen.select.GetNode().IsActive();
  if (!choiceStillShown) {
    const bool onSerif = play.mSerifCtrl >= 0 && play.mSerifCtrl == play.mScriptCnt;
    const bool onNarration = play.mNarrationCtrl >= 0 && play.mNarrationCtrl == play.mScriptCnt;
    ExAnimator& narration = *screen.gui.mNarration;
    if (onSerif) {
      // The text sees the tap only when there is one, and the row moves on only if it answers
      // true. Otherwise the row stays.
      if (play.bClickScreen && screen.gui.mSerifText->ClickScreen()) {
        play.MoveOn();
        if (play.IsPastEnd()) return End(false);
      }
    } else if (onNarration) {
      if (play.bClickScreen && screen.gui.mNarrationText->ClickScreen()) {
        // Narration rows in succession share one open panel. With narration in rows 4 and 5 and
        // dialogue in row 6, a tap on 4 moves straight to 5, while a tap on 5 plays the closing
        // animation and leaves the row where it is.
        const int next = play.mScriptCnt + 1;
        if (next < play.RowCount() && play.Script().rowDatas[next].mType == TYPE::NARRATION) {
          play.MoveOn();
        } else {
          narration.ExPlayAnimation(ExCguiStatus::END);
          // Row 5 of that example no longer counts as narration, so the next frames reach the
          // branch below, which moves on once the animation has stopped.
          play.mNarrationCtrl = -1;
        }
      }
    } else if (narration.GetNode().IsActive() && !narration.ExIsPlaying()) {
      // Hiding the panel also keeps this branch from moving on a second time.
      narration.GetNode().SetActive(false);
      play.MoveOn();
      if (play.IsPastEnd()) return End(false);
    }
  }
  if (play.bAuth) parts_->productions.UpdateAuth();
  if (play.bMovie) parts_->productions.UpdateMovie();
  parts_->cast.CharacterUpdate(deltaTime);
  // CurrentRow is dereferenced below, so the end is checked once more after the productions and
  // the cast have had their turn.
  if (play.IsPastEnd()) return End(false);
  if (play.bIntroduce) {
    parts_->productions.UpdateIntroduce(*play.CurrentRow(), deltaTime);
  } else {
    if (play.bNext) {
      // Cleared before the row starts, so that a wish for the next row raised while it starts is
      // kept for the next frame.
      play.bNext = false;
      DoOrderParts(*play.CurrentRow());
      play.ResetAutoTimers();
    }
    // A tap lasts for one frame; one that nothing used must not carry over to the row just
    // started.
    play.bClickScreen = false;
  }
  return false;
}

void ScenarioScene::DoOrderParts(const ScenarioRowData& data) {
  const int row = play.mScriptCnt;
  const int type = static_cast<int>(data.mType);
  // A row that the check refused, or of a command that does not exist, is passed over.
  if ((HasIndex(parts_->passed, row) && parts_->passed[row]) || !HasIndex(kOrders, type)) {
    play.MoveOn();
    return;
  }
  const Order& order = kOrders[type];
  parts_->Of(order.owner).DoOrder(data);
  // Comes after the part has read the row. A BGM row is passed at once, while a WAIT row stays
  // current until its part moves on.
  if (order.atOnce) play.MoveOn();
}

// Reached from both Leave and OnDestroy; the flag lets everything after it run only once.
// ReleaseScript stands before the flag and guards itself.
void ScenarioScene::Disable() {
  // A player that goes while it loads lets go of its script too.
  ReleaseScript();
  if (std::exchange(disabled_, true) || !parts_) return;
  for (ScenarioPart* part : parts_->All()) part->Disable();
  for (const std::string& name : parts_->cast.mLoadEffect) EffectManager::UnloadEffect(name, kOwner);
  parts_->cast.mLoadEffect.clear();
  // The handle is emptied first and the loading then stopped, so no sheet load outlives the
  // player.
  std::exchange(mLoadSe, {}).Stop();
  play.scenarioScriptData = nullptr;
  KeepAwake(false);
  // Another owner may have set its own camera since, and that one must stay.
  if (EffectManager::BillboardCamera() == Ref(*parts_->screen.stage.mScenarioCamera)) {
    EffectManager::SetBillboardCamera(nullptr);
  }
}

void ScenarioScene::OnDestroy() {
  // Routines stop first, so a LoadScript still waiting cannot resume and fill in a script after
  // the release.
  StopAllRoutines();
  Disable();
}
