/*
 * Stages the end of a PvP or training battle on the slots of CutInProductions and fills the PvP
 * coin window. A result starts its production, sets which layers the camera draws, and then
 * prepares the models, the banner and the sound. For PvP it decides only which model belongs to
 * which marker number; the slots' frame update does the actual placing from those maps. The
 * separate result field mascot is the exception, as it is positioned here directly.
 */
#include "battle/view/production/result_productions.h"

#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/banner_labels.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/result_rules.h"
#include "battle/view/voice/battle_voice.h"
#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/pvp/data_manager_pvp.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "render/chara/chara_model_handle.h"
#include "render/layers/game_layers.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/text/amount_text.h"

namespace battle {

namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr int kCheerAccessory = 3;
constexpr float kCrossFade = 0.3F;
constexpr float kCrossFadeLower = 0.15F;
constexpr float kFillerShadow = 0.3F;
// The result field's mascot: its clothes, the ground that it rises from, and its step aside from the camera's line.
constexpr int kResultMascotClothes = 1;
constexpr float kResultMascotGround = -1.5F;
constexpr float kResultMascotStep = 2;
// Where a PvP effect sits on its character's right wrist.
constexpr Vec3 kWristOffset{-0.085F, 0.01F, 0.04F};
constexpr Vec3 kWristEuler{75, 0, 0};

// Characters and their shadows are on separate layers, so both bits have to be switched together.
LayerMask PartyLayers() { return MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow); }
LayerMask EnemyLayers() { return MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEnemyShadow); }

}  // namespace

ResultProductions::ResultProductions(BattleSceneState& state, ResultScreen screen) : state_(state), screen_(screen) {}

// The label persists on the shared banner after a "LOSE" or "TRAINING" result, so each enable puts
// "WIN" back.
void ResultProductions::OnEnableScene() { LabelBanner(screen_.hud.banners().Result, "WIN"); }

// The play-out time is set to the full duration, and the time goes back to 0 so that a banner
// shown before starts over. The label is applied before the duration is read.
void ResultProductions::ShowBanner(const std::string& clip) {
  BannersView& banners = screen_.hud.banners();
  banners.ResultAE->GetNode().SetActive(true);
  LabelBanner(banners.Result, clip);
  banners.ResultAE->SetPlayOutTime(banners.ResultAE->duration());
  banners.ResultAE->SetPlayTime(0);
}

// The new node under `parent` carries the model. Layer and position are left to the caller.
CharaModelHandle& ResultProductions::MakeMascot(Node& parent, const std::string& name, int clothes, ActKey motion) {
  CharaModelHandle& model = Node::Create(name, parent).Add<CharaModelHandle>();
  model.Initialize(kFillerCharaId, true, false, clothes);
  model.SetModelActive(true);
  model.SetAlpha(1);
  model.shadowSize = kFillerShadow;
  model.PlayAnimation(motion, true, 1);
  return model;
}

// Storing the model under its marker number is what gets it placed each frame, hidden when the
// slot stops and destroyed at disable.
void ResultProductions::MakeFiller(int k) {
  CharaModelHandle& model = MakeMascot(*screen_.field, "PvpResultFiller" + std::to_string(k), 0, FillerMotionOf(k));
  model.SetLayer(GameLayer::kFieldPlayer);
  screen_.slots.pvpAuthQpy[k] = model;
}

// Stands the mascot below `lok`, facing `pos`. With `lok` at (0, 1, 0) and `pos` straight ahead
// along +z, it ends at (2, -1.5, 0).
Ref<CharaModelHandle> ResultProductions::MakeResultMascot(Vec3 pos, Vec3 lok) const {
  CharaModelHandle& model = MakeMascot(*screen_.field, "ResultMascot", kResultMascotClothes, ActKey::JOY);
  Node& node = model.GetNode();
  const Vec3 ground{lok.x, kResultMascotGround, lok.z};
  node.SetPosition(ground);
  node.LookAt(pos);
  // Keeps only the yaw, so that the mascot stays upright when `pos` is higher than the ground. The
  // sideways step comes after this because it follows the node's own right.
  node.SetEuler({0, node.Euler().y, 0});
  node.SetPosition(ground + node.Right() * kResultMascotStep);
  model.PlayAnimation(ActKey::POSITIVE, false, 1);
  return model;
}

