/*
 * Shows a party's turn on the screen by driving the HUD's animations, the field and character
 * cameras, the production player, effects and sounds. The turn calls the actions and then polls
 * the matching queries, which mostly read the state of the animation or player itself, so little
 * is stored here. Many calls come in pairs that borrow and give back something shared: the chain
 * production takes layers from the main camera, the arts' production switches that camera off, and
 * the laugh holds an effect and a sound. The end call of each pair has to follow its start, or the
 * field stays partly hidden or the laugh goes on. The card's MP gauge carries its position from
 * StartActionCard to ShowActionCard in dspKp.
 */
#include "battle/flow/turns/turn_screen.h"

#include <charconv>

#include "battle/flow/entry/battle_entry.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "render/effects/effect_manager.h"
#include "render/production/auth_player.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace battle {
namespace {

using AmimeType = CguiAECtrl::AmimeType;

constexpr std::string_view kPlayerLayer = "FieldPlayer";
constexpr std::string_view kPlayerShadowLayer = "FieldPlayerShadow";
constexpr std::string_view kEnemyLayer = "FieldEnemy";
constexpr std::string_view kEnemyShadowLayer = "FieldEnemyShadow";
constexpr std::string_view kStageLayer = "FieldStage";

// The side's own layer and its shadow's: where its members stand.
LayerMask OwnLayers(Side side) {
  // The opponent's party stands on the enemies' layers, so a mask for Versus covers the wave's
  // enemies as well.
  const bool player = side == Side::Player;
  return MaskOfLayer(Layers::Find(player ? kPlayerLayer : kEnemyLayer)) |
         MaskOfLayer(Layers::Find(player ? kPlayerShadowLayer : kEnemyShadowLayer));
}

// A character camera of the chain production draws the side's layer, the one above it, the stage and the shadows.
LayerMask ChainCameraLayers(Side side) {
  // Layers::Find gives a layer's number, and own + 1 relies on the order in which the layers are
  // numbered. Reordering them changes what the chain cameras draw.
  const int own = Layers::Find(side == Side::Player ? kPlayerLayer : kEnemyLayer);
  return OwnLayers(side) | MaskOfLayer(own + 1) | MaskOfLayer(Layers::Find(kStageLayer));
}

// A clip switcher beside the animation, where the template gives it one.
void ReplaceClip(const Ref<CguiAECtrl>& ae, const std::string& clip) {
  if (const Ref<CguiReplaceAECtrl> clips = ae->GetNode().Get<CguiReplaceAECtrl>()) clips->Replace(clip);
}

// The parent node is switched, not the animation's own node, and ParentShown reads the same
// parent. Together they serve as the shown flag of the cards and of the chain's back, so both have
// to keep to the parent.
void ShowParent(const Ref<CguiAECtrl>& ae, bool shown) {
  if (ae && ae->GetNode().Parent()) ae->GetNode().Parent()->SetActive(shown);
}
bool ParentShown(const Ref<CguiAECtrl>& ae) {
  return ae && ae->GetNode().Parent() && ae->GetNode().Parent()->IsActive();
}

}  // namespace

// The three cut-in animations of one side, picked by Cards so that the card methods need no branch
// per side.
struct TurnScreen::ActionCards {
  Ref<CguiAECtrl> beat;
  Ref<CguiAECtrl> action;
  Ref<CguiAECtrl> tryAct;
};

TurnScreen::TurnScreen(BattleSceneState& state, BattleHud& hud, BattleCamera& camera, FieldUpkeep& upkeep,
                       CommandDeck& deck, PopUps& popUps, BattleEntry& entry)
    : state_(state), hud_(hud), camera_(camera), upkeep_(upkeep), deck_(deck), popUps_(popUps), entry_(entry) {}

TurnScreen::~TurnScreen() = default;

