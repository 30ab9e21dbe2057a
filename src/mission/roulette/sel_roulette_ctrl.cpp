#include "mission/roulette/sel_roulette_ctrl.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/roulette/roulette_rules.h"
#include "render/chara/chara_model_names.h"
#include "render/chara/chara_model_param.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace SelRouletteCtrl {
namespace {

using enum CguiAECtrl::AmimeType;
using ActKey = CharaMotionDefine::ActKey;
using RouletteData = HomeCheckResult::RouletteData;

constexpr std::string_view kLeafFade = "Cmn/GUI/Prefab/GUI_LeafFade";
constexpr std::string_view kResultPrefix = "SceneLoginBonus/GUI/Prefab/RouletteResultPerformance_";
constexpr std::string_view kDefaultBackground = "Texture2D/Bg_Scene/selbg_home_out";
constexpr Vec2 kCharaHidden = {-2480, -150};
constexpr Vec2 kCharaShown = {-390, -150};
constexpr Vec2 kModelPlace = {170, 0};
constexpr float kFieldOfView = 15;
constexpr Vec3 kModelCameraAway = {0, 1.05F, -10};
constexpr Vec3 kModelCameraNear = {0, 1.05F, 10};
// A motion played from here shows its last frame.
constexpr float kMotionEnd = 100;
// The character's entry and reaction, and the model's set-up, may never report their end.
constexpr float kEntrySeconds = 5;
constexpr float kReactionSeconds = 5;
constexpr float kModelLoadSeconds = 10;
constexpr float kCutInSeconds = 0.2F;
constexpr float kSurpriseAfter = 0.5F;

// What Uninit removes, and the skip button of the run in progress.
struct State {
  bool allSkip = false;
  Ref<Node> guiData;
  Ref<Node> guiTouch;
  Ref<CguiAECtrl> fadeGui;
};
State& Current() { return World::System<State>(); }

bool Exists(const std::string& path) {
  return AssetManager::IsExsistAssetData(path) || Resources::Load(path, typeid(Asset));
}

std::string ModelPathOf(int charaId) {
  return CharaModelNames::CHARA_MODEL_PATH + CharaModelParam::CreaateByCharaId(charaId, 0, false, false).bodyModelName;
}

// Counts a tap on the sheet while its prompt shows; the listener falls silent when the run's frame goes.
struct Taps : Tracked {
  bool requested = false;
};

}  // namespace

void Uninit() {
  State& state = Current();
  if (state.guiData) {
    if (state.guiTouch) state.guiTouch->SetActive(false);
    state.guiData->Destroy();
  }
  if (state.fadeGui) state.fadeGui->GetNode().Destroy();
}

Routine ExeRoulette(Ref<Node> parentTr) {
  SelLoginBonus::Current().rcvDate = TimeManager::Now();
  Current().allSkip = false;
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  if (!check || !check->rouletteData || check->rouletteData->actionId.empty()) co_return;
  co_await ExeRoulettePerformance(std::move(parentTr), *check->rouletteData);
}