void ResultProductions::SetupPvpResultAuth(bool win) {
  const Battle& b = state_.b();
  CutInProductions& slots = screen_.slots;
  slots.PlayPvpAuth(win ? 1 : 2);
  if (screen_.camera.camera) {
    gfx::Camera& camera = *screen_.camera.camera;
    // Adds both sides' layers to the mask, whatever was hidden before, since winners and losers
    // can both appear.
    camera.SetCullingMask(camera.CullingMask() | EnemyLayers() | PartyLayers());
  }
  if (screen_.stage) screen_.stage->SetAuthHideGroupActive(false);
  SoundManager::Play(win ? "prd_se_pvp_victory" : "prd_se_pvp_defeat");

  std::vector<int> party;
  std::vector<int> versus;
  for (const Friends* member : b.player) party.push_back(member->charaId);
  for (const Friends* member : b.versus) versus.push_back(member->charaId);
  std::optional<int> helper;
  if (b.friendWild && state_.resultArgs) {
    const int index = state_.resultArgs->deck.deckHelperIndex;
    for (std::size_t k = 0; k < b.player.size(); ++k) {
      // The deck index counts from 0 and `number` from 1, so index 2 matches number 3. The helper
      // is then kept as a position in `player`, which may differ from either.
      if (b.player[k]->number - 1 == index) helper = static_cast<int>(k);
    }
  }
  const DataManagerChara& charas = DataManager::DmChara();
  const ResultPlaces places =
      ResultPlacesOf(party, helper, versus, [&charas](int a, int c) { return charas.CheckSameChara(a, c); });

  // The entry's pairings must go first, or a model could stay listed under its old marker as well
  // as its new one.
  slots.pvpAuthChr.clear();
  const auto place = [&](const std::vector<Friends*>& side, const std::vector<std::optional<int>>& markers) {
    for (std::size_t k = 0; k < side.size(); ++k) {
      const FighterView* view = state_.fighters.Find(*side[k]);
      if (!view || !view->model) continue;
      // Each side needs one marker entry per member, as `at` throws on a shorter list. A member
      // without a marker stays in the scene but is made fully transparent.
      if (markers.at(k)) {
        slots.pvpAuthChr[*markers[k]] = view->model;
      } else {
        view->model->SetAlpha(0);
      }
    }
  };
  place(b.player, places.party);
  place(b.versus, places.versus);
  std::vector<int> occupied;
  for (const auto& [k, model] : slots.pvpAuthChr) {
    occupied.push_back(k);
    model->PlayAnimation(ResultMotionOf(k), true, 1);
    // Restores the opacity of models that take a marker, in case they had been faded out.
    model->SetAlpha(1);
  }
  // Fillers go to markers that no fighter took. The limit counts every extra model already in the
  // map, not just those added by this loop.
  for (const int k : FillerMarkersOf(occupied)) {
    if (slots.pvpAuthQpy.size() > kMostFillers - 1) break;
    MakeFiller(k);
  }

  // After a win as after a defeat: the quest's victory clip is "WIN".
  ShowBanner("LOSE");

  const std::vector<Shared<EffectData>>& effects = screen_.upkeep.effectPvp;
  if (!effects.empty() && effects[0] && effects[0]->effectObject) effects[0]->effectObject->SetActive(true);
  // Effect 0 belongs to the scene as a whole, while effect k goes to the model on marker k: effect
  // 2 to marker 2. Without a model or a wrist node there, it is left untouched.
  for (std::size_t k = 1; k < effects.size(); ++k) {
    const auto found = slots.pvpAuthChr.find(static_cast<int>(k));
    if (found == slots.pvpAuthChr.end() || !effects[k] || !effects[k]->effectObject) continue;
    const Ref<Node> wrist = found->second->GetNodeTransform("j_wrist_r");
    if (!wrist) continue;
    Node& eff = *effects[k]->effectObject;
    eff.SetActive(true);
    // Attached before the offset and angles are set, because those are relative to the wrist.
    eff.SetParent(wrist, Keep::kLocal);
    eff.SetLocalPosition(kWristOffset);
    eff.SetLocalEuler(kWristEuler);
  }
}