void TurnScreen::OnEnableScene() {
  Ref<AuthPlayer>& authPlayer = state_.authPlayer;
  // The player lives in the scene state and is created only when none is there yet, so enabling
  // the scene again reuses it. Without a field there is none, and the production methods below
  // cope with that.
  if (!authPlayer && entry_.field) {
    authPlayer = &AuthPlayer::InstantiateAuthPlayer(entry_.field);
    authPlayer->GetNode().SetActive(false);
  }
  // The camera gets a plain pointer while state_ keeps the reference, so this has to be set again
  // whenever the scene is enabled.
  camera_.authPlayer = authPlayer ? authPlayer.Get() : nullptr;
}

void TurnScreen::OnDisableScene() {
  // A scene may close in the middle of a tickling, and the laugh's sound would then play on
  // without anyone left to stop it.
  EndLaugh();
  if (const Ref<AuthPlayer>& authPlayer = state_.authPlayer) {
    authPlayer->DestroyProcessing();
    // The player is only cleared and switched off; it stays in state_ for the next OnEnableScene.
    authPlayer->GetNode().SetActive(false);
  }
}

// ----- The start of a turn.

void TurnScreen::SetBattleCamera(const BattleCameraSetting& setting) {
  camera_.cameraBattle = setting.cameraBattle;
  camera_.cameraBattleAngle = setting.angle;
  camera_.cameraBattleSpeed = setting.speed;
  camera_.cameraBattlePos = setting.pos;
  camera_.cameraBattleFov = setting.fov;
}

void TurnScreen::StartPlayerTurn() { hud_.actionCardTime = 100; }

void TurnScreen::ShowTurnBanner(int turn, const std::string& caption, const TurnBanner& banner) {
  hud_.ShowTurnCounter(turn, caption, banner);
  BannersView& banners = hud_.banners();
  // The banner is rewound before its node is switched on, so a later turn's banner does not start
  // from where the last one stopped.
  banners.AnimTurnAE->SetPlayTime(0);
  banners.AnimTurn->SetActive(true);
}

bool TurnScreen::DeckShown() const { return deck_.IsDeckShown(); }

// The label's text is the only record of the shown number, so the count-up goes on from what the
// player sees. Text that does not start with a number, an empty one included, leaves the 0 set
// here. A change of the label's format, such as a leading plus sign, would break the reading.
int TurnScreen::WildPowerShown() const {
  const std::string& text = hud_.bar().NumYaseiTotal->Text();
  int shown = 0;
  std::from_chars(text.data(), text.data() + text.size(), shown);
  return shown;
}

void TurnScreen::SetNumYaseiTotal(int shown) { hud_.SetNumYaseiTotal(shown); }

void TurnScreen::PlaySe(std::string_view name) { SoundManager::Play(std::string(name)); }

float TurnScreen::PlayVoice(const Chara& chr, VOICE_TYPE voice) {
  // The lines of these moments have no partner's answer: the character's own line, from its model's cue sheet.
  const FighterView* view = state_.fighters.Find(const_cast<Chara&>(chr).ModelOwner());
  // A length of 0 tells the caller that no voice plays; TickleResultTime then falls back to its
  // minimum.
  if (!view || !view->model || view->model->loadVoiceCueSheetName.empty()) return 0;
  const std::string& sheet = view->model->loadVoiceCueSheetName;
  SoundManager::PlayVoice(sheet, voice);
  return SoundManager::GetVoiceLength(sheet, voice);
}

bool TurnScreen::PlayerLinesPending() { return popUps_.Pending(PopUps::DispType::PLAYER); }

void TurnScreen::DropEnemyLines() { popUps_.DropEnemyLines(); }

// ----- Scheduled and waiting skills.

std::vector<StaySkillView>& TurnScreen::StayList(Side side) const {
  return side == Side::Player ? hud_.skillPopUps().StaySkill : hud_.skillPopUps().PvpStaySkill;
}

std::vector<StaySkillView>& TurnScreen::ScheduledList(Side side) const {
  return side == Side::Player ? hud_.skillPopUps().ScheduledSkillListAE : hud_.skillPopUps().EnemyScheduledSkillListAE;
}

