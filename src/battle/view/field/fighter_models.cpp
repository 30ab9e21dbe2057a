/*
 * Builds, poses and tears down the fighters' model nodes, and keeps each result in the fighter's
 * FighterView record in state_.fighters, where later calls find it again. SetField has to supply
 * the parent node before CreateParties or SetupWave creates anything under it. A new wave goes
 * through ClearWave, BattleSetup::SetupWave and CreateWave in that order, while the party's models
 * stay up. EntryFriends walks members in, at most one motion per call. Models start at alpha 0, so
 * they stay unseen until their alpha is raised.
 */
#include "battle/view/field/fighter_models.h"

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/view/field/camera_rules.h"
#include "battle/view/field/field_upkeep.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/node.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"

namespace battle {
namespace {

// Icons are loaded and unloaded under this same owner, so that the two calls pair up.
constexpr auto kOwner = AssetManager::OWNER::Battle;
using ActKey = CharaMotionDefine::ActKey;

// False also when the user has no option data.
bool ViewClothesAffect() {
  const auto& options = DataManager::DmUserInfo().optionData;
  return options && options->ViewClothesAffect;
}

Vec3 AnchorOf(float scale, float y, float z) { return {scale, y, z}; }

}  // namespace

FighterModels::FighterModels(BattleSceneState& state, BattleSetup& setup, FieldUpkeep& upkeep)
    : state_(state), setup_(setup), upkeep_(upkeep) {}

// Wave 1, number 2, charaId 305 gives "Enemy12-0305"; a part has its partsName appended to that.
std::string FighterModels::ModelName(const Chara& chr) {
  const std::string id = fmt::format("{:04d}", chr.charaId);
  if (const Enemy* enemy = chr.AsEnemy()) {
    std::string name = fmt::format("Enemy{}{}-{}", chr.wave, chr.number, id);
    if (enemy->body) name += enemy->partsName;
    return name;
  }
  return fmt::format("{}{}-{}", chr.type == CharaDef::Type::FRIENDS ? "Player" : "Versus", chr.number, id);
}

// The live node's angles win; until the owner has a node, the base class's answer stands in.
Vec3 FighterModels::ModelRotation(const Chara& chr) const {
  const Chara& owner = const_cast<Chara&>(chr).ModelOwner();
  if (const FighterView* view = state_.fighters.Find(owner); view && view->obj) return view->obj->LocalEuler();
  return Presenter::ModelRotation(owner);
}

void FighterModels::CreateParties() {
  Battle& b = state_.b();
  for (Friends* member : b.player) CreateMember(*member, true);
  for (Friends* member : b.versus) CreateMember(*member, false);
}

void FighterModels::CreateMember(Friends& member, bool party) {
  Battle& b = state_.b();
  const DeckInfo& deck = party ? b.deck : b.pvpDeck;
  // number counts from 1. A slot beyond deckData leaves pack null, and the member then gets cloth
  // 0 and no accessory.
  const auto slot = static_cast<std::size_t>(member.number - 1);
  const Shared<CharaPackData> pack = slot < deck.deckData.size() ? deck.deckData[slot] : nullptr;
  FighterView& view = state_.fighters.Of(member);

  // The costume and accessory: the helper's and the opponent's only when the player wants to see them.
  const bool dressed = party ? static_cast<int>(slot) != deck.deckHelperIndex || ViewClothesAffect()
                             : ViewClothesAffect() || b.friendsBattle;
  int cloth = 0;
  bool longSkirt = false;
  Shared<OwnedAccessory> accessory;
  if (pack && dressed) {
    cloth = pack->equipClothImageId();
    longSkirt = cloth >= 1 && pack->equipLongSkirt();
    if (pack->dynamicData && pack->dynamicData->dispAccessoryEffect) accessory = pack->dynamicData->accessory;
  }
  Node& node = Node::Create(ModelName(member), field_);
  node.SetLocalEuler({0, party ? 0.0F : 180.0F, 0});
  CharaModelHandle& model = node.Add<CharaModelHandle>();
  model.Initialize(member.charaId, true, false, cloth, longSkirt, true, false, accessory);
  model.SetLayer(party ? GameLayer::kFieldPlayer : GameLayer::kFieldEnemy);
  model.SetModelActive(true);
  model.SetAlpha(0);
  model.PlayAnimation(ActKey::IDLING, true, 1, 0, 0, false);
  view.obj = node;
  view.model = model;

  const auto data = DataManager::DmChara().GetCharaStaticData(member.charaId);
  if (data) {
    const CharaStaticBase& base = data->baseData;
    model.shadowSize = base.width;
    view.abnormalHead = AnchorOf(base.AbnormalEffectHeadScale, base.AbnormalEffectHeadY, base.AbnormalEffectHeadZ);
    view.abnormalRoot = AnchorOf(base.AbnormalEffectRootScale, base.AbnormalEffectRootY, base.AbnormalEffectRootZ);
    view.iconName = data->GetMiniIconName();
    // Kept negative until the walk-in is measured, since EntryFriends skips entNum <= 0:
    // entryLpNum 3 gives -3, while 0 and 1 both give -1.
    view.entNum = base.entryLpNum >= 2 ? -base.entryLpNum : -1;
    if (!(b.pvpBattle || b.friendsBattle || b.trainingBattle)) view.entEff = base.entryEffect;
    const CardCameraPose card =
        CardCameraPoseOf({base.cameraOffsetX, base.cameraOffsetY, base.cameraOffsetZ},
                         {base.cameraRotationX, base.cameraRotationY, base.cameraRotationZ}, member.basPos.x, party);
    view.commandCameraPos = card.pos;
    view.commandCameraRot = card.rot;
  }
  // The walk-in is measured from the side's own direction.
  view.entEn = view.entLp = party ? 1.0F : -1.0F;
  view.hpPos = member.pos;
  view.nowBack = party ? -1 : 0;
  if (!view.iconName.empty()) AssetManager::LoadAssetData(view.iconName, kOwner);
  Place(member, view);
}

void FighterModels::Place(const Chara& chr, FighterView& view) {
  if (view.obj) view.obj->SetLocalPosition({chr.pos.x, chr.pos.y, chr.pos.z - (chr.AsEnemy() ? chr.offZ : 0)});
}

void FighterModels::SetupWave(int wav) {
  // ClearWave walks emyWave, so it has to run while that list still names the old enemies.
  ClearWave();
  Battle& b = state_.b();
  setup_.SetupWave(b, wav);
  if (state_.resultArgs) state_.resultArgs->bgm = setup_.bgm;
  CreateWave();
}

void FighterModels::CreateWave() {
  for (Enemy* enemy : state_.b().emyWave) CreateEnemy(*enemy);
  upkeep_.dispHuge = nullptr;
  upkeep_.PrepareHugeFade();
}

// A body has to come before its parts in emyWave: a part looks up its body's record here and gets
// no model of its own.
void FighterModels::CreateEnemy(Enemy& enemy) {
  FighterView& view = state_.fighters.Of(enemy);
  enemy.pos = enemy.basPos;
  // An enemy whose escapeHp is at or above its nowHp starts as fallen, e.g. 100 against 100, and
  // its model stays inactive.
  enemy.death = enemy.escapeHp >= enemy.nowHp;
  view.hpPos = enemy.pos;
  view.hpPos.x += enemy.hugeX;
  if (const auto data = DataManager::DmChara().GetEnemyStaticData(enemy.charaId); data && data->baseData) {
    const BattlerBase& base = *data->baseData;
    view.abnormalHead = AnchorOf(base.AbnormalEffectHeadScale, base.AbnormalEffectHeadY, base.AbnormalEffectHeadZ);
    view.abnormalRoot = AnchorOf(base.AbnormalEffectRootScale, base.AbnormalEffectRootY, base.AbnormalEffectRootZ);
  }
  if (enemy.body) {
    // A part is drawn with its body; its effects follow the body's node of its name.
    if (const FighterView* body = state_.fighters.Find(*enemy.body); body && body->model && !enemy.partsName.empty())
      view.parts = body->model->GetNodeTransform(enemy.partsName);
    // The fallback when the part is unnamed, or its body has no model or no such node: effects
    // follow the body's own node. It relies on ClearWave having emptied parts.
    if (!view.parts) {
      if (const FighterView* body = state_.fighters.Find(*enemy.body)) view.parts = body->obj;
    }
    return;
  }
  Node& node = Node::Create(ModelName(enemy), field_);
  node.SetLocalPosition({enemy.pos.x, enemy.pos.y, enemy.pos.z - enemy.offZ});
  node.SetLocalEuler({0, 180, 0});
  CharaModelHandle& model = node.Add<CharaModelHandle>();
  model.Initialize(enemy.charaId, enemy.huge < 1, enemy.huge > 0, 0, false, true, false, nullptr);
  model.SetLayer(GameLayer::kFieldEnemy);
  model.SetModelActive(!enemy.death);
  model.SetAlpha(0);
  model.PlayAnimation(ActKey::IDLING, true, 1, 0, 0, false);
  model.shadowSize = enemy.width;
  view.obj = node;
  view.model = model;
}

// Works on the addresses of the record's fields, so that each handle is emptied as well as its
// effect destroyed. An effect is destroyed through the model when there is one, so this has to run
// before view.model is reset; a part, having no model, goes to EffectManager.
void FighterModels::ClearEffects(FighterView& view) {
  for (Shared<EffectData>* eff :
       {&view.effStun, &view.effPoison, &view.effSleep, &view.effIce, &view.effBarrier, &view.effWait}) {
    if (!*eff) continue;
    if (view.model)
      view.model->DestroyEffect(*eff);
    else
      EffectManager::DestroyEffect(*eff);
    *eff = nullptr;
  }
}

// Empties the records but keeps them, so a second call finds nothing left to destroy. A part's
// node belongs to its body, so parts is only let go.
void FighterModels::ClearWave() {
  for (Enemy* enemy : state_.b().emyWave) {
    FighterView* view = state_.fighters.Find(*enemy);
    if (!view) continue;
    view->parts = nullptr;
    ClearEffects(*view);
    if (view->obj) view->obj->Destroy();
    view->obj = nullptr;
    view->model = nullptr;
  }
}

void FighterModels::Clear() {
  if (!state_.battle) return;
  Battle& b = state_.b();
  ClearWave();
  for (const std::vector<Friends*>* side : {&b.player, &b.versus}) {
    for (Friends* member : *side) {
      FighterView* view = state_.fighters.Find(*member);
      if (!view) continue;
      ClearEffects(*view);
      if (!view->iconName.empty()) AssetManager::UnloadAssetData(view->iconName, kOwner);
      // Cleared so that another Clear does not release the icon twice.
      view->iconName.clear();
      view->icon = nullptr;
      // The model that the clear moved into the result field lives on with it.
      if (view->obj && (view->model ? view->model->GetLayer() : GameLayer::kFieldPlayer) != GameLayer::kAuthMain)
        view->obj->Destroy();
      // Dropped in both cases: a model on kAuthMain keeps its node, but this record no longer
      // leads to it.
      view->obj = nullptr;
      view->model = nullptr;
    }
  }
}

void FighterModels::EntryFriends(const std::vector<Friends*>& friends) {
  for (Friends* member : friends) {
    FighterView* view = state_.fighters.Find(*member);
    // entNum <= 0 covers both a walk-in not yet measured and one that has ended.
    if (!view || !view->model || view->model->IsPlaying() || view->entNum <= 0) continue;
    view->entNum -= 1;
    if (view->entNum < 1)
      view->model->PlayAnimation(ActKey::ENTRY_EN, false, 1, 0.2F, 0.1F, false);
    else
      view->model->PlayAnimation(ActKey::ENTRY_LP, false, 1, 0, 0, false);
    const Vec3 at = member->pos;
    // With at.z 0, entEn 2, entLp 3 and entNum starting at 3, successive steps place the member at
    // 5, 2 and 0; the last step plays ENTRY_EN from the member's own place.
    const float z = view->entNum > 0 ? at.z + view->entEn + (view->entLp * static_cast<float>(view->entNum - 1)) : at.z;
    view->obj->SetLocalPosition({at.x, at.y, z});
  }
}

}  // namespace battle