void ResultProductions::SetupTrainingResultAuth() {
  const Battle& b = state_.b();
  CutInProductions& slots = screen_.slots;
  slots.PlayPvpAuth(1);
  if (screen_.camera.camera) {
    gfx::Camera& camera = *screen_.camera.camera;
    // Unlike the PvP result, this removes the opponents' layers while it adds the party's.
    camera.SetCullingMask((camera.CullingMask() & ~EnemyLayers()) | PartyLayers());
  }
  for (std::size_t k = 0; k < b.player.size(); ++k) {
    const FighterView* view = state_.fighters.Find(*b.player[k]);
    if (!view || !view->model) continue;
    view->model->PlayAnimation(ActKey::WIN_ST, false, 1, kCrossFade, kCrossFadeLower);
    // `lastDamageFriends` is compared with the position in `player`, so the last argument is true
    // for one member at most.
    view->model->DispAccessory(kCheerAccessory, true, static_cast<int>(k) == b.lastDamageFriends);
  }
  for (const auto& [k, model] : slots.pvpAuthQpy) {
    if (!model) continue;
    // The hosts were hidden if the entry's slot was stopped, so they are shown again before they
    // fly out.
    model->SetModelActive(true);
    if (k == 6 || k == 7) model->PlayAnimation(ActKey::BIRD_OUT, true, 1);
  }
  ShowBanner("TRAINING");
  screen_.voice.SetTrainingVoice(BattleVoice::kTrainingEnd, 0.3F);
  SoundManager::Play("prd_se_result_victory");
}

// Requires `resultArgs` to be set. A missing PvP result is allowed and shows a count of 0 in the
// normal colours.
void ResultProductions::SetPvpCoin() {
  const Shared<PvPEndResult> r = DataManager::DmPvp().GetLastPvPEndResult();
  const SceneBattleArgs& start = state_.resultArgs->battleArgs;
  const PvpCoinView& window = screen_.hud.training().PvpCoin;
  const int getPvpCoin = r ? r->getPvpCoin : 0;
  // The extra coins only choose the gradient and are not added to the number: 120 coins with an
  // extra of 20 show as ×120 in the campaign style. `pvpTraining` above 0 selects the bonus field
  // instead of the campaign one.
  const int campaign = !r ? 0 : start.pvpTraining > 0 ? r->bonusAddCoin : r->campaignAddCoin;
  window.Num->SetText("×" + AmountText(getPvpCoin));
  if (window.NumGradient) window.NumGradient->SetGameObjectById(campaign > 0 ? "CAMPAIGN" : "NORMAL");

  Shared<PvpPackData> season = DataManager::DmPvp().GetPvpPackDataBySeasonID(start.pvpSeasonId);
  if (!season) season = PvpPackData::MakeDummy(1);
  const Shared<ItemStaticBase> item =
      DataManager::DmItem().GetItemStaticBase(season->staticData ? season->staticData->rewardItemId : 0);
  window.Icon_PvP->GetNode().SetActive(item != nullptr);
  if (item) window.Icon_PvP->SetRawImage(item->GetIconName(), true, false);

  window.PvPMode_x3->SetActive(start.pvp3x);
  window.anim->GetNode().SetActive(true);
  window.anim->ExPlayAnimation("START");
}

}  // namespace battle