// waitDisp is shared with the waiting skills: ClearWaitIcons resets it too, while HideWaitSkills
// leaves it alone.
void TurnScreen::HideScheduledSkills(Side side) {
  hud_.waitDisp = 0;
  for (StaySkillView& icon : ScheduledList(side)) icon.root->SetActive(false);
}

void TurnScreen::DispScheduledSkill(Side side) { hud_.DispScheduledSkill(ScheduledList(side)); }

void TurnScreen::ClearWaitIcons() {
  hud_.waitIcon.clear();
  hud_.waitDisp = 0;
}

void TurnScreen::AddWaitIcon(const Chara& chr, bool paralysis, bool silence) {
  const FighterView* view = state_.fighters.Find(chr);
  // The entry is added even when the fighter has no view, with a null icon, so HasWaitIcons still
  // reports the skill.
  hud_.waitIcon.push_back({.icon = view ? view->icon : nullptr, .paralysis = paralysis, .silence = silence});
}

bool TurnScreen::HasWaitIcons() const { return !hud_.waitIcon.empty(); }

void TurnScreen::HideWaitSkills(Side side) {
  for (StaySkillView& icon : StayList(side)) icon.root->SetActive(false);
}

void TurnScreen::DispWaitSkill(Side side) { hud_.DispWaitSkill(StayList(side)); }

CameraType TurnScreen::CameraInForce() const { return camera_.cameraType; }

void TurnScreen::SetSkillCamera(const Action& act) {
  camera_.skillCamera = CharaDef::ActionCameraType::FRIEND_GROUP_FOCUS;
  camera_.SetSkillCamera(act);
}

// ----- A command's start and the chain.

void TurnScreen::PlayCardImages(const FriendsCommand& cmd) {
  // Neither a command without a card nor a card that the deck has no view for has images to play.
  const CardView* view = cmd.card ? deck_.Cards().Find(*cmd.card) : nullptr;
  if (!view) return;
  // The loop runs over pointers so that autoPlay is set on the deck's own views and not on copies
  // of them.
  for (const std::optional<ActionCardView>* card : {&view->actionView, &view->actArtsView}) {
    if (*card && (*card)->clip) (*card)->clip->autoPlay = true;
  }
}

void TurnScreen::EndChainCount(Side side) {
  const Ref<CguiAECtrl>& counter = side == Side::Player ? hud_.chain().ChainCountAE : hud_.chain().PvpChainCountAE;
  // The test keeps a repeated call from starting the closing animation over again.
  if (counter->GetAnimeType() != AmimeType::END) counter->PlayAnimation(AmimeType::END);
}

void TurnScreen::DispChainCount(Side side) {
  if (side == Side::Player) {
    hud_.DispChainCount();
  } else {
    hud_.DispPvpChainCount();
  }
}