namespace {

// What one run shows, and what it shows it for. The routines below are awaited by the run, whose frame keeps the
// sheet and the taps.
struct Sheet {
  RouletteData data;
  Taps* taps = nullptr;
  GuiRoulette gui;
  Ref<CguiAECtrl> leaves;
  Ref<Node> result;
  Ref<RenderTextureChara> chara;
  Ref<RenderTextureChara> model;
};

bool Skipped() { return Current().allSkip; }

// The sheet, the leaves and the result's presentation, hidden; the teller out of sight and the wheel turned away.
Sheet BuildSheet(const Ref<Node>& parentTr, const RouletteData& rouletteData, int modelId, Taps& taps) {
  State& state = Current();
  GuiRoulette gui(*AssetManager::InstantiateAssetData(std::string(GuiRoulette::kTemplate), parentTr));
  gui.baseObj->SetAsFirstSibling();
  state.guiData = gui.baseObj;
  state.guiTouch = gui.Touch;
  gui.Btn_Skip->AddOnClickListener([] { Current().allSkip = true; });
  gui.Btn_Skip->GetNode().SetActive(false);
  gui.cutInParent->SetActive(false);
  const Ref<Node> touch = gui.Touch;
  gui.FrontBG->GetNode().GetOrAdd<CguiTouchTrigger>().AddListener({&taps, [t = &taps, touch] {
                                                                     if (touch && touch->IsActive())
                                                                       t->requested = true;
                                                                   }});
  gui.FrontBG->SetRawImage(roulette::TextureOr(rouletteData.bgTexturePath, kDefaultBackground, Exists));
  gui.Touch->SetActive(false);

  const Ref<CguiAECtrl> leaves =
      AssetManager::InstantiateAssetData(std::string(kLeafFade), parentTr)->Require<CguiAECtrl>();
  state.fadeGui = leaves;

  const std::string resultPath = std::string(kResultPrefix) + rouletteData.actionId;
  const Ref<Node> result =
      Exists(resultPath) ? AssetManager::InstantiateAssetData(resultPath, gui.performanceParent) : nullptr;
  if (result) result->SetActive(false);
  gui.CharSerif->GetNode().SetActive(false);

  Node& renders = *gui.RenderChara;
  RenderTextureChara& chara = RenderTextureChara::Create(renders);
  chara.postion = kCharaHidden;
  chara.fieldOfView = kFieldOfView;
  chara.Setup(rouletteData.assistantCharaId, 1, ActKey::SCENARIO_STAND_BY);

  RenderTextureChara& model = RenderTextureChara::Create(renders);
  model.postion = kModelPlace;
  model.fieldOfView = kFieldOfView;
  model.SetCameraPosition(kModelCameraAway);
  model.Setup(modelId, 2, ActKey::INVALID);

  if (roulette::IsRestart(rouletteData))
    gui.cutInBG->SetRawImage(roulette::TextureOr(rouletteData.texturePath, roulette::DEFAULT_CUTIN_TEX_PATH, Exists));
  return {.data = rouletteData,
          .taps = &taps,
          .gui = std::move(gui),
          .leaves = leaves,
          .result = result,
          .chara = chara,
          .model = model};
}

// The leaves cover the sheet, the model turns to face the player, and the leaves go; the teller comes in and speaks
// until the player taps.
Routine Greet(Sheet& sheet) {
  const RouletteData& rouletteData = sheet.data;
  Taps& taps = *sheet.taps;
  GuiRoulette& gui = sheet.gui;
  RenderTextureChara& chara = *sheet.chara;
  SoundManager::Play("prd_se_login_bonus_leaf");
  co_await sheet.leaves->Play(START);
  sheet.model->SetCameraPosition(kModelCameraNear);
  co_await sheet.leaves->Play(END);

  chara.postion = kCharaShown;
  chara.OnValidate();
  SoundManager::Play("prd_se_roulette_charain");
  Routine entry = chara.PlayToEnd(ActKey::LOGIN_BONUS_ENTRY);
  gui.Touch->SetActive(true);
  co_await WithTimeLimit(kEntrySeconds, std::move(entry));
  chara.SetAnimation(ActKey::SCENARIO_STAND_BY, true);

  const Shared<CharaStaticData> teller = DataManager::DmChara().GetCharaStaticData(rouletteData.assistantCharaId);
  gui.Txt_CharaName->SetText(teller ? teller->GetName() : "");
  gui.Txt_Serif->SetText(rouletteData.startText);
  gui.CharSerif->GetNode().SetActive(!rouletteData.startText.empty());
  taps.requested = false;
  co_await Until([&] { return taps.requested; });
}

// The wheel's turn, which the skip button ends at its last frame; none when the data gives no spin.
Task<std::optional<roulette::Spin>> Turn(Sheet& sheet) {
  const RouletteData& rouletteData = sheet.data;
  GuiRoulette& gui = sheet.gui;
  RenderTextureChara& model = *sheet.model;
  gui.Touch->SetActive(false);
  gui.Btn_Skip->GetNode().SetActive(true);
  const std::optional<roulette::Spin> spin = roulette::ChooseSpin(rouletteData, GameRandom());
  if (!spin) co_return std::nullopt;
  const audio::Playback spinSe = SoundManager::Play("prd_se_roulette_startstop");
  const std::string spinMotion = roulette::MotionName(spin->key);
  if (!co_await FinishedBefore(model.PlayToEnd(spinMotion, 0), Skipped))
    model.SetAnimation(spinMotion, false, kMotionEnd, nullptr);
  spinSe.Stop();
  co_return spin;
}

// The cut-in, and the wheel's second turn, at which the teller is surprised.
Routine TurnAgain(Sheet& sheet, roulette::Spin spin) {
  RenderTextureChara& chara = *sheet.chara;
  RenderTextureChara& model = *sheet.model;
  sheet.gui.cutInParent->SetActive(true);
  const audio::Playback cutInSe = SoundManager::Play("prd_se_roulette_cutin");
  co_await FinishedBefore(Seconds(kCutInSeconds), Skipped);
  const audio::Playback restartSe = SoundManager::Play("prd_se_roulette_startstop2");
  const std::string restartMotion = roulette::MotionName(spin.restartKey);
  Routine restart = model.PlayToEnd(restartMotion, 0);
  co_await FinishedBefore(Seconds(kSurpriseAfter), Skipped);
  chara.SetFacePack(FacePackData::Id2PackData("FACE_WHAT_1_D"));
  chara.SetAnimation(ActKey::SURPRISE, false, Unowned([charaRef = sheet.chara] {
                       if (charaRef) charaRef->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
                     }));
  if (!co_await FinishedBefore(std::move(restart), Skipped)) {
    model.SetAnimation(restartMotion, false, kMotionEnd, nullptr);
    cutInSe.Stop();
    restartSe.Stop();
  }
}

// The result, the teller's joy, and the tap that ends the run.
Routine ShowResult(Sheet& sheet) {
  const RouletteData& rouletteData = sheet.data;
  Taps& taps = *sheet.taps;
  GuiRoulette& gui = sheet.gui;
  RenderTextureChara& chara = *sheet.chara;
  gui.Btn_Skip->GetNode().SetActive(false);
  SoundManager::Play(roulette::ResultSound(rouletteData));
  if (sheet.result) sheet.result->SetActive(true);
  gui.cutInParent->SetActive(false);
  gui.Txt_Serif->SetText(rouletteData.endText);
  gui.CharSerif->GetNode().SetActive(!rouletteData.endText.empty());
  chara.SetFacePack(FacePackData::Id2PackData("FACE_GOOD_4_B"));
  Routine joy = chara.PlayToEnd(ActKey::JOY);
  taps.requested = false;
  // A character without her motions would never let the player go on.
  co_await WithTimeLimit(kReactionSeconds, std::move(joy));
  gui.Touch->SetActive(true);
  chara.SetAnimation(ActKey::SCENARIO_STAND_BY, true);
  co_await Until([&] { return taps.requested; });
}

}  // namespace

Routine ExeRoulettePerformance(Ref<Node> parentTr, RouletteData rouletteData) {
  // Without its model the wheel could not turn, and the presentation would never end.
  const int modelId = roulette::RouletteModelId(rouletteData);
  if (!Exists(ModelPathOf(modelId))) co_return;
  struct Cleanup {
    ~Cleanup() { Uninit(); }
  } const cleanup;

  Taps taps;
  Sheet sheet = BuildSheet(parentTr, rouletteData, modelId, taps);
  co_await WithTimeLimit(kModelLoadSeconds, sheet.model->SetupFinished());
  if (!sheet.model || !sheet.model->FinishedSetup) co_return;
  co_await Greet(sheet);
  const std::optional<roulette::Spin> spin = co_await Turn(sheet);
  if (!spin) co_return;
  if (roulette::IsRestart(rouletteData)) co_await TurnAgain(sheet, *spin);
  co_await ShowResult(sheet);
}

}  // namespace SelRouletteCtrl