// Gives each living member of the chain a character camera and a strip of the screen, switches off
// the cameras left over, takes the side's layers from the main camera and starts the banner.
// EndChainProduction undoes the camera part.
void TurnScreen::StartChainProduction(Side side, const FriendsCommand& head, int n, const ChainOption& option) {
  ChainView& chain = hud_.chain();
  // The members' cameras split the screen between them; the main camera leaves the side's layers to them.
  int j = 0;
  for (const std::weak_ptr<FriendsCommand>& link : head.chainLst) {
    const Shared<FriendsCommand> member = link.lock();
    // An expired member, or one beyond the last camera, is passed over without raising j, so the
    // living ones take consecutive strips. If the second of three links has expired, the first
    // gets camera 0 and the third camera 1.
    if (!member || j >= Count(upkeep_.charaCamera)) continue;
    const Ref<Node>& node = upkeep_.charaCamera[static_cast<std::size_t>(j)];
    const FighterView* view = state_.fighters.Find(*member->chara);
    if (node && view) {
      // A member's chain camera stands where its card camera does.
      node->SetPosition(view->commandCameraPos);
      node->SetEuler(view->commandCameraRot);
    }
    if (node) {
      if (const Ref<gfx::Camera> cam = node->Get<gfx::Camera>()) {
        cam->SetEnabled(true);
        cam->SetCullingMask(ChainCameraLayers(side));
        const ViewRect rect = ChainViewRect(j, n);
        cam->viewport = {rect.x, rect.y, rect.width, rect.height};
      }
      node->SetActive(true);
    }
    ++j;
  }
  // Cameras that this chain does not use would otherwise go on drawing over the split screen if
  // something had left them on.
  for (std::size_t k = static_cast<std::size_t>(j); k < upkeep_.charaCamera.size(); ++k) {
    if (upkeep_.charaCamera[k]) upkeep_.charaCamera[k]->SetActive(false);
  }
  // Only the side's own bits are cleared and the rest of the mask is kept. EndChainProduction sets
  // the same bits again, so it must be called with the same side.
  if (camera_.camera) camera_.camera->SetCullingMask(camera_.camera->CullingMask() & ~OwnLayers(side));

  const std::string clip = ChainClipName(n);
  // The node is switched on and its clip chosen before the animation starts, because the clip
  // depends on the length of the chain.
  chain.ChainFrontAE->GetNode().SetActive(true);
  ReplaceClip(chain.ChainFrontAE, clip);
  // The full opening is kept for a chain of the player whose head has no arts; a head with arts,
  // and any chain of the opponent, opens with the second segment.
  chain.ChainFrontAE->PlayAnimation(side == Side::Player && head.arts < 1 ? AmimeType::START : AmimeType::START_SUB);
  chain.ChainFront.Img_Num->Replace(n);
  chain.ChainFront.Img_Flag->Replace(option.flag);
  chain.ChainFront.Txt_Option->SetText(option.label);
  chain.ChainFront.Num_Option->SetText(option.value);
  ShowParent(chain.ChainBackAE, true);
  ReplaceClip(chain.ChainBackAE, clip);
  chain.ChainBackAE->PlayAnimation(AmimeType::START);
  PlaySe(ChainStartSound(n));
  HideWaitSkills(side);
}

// The back part of the banner decides how long the production lasts; the front part is not asked.
// A hidden parent or any segment but START counts as over, so a turn that waits here goes on.
bool TurnScreen::ChainBannerPlays() const {
  const Ref<CguiAECtrl>& back = hud_.chain().ChainBackAE;
  return ParentShown(back) && back->GetAnimeType() == AmimeType::START && back->IsPlaying();
}

void TurnScreen::EndChainProduction(Side side) {
  for (const Ref<Node>& node : upkeep_.charaCamera) {
    if (!node) continue;
    if (const Ref<gfx::Camera> cam = node->Get<gfx::Camera>()) {
      // StartChainProduction has overwritten the viewport with a strip, which the camera would
      // keep in its next use without this.
      cam->viewport = {kPortraitRect.x, kPortraitRect.y, kPortraitRect.width, kPortraitRect.height};
    }
    node->SetActive(false);
  }
  // The layers come back by adding bits, so changes made to other layers of the mask in the
  // meantime stay in force.
  if (camera_.camera) camera_.camera->SetCullingMask(camera_.camera->CullingMask() | OwnLayers(side));
}

// ----- The action cards.

TurnScreen::ActionCards TurnScreen::Cards(Side side) const {
  const CutInsView& cutIns = hud_.cutIns();
  if (side == Side::Player) return {cutIns.BeatActAE, cutIns.ActionActAE, cutIns.TryActAE};
  return {cutIns.PvpBeatActAE, cutIns.PvpActionActAE, cutIns.PvpTryActAE};
}

const ActionCutInView& TurnScreen::Gauge(Side side) const {
  return side == Side::Player ? hud_.cutIns().ActionAct : hud_.cutIns().PvpActionAct;
}

void TurnScreen::ShowKpGauge(Side side, const FriendsCommand& cmd, float shown) const {
  const ActionCutInView& gauge = Gauge(side);
  const Chara& chr = *cmd.chara;
  const bool arts = chr.arts != nullptr;
  gauge.Kpgage_Gage->SetFill(shown > 1 ? shown - 1 : shown);
  gauge.KpgageAll->SetActive(arts);
  gauge.AEImage_Plus->GetNode().SetActive(arts);
  gauge.AEImage_MAX->GetNode().SetActive(arts);
  // The double frame appears when the character can hold more than one gauge, whatever it holds
  // now.
  const bool doubled = arts && chr.maxKp < MaxMP(state_.b(), const_cast<Chara&>(chr), false);
  gauge.KpgageAll_MPdouble->SetActive(doubled);
  gauge.Kpgage_Gage_MPdouble->GetNode().SetActive(shown > 1);
}

// Opens the cut-in that suits the command's card and puts it in its first state; ShowActionCard
// then moves it on frame by frame. A command without a card opens none.
void TurnScreen::StartActionCard(Side side, const FriendsCommand& cmd) {
  const ActionCards cards = Cards(side);
  const Chara& chr = *cmd.chara;
  switch (cmd.card ? cmd.card->card.type : CharaDef::OrderCardType::INVALID) {
    case CharaDef::OrderCardType::TRY:
      ShowParent(cards.tryAct, true);
      cards.tryAct->PlayAnimation(AmimeType::START);
      if (side == Side::Player) {
        hud_.cutIns().TryActPlasmAE->GetNode().SetActive(true);
        // The plasma waits on its first frame until ShowActionCard finds the card far enough along
        // to release it.
        hud_.cutIns().TryActPlasmAE->PauseAnimation(AmimeType::START, 0);
      }
      break;
    case CharaDef::OrderCardType::ACTION: {
      // The gauge starts from the MP held as the card opens, in units of maxKp: 150 of 100 gives
      // 1.5. The casts avoid an integer division, and the lower bound of 1 avoids dividing by
      // zero.
      dspKp = static_cast<float>(chr.nowKp) / static_cast<float>(std::max(chr.maxKp, 1));
      ShowParent(cards.action, true);
      const ActionCutInView& gauge = Gauge(side);
      gauge.Kpgage_Add->GetNode().SetActive(false);
      const bool noMp = IsNoMP(chr, false);
      gauge.AEImage_NotHeal->SetActive(noMp);
      cards.action->PlayAnimation(AmimeType::START);
      // Both marks are held on their first frame: ShowActionCard releases the plus when the card's
      // opening has ended, and the MAX mark when the gauge is full.
      gauge.AEImage_Plus->PauseAnimation(AmimeType::START, 0);
      gauge.AEImage_MAX->PauseAnimation(AmimeType::START, 0);
      int gain = 0;
      // The command's list may hold gains of other characters, so only those tagged with the
      // acting one are summed: 20 and 5 for itself and 10 for another read +25. A character barred
      // from MP reads +0.
      for (const Shared<Tag>& kp : cmd.kp) gain += kp->tag == cmd.chara ? kp->kp : 0;
      gauge.Num_KPPlus->SetText("+" + std::to_string(noMp ? 0 : gain));
      ShowKpGauge(side, cmd, dspKp);
      gauge.Kpgage_Gage_MPdouble->GetNode().SetActive(chr.maxKp < chr.nowKp);
      gauge.AEImage_MAX_MPdouble->SetActive(false);
      break;
    }
    case CharaDef::OrderCardType::BEAT:
      ShowParent(cards.beat, true);
      if (chr.specialAttack) {
        (side == Side::Player ? hud_.cutIns().BeatAct : hud_.cutIns().PvpBeatAct)
            .Txt_SkillName->SetText(chr.specialAttack->actionName);
      }
      cards.beat->PlayAnimation(AmimeType::START);
      break;
    default:
      break;
  }
}

// Made to be called in every frame. It looks at which cut-in's parent is shown rather than at the
// command's card, and each animation change is guarded so that it happens once.
void TurnScreen::ShowActionCard(Side side, const FriendsCommand& cmd, bool landed, bool ending) {
  const ActionCards cards = Cards(side);
  const Chara& chr = *cmd.chara;
  if (landed && ParentShown(cards.action)) {
    // The gauge fills by a whole gauge a second up to the MP now held.
    const float target = static_cast<float>(chr.nowKp) / static_cast<float>(std::max(chr.maxKp, 1));
    // The target is worked out anew in each frame, so the gauge follows MP that arrives later.
    // From 0.5 to 0.8 it takes 0.3 seconds. The minimum stops it at the target, and also pulls it
    // down at once if the MP has dropped.
    dspKp = std::min(dspKp + TimeManager::DeltaTime(), target);
    const ActionCutInView& gauge = Gauge(side);
    // MAX needs the gauge to have caught up and the MP to have reached the real maximum, which may
    // lie above maxKp. The low playSpeed marks an animation that is still held, so it is resumed
    // only once.
    if (dspKp >= target && chr.nowKp >= MaxMP(state_.b(), const_cast<Chara&>(chr), false) &&
        gauge.AEImage_MAX->GetImage().playSpeed < 0.5F) {
      gauge.AEImage_MAX->ResumeAnimation();
    }
    ShowKpGauge(side, cmd, dspKp);
    gauge.Kpgage_Add->GetNode().SetActive(!cmd.kp.empty());
  }
  for (const Ref<CguiAECtrl>& card : {cards.beat, cards.action, cards.tryAct}) {
    if (!ParentShown(card)) continue;
    if (ending) {
      // ending wins over the move to the loop, so a card whose opening still plays closes
      // directly. The test keeps END from restarting in each frame.
      if (card->GetAnimeType() != AmimeType::END) card->PlayAnimation(AmimeType::END);
    } else if (card->GetAnimeType() == AmimeType::START && !card->IsPlaying()) {
      // The opening passes into the loop once it has stopped playing; the ACTION card's plus mark
      // starts to move at that same moment.
      card->PlayAnimation(AmimeType::LOOP);
      if (card == cards.action) Gauge(side).AEImage_Plus->ResumeAnimation();
    }
  }
  // Only the player's TRY card has a plasma. It is released when the card's own play time reaches
  // TryActMove, and as resuming it lifts playSpeed, the charge sound is not played again in the
  // next frame.
  if (side == Side::Player && ParentShown(cards.tryAct)) {
    const Ref<CguiAECtrl>& plasm = hud_.cutIns().TryActPlasmAE;
    if (plasm->GetImage().playSpeed < 0.5F && cards.tryAct->GetImage().playTime() >= hud_.cutIns().TryActMove) {
      plasm->ResumeAnimation();
      PlaySe("prd_se_plasm_charge");
    }
  }
}

void TurnScreen::UpdateActionCard(FriendsCommand& cmd) { hud_.UpdateActionCard(cmd); }

void TurnScreen::HideActionCards(Side side) {
  const ActionCards cards = Cards(side);
  for (const Ref<CguiAECtrl>& card : {cards.beat, cards.action, cards.tryAct}) ShowParent(card, false);
  // The opponent has neither a plasma nor a row of playing cards to clear, so its turn stops here.
  if (side != Side::Player) return;
  hud_.cutIns().TryActPlasmAE->GetNode().SetActive(false);
  hud_.ClearActionCards();
}

// The node's active flag stands for the running fade; where there is no fade animation, nothing
// holds the turn.
bool TurnScreen::HugeFadePlays() const { return upkeep_.HugeFadeAE && upkeep_.HugeFadeAE->GetNode().IsActive(); }

// ----- The arts' production.

void TurnScreen::LoadProduction(const TurnSide& side, const FriendsCommand& cmd) {
  if (!state_.authPlayer) return;
  const Chara& chr = *cmd.chara;
  const Battle& b = state_.b();
  state_.authPlayer->GetNode().SetActive(true);
  state_.authPlayer->GetNode().SetLocalEuler({0, side.authYaw, 0});
  std::vector<CharaModelParam> models;
  if (const FighterView* view = state_.fighters.Find(chr); view && view->model) {
    models.push_back(view->model->initializeParam);
  }
  if (side.side == Side::Player) {
    // Character numbers count from 1 and the helper's index from 0, so number 6 matches index 5.
    const bool helper = chr.number - 1 == state_.resultArgs->deck.deckHelperIndex;
    // A helper in an ordinary battle brings only its own model; in a PvP or training battle the
    // index is ignored and the owned characters are added for everyone.
    if (b.pvpBattle || b.trainingBattle || !helper) {
      // Every character that the player owns may appear in the production.
      for (const auto& [charaId, owned] : DataManager::DmChara().GetUserCharaMap()) {
        // The acting character is already in the list with its field model, and a second entry
        // would load it twice.
        if (charaId == chr.charaId || !owned) continue;
        // Owned characters need not stand in this battle and may have no fighter view, so their
        // parameters are built from the clothes they wear.
        models.push_back(
            CharaModelParam::CreaateByCharaId(charaId, owned->equipClothImageId(), owned->equipLongSkirt()));
      }
    }
  } else {
    // The opponent's partners come only from the party in this battle, and only those with a
    // loaded model.
    for (const Friends* other : b.versus) {
      const FighterView* view = state_.fighters.Find(*other);
      if (other->charaId != chr.charaId && view && view->model) models.push_back(view->model->initializeParam);
    }
  }
  state_.authPlayer->Initialize(cmd.actParam->authParam.authName, models, entry_.stage, cmd.synergy, b.timeScale > 0);
}

// A missing player counts as loaded, and as finished in ProductionFinished, so a turn that waits
// for either goes on instead of hanging.
bool TurnScreen::ProductionLoaded() const { return !state_.authPlayer || state_.authPlayer->IsFinishInitialize(); }

void TurnScreen::PlayProduction(const FriendsCommand& cmd) {
  CutInsView& cutIns = hud_.cutIns();
  if (state_.authPlayer) state_.authPlayer->PlayAuth(false);
  cutIns.PelkanoArtsAE->GetNode().SetActive(true);
  ReplaceClip(cutIns.PelkanoArtsAE, cmd.synergy ? "MAX" : "NORMAL");
  cutIns.PelkanoArtsAE->PlayAnimation(AmimeType::START);
  cutIns.PelkanoArts.Txt_CharaName->SetText(cmd.chara->charaName);
  // A character without arts gets an empty text, which also clears the name that an earlier
  // production left there.
  cutIns.PelkanoArts.Txt_SkillName->SetText(cmd.chara->arts ? cmd.chara->arts->actionName : "");
  cutIns.PelkanoFadeAE->GetNode().SetActive(true);
  cutIns.PelkanoFadeAE->PlayAnimation(AmimeType::START);
  // The main camera stays off while the production plays; only EndProduction switches it on again.
  if (camera_.camera) camera_.camera->GetNode().SetActive(false);
}

bool TurnScreen::ProductionFinished() const { return !state_.authPlayer || state_.authPlayer->IsFinished(); }

void TurnScreen::EndProduction() {
  if (state_.authPlayer) {
    state_.authPlayer->DestroyProcessing();
    state_.authPlayer->GetNode().SetActive(false);
  }
  // This stands outside the test for the player because PlayProduction switches the camera off
  // even when there is none.
  if (camera_.camera) camera_.camera->GetNode().SetActive(true);
}

void TurnScreen::SetLoading(bool shown) { CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(shown); }

// ----- The tickling.

void TurnScreen::SetDeadCamera(Vec3 pos, Vec3 lok, bool follow) {
  camera_.cameraBattleDeadPos = pos;
  camera_.cameraBattleDeadLok = lok;
  camera_.cameraBattleDeadFov = CameraConst::battleFieldOfView;
  // Without `follow` only the stored shot changes and the camera's targets keep their values.
  if (follow) {
    camera_.cameraPosTarget = pos;
    camera_.cameraLokTarget = lok;
  }
}

void TurnScreen::StartTickle() {
  const Ref<CguiAECtrl>& start = hud_.tickle().TickleStartAE;
  start->GetNode().SetActive(true);
  start->PlayAnimation(AmimeType::START);
}

bool TurnScreen::TickleStartPlays() const { return hud_.tickle().TickleStartAE->IsPlaying(); }

// Replaces the start banner with the laugh. The effect and the sound are held in effTickle and
// seTickle, so EndLaugh has to run before another laugh starts, or the handles of the first are
// lost.
void TurnScreen::StartLaugh(const TurnSide& side, const Chara& chr, Vec3 effectPos) {
  hud_.tickle().TickleStartAE->GetNode().SetActive(false);
  const FighterView* view = state_.fighters.Find(chr);
  // The effect takes the layer of the fighter's object, so the cameras that draw the fighter draw
  // the effect too; a fighter without an object gets the default layer.
  const int layer = view && view->obj ? view->obj->Layer() : EffectManager::DEFAULT_LAYER;
  effTickle = EffectManager::InstantiateEffect("Ef_buff_tickling", upkeep_.effect, layer);
  if (effTickle) {
    effTickle->effectObject->SetLocalPosition(effectPos);
    effTickle->effectObject->SetLocalEuler({0, side.authYaw, 0});
    effTickle->PlayEffect();
  }
  seTickle = SoundManager::Play("prd_se_tickle_doing", true);
}

void TurnScreen::MoveLaugh(Vec3 effectPos) {
  // The effect may not have been created, in which case there is nothing to move and the sound
  // plays alone.
  if (effTickle) effTickle->effectObject->SetLocalPosition(effectPos);
}

// Each handle is emptied as it is released, so a second call does nothing. OnDisableScene relies
// on this, since it calls here whether or not a laugh is running.
void TurnScreen::EndLaugh() {
  if (effTickle) EffectManager::DestroyEffect(std::exchange(effTickle, nullptr));
  if (seTickle) std::exchange(seTickle, std::nullopt)->Stop();
}

void TurnScreen::ShowTickleResult(const TurnSide& side, bool tickled) {
  TickleView& tickle = hud_.tickle();
  tickle.TickleResultAE->GetNode().SetActive(true);
  // The record of the side supplies the clip, so the same outcome reads differently for the
  // player's party and the opponent's.
  ReplaceClip(tickle.TickleResultAE, std::string(tickled ? side.tickledClip : side.resistedClip));
  tickle.TickleResultAE->PlayAnimation(AmimeType::START);
}

bool TurnScreen::TickleResultPlays() const { return hud_.tickle().TickleResultAE->IsPlaying(); }

void TurnScreen::HideTickleResult() { hud_.tickle().TickleResultAE->GetNode().SetActive(false); }

// ----- The ticks.

void TurnScreen::FadeOtherSide(const TurnSide& side, bool in, float time) {
  // The party's ticks hide the enemies and the opponents; the opponent's hide the party.
  const Battle& b = state_.b();
  const auto fade = [&](const Chara& chr) {
    const FighterView* view = state_.fighters.Find(chr);
    // On the way back a fallen enemy stays faded out, while a party's fallen member does fade in.
    // On the way out everyone with a model fades, fallen or not.
    if (!view || !view->model || (in && !chr.Stands(false) && chr.AsEnemy())) return;
    if (in) {
      view->model->FadeIn(time);
    } else {
      view->model->FadeOut(time);
    }
  };
  if (side.side == Side::Player) {
    for (const Enemy* enemy : b.emyWave) fade(*enemy);
    for (const Friends* rival : b.versus) fade(*rival);
  } else {
    for (const Friends* member : b.player) fade(*member);
  }
}

// `side` is the one whose ailments tick; the layers switched are those of the other. As Versus
// stands for the enemy layers, one mask hides both a wave and an opponent's party.
void TurnScreen::CullOtherSide(const TurnSide& side, bool shown) {
  if (!camera_.camera) return;
  const LayerMask other = OwnLayers(side.side == Side::Player ? Side::Versus : Side::Player);
  const LayerMask mask = camera_.camera->CullingMask();
  // Only the other side's bits change. Each call that hides them needs a later one with `shown`
  // true and the same side, or the main camera goes on leaving those fighters out.
  camera_.camera->SetCullingMask(shown ? mask | other : mask & ~other);
}

}  // namespace battle
