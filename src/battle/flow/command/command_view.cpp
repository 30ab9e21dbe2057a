/*
 * Answers the command phase by passing its requests on to the deck, the HUD, the pop-ups and the
 * fighters' models, and by asking the same parts whether a wait is over. Fighters are looked up in
 * the scene's state at each call, and one without a view or a model is mostly passed over, so that
 * a battle still being built does not stop the phase. Two things are kept between calls: the
 * slots' bonus widgets, gathered at their first use, and the cue sheet of the last choice's voice.
 * RefreshDeck runs each frame and lets the wave's enemies in one after another, while the turn to
 * battle places the productions whose loading EnemiesReady has waited for.
 */
#include "battle/flow/command/command_view.h"

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/camera_rules.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/status/status_display.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "ui/effects/tweens.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;

// The party fades away for the deck over this long; the enemies fade in over a second, all at once in a fifth.
constexpr float kPartyFade = 0.25F;
constexpr float kEnemyFade = 1.0F;
constexpr float kEnemyFadeAtEnd = 0.2F;
// An enemy appears when the one before it is this far in; below this one counts as unseen.
constexpr float kNextEnemy = 0.75F;
constexpr float kUnseen = 0.01F;
constexpr float kFacingParty = 180;

// An empty path means that the enemy has no arts or its arts name no production; the callers then
// neither wait for one nor place one.
std::string AuthPathOf(const Enemy& enemy) {
  return enemy.arts && !enemy.arts->authParam.authName.empty() ? "Auth/" + enemy.arts->authParam.authName
                                                               : std::string();
}

// Brings channels from 0 to 255 into the range 0 to 1, fully opaque: 51 becomes 0.2.
Color ColourOf(const std::array<int, 3>& rgb) {
  constexpr float kFull = 255;
  return {static_cast<float>(rgb[0]) / kFull, static_cast<float>(rgb[1]) / kFull, static_cast<float>(rgb[2]) / kFull,
          1};
}

}  // namespace

CommandView::CommandView(BattleSceneState& state, BattleSetup& setup, BattleHud& hud, CommandDeck& deck, PopUps& popUps,
                         FieldUpkeep& upkeep, StatusDisplay& status)
    : state_(state), setup_(setup), hud_(hud), deck_(deck), popUps_(popUps), upkeep_(upkeep), status_(status) {}

CommandView::~CommandView() = default;

// The opening of a turn.

void CommandView::ResetCards() {
  // With the cue sheet forgotten as well, the first choice of the new turn has no earlier voice to
  // stop.
  deck_.ParkCards(b());
  selVoice.clear();
}

void CommandView::ShowTurn(const std::string& text, const TurnBanner& banner) {
  hud_.ShowTurnCounter(b().turnCount, text, banner);
}

void CommandView::FaceCommandCamera() {
  for (Friends* member : b().player) {
    if (FighterView* view = state_.fighters.Find(*member); view && view->model) {
      view->model->FadeOut(kPartyFade);
      view->obj->SetLocalEuler({});
    }
    // Stands outside the check for a model, so that a member without one has its text emptied too.
    // A slot that already shows 0 is left alone.
    ShowWildPowerBonus(*member, 0);
  }
  const Vec3 camera = CameraConst::commandBaseCameraPos;
  const auto face = [this, camera](const Chara& chr) {
    FighterView* view = state_.fighters.Find(chr);
    if (!view || !view->obj) return;
    // The point aimed at lies halfway between the fighter and the camera in x, at the camera's
    // depth: with the camera at x 0, a fighter at x 4 looks towards x 2. Each one thus turns only
    // part of the way. The height of 0 is the same for all, whatever the camera's own height.
    view->obj->LookAt({(camera.x + chr.pos.x) / 2, 0, camera.z});
  };
  for (Enemy* enemy : b().emyWave) {
    if (enemy->hasModel) face(*enemy);
  }
  for (Friends* member : b().versus) face(*member);
}

void CommandView::QueueTurnLines(int waveTurn) { popUps_.QueueTurnLines(waveTurn); }

void CommandView::HideDeck() { deck_.HideDeck(); }

void CommandView::ShowStatuses() {
  b().ForEachChara([this](const Chara& chr) { state_.view.ShowStatus(chr); });
}

void CommandView::DispCardInfo() { hud_.DispCardInfo(); }

// The dealing.

void CommandView::ShowDealtCards() {
  for (const Friends* member : b().player) {
    if (member->card) deck_.ShowHandCard(*member);
  }
}

bool CommandView::DeckOpened() const { return deck_.IsDeckOpen(); }

// Asked until it is true. A model that exists must have initialised, and a production that is
// named but not yet placed must have loaded. An enemy without a view does not hold up the wait for
// models, but its production is still waited for.
bool CommandView::EnemiesReady() const {
  for (const Enemy* enemy : b().emyWave) {
    if (!enemy->hasModel) continue;
    const FighterView* view = state_.fighters.Find(*enemy);
    if (view && view->model && !view->model->IsFinishInitialize()) return false;
    const std::string auth = AuthPathOf(*enemy);
    if ((!view || !view->authObj) && !auth.empty() && !AssetManager::IsLoadFinishAssetData(auth)) return false;
  }
  // Level 2 holds the wave's effects; a level with nothing registered counts as loaded.
  return setup_.effects.Loaded(2, [](const std::string& eff) { return EffectManager::IsLoadFinishEffect(eff); });
}

// May be called repeatedly with the same value: the display's own active state decides, so it is
// set up once when it comes and closed once when it goes.
void CommandView::ShowLoading(bool shown) {
  LoadAndTipsCtrl& loading = CanvasManager::HdlLoadAndTipsCtrl();
  if (shown && !loading.isActive()) {
    loading.Setup(
        {.isDispProgress = true, .cbGetProgress = Unowned([] { return ORVFW::Ab::Manager::LoadProgress(); })});
  } else if (!shown && loading.isActive()) {
    loading.Close(true);
  }
}

void CommandView::SetNumYaseiTotal(int total) { hud_.SetNumYaseiTotal(total); }

// The choice.

void CommandView::TouchWaitAction(const Ref<Node>& touch) { hud_.DispWaitAction(touch); }

void CommandView::ShowChosen(const FriendsCommand& cmd) {
  // The command must belong to a party member, since the result is used without a check.
  const Friends& member = *cmd.chara->AsFriends();
  if (FighterView* view = state_.fighters.Find(member); view && view->model) {
    CharaModelHandle& model = *view->model;
    constexpr float kCrossFade = 0.3F;
    constexpr float kCrossFadeLower = 0.15F;
    model.PlayAnimation(ActKey::ACCENT, false, 1, kCrossFade, kCrossFadeLower);
    // The earlier voice has to be stopped before its cue sheet's name is overwritten below, or two
    // members would speak at once.
    if (!selVoice.empty()) SoundManager::Stop(selVoice);
    selVoice = model.loadVoiceCueSheetName;
    // A choice's line is the member's own, never one of a pair.
    if (!selVoice.empty()) SoundManager::PlayVoice(selVoice, VOICE_TYPE::ACT01);
  }
  // The cards move even when the member has no model to play the motion.
  deck_.ShowSelectedCard(cmd);
  deck_.HandCardChosen(member);
}

void CommandView::ShowSelectionComplete() { deck_.ShowSelectionComplete(b().plyCmd); }

void CommandView::ShowChainHints(const std::vector<bool>& hints) {
  // The hints go by position in the party, not by member number; the shorter of the two lists ends
  // the loop.
  for (std::size_t k = 0; k < b().player.size() && k < hints.size(); ++k) {
    if (b().player[k]->card) deck_.ShowChainHint(*b().player[k], hints[k]);
  }
}

void CommandView::ShowSelectFrame(const Friends& member, const std::string& clip) {
  // Members are numbered from 1 and the deck's frames from 0, so member 1 has frame 0.
  deck_.PlaySelectFrame(member.number - 1, clip);
}

void CommandView::ShowTakenBack(const FriendsCommand& cmd) {
  deck_.ShowCardTakenBack(cmd, b().plyCmd);
  // The hand card is shown again in the same way as when it was dealt.
  deck_.ShowHandCard(*cmd.chara->AsFriends());
}

// Undoes the turn that FaceCommandCamera gave the enemies and the opponents, by setting the angle
// outright instead of adding to it. Calling it twice therefore leaves them facing the same way.
void CommandView::TurnToBattle() {
  for (Enemy* enemy : b().emyWave) {
    FighterView* view = state_.fighters.Find(*enemy);
    if (!enemy->hasModel || !view || !view->obj) continue;
    view->obj->SetLocalEuler({0, kFacingParty, 0});
    const std::string auth = AuthPathOf(*enemy);
    // A production already placed is kept, so that a later turn of the same wave does not make a
    // second one.
    if (view->authObj || auth.empty()) continue;
    view->authObj = AssetManager::InstantiateAssetData(auth, view->obj);
    // The production hangs under the enemy's node and would inherit its half turn; 180 and -180
    // cancel out, so it keeps its own direction.
    if (view->authObj) view->authObj->SetLocalEuler({0, -kFacingParty, 0});
    AssetManager::AddLoadList(auth, AssetManager::OWNER::Battle);
  }
  for (Friends* member : b().versus) {
    if (FighterView* view = state_.fighters.Find(*member); view && view->obj)
      view->obj->SetLocalEuler({0, kFacingParty, 0});
  }
}

// The master skill.

void CommandView::OpenSkillWindow(const PlayerSkillQuestion& question) {
  // This window is shared with other parts of the game, so its text, buttons and answer are set
  // anew before each opening. A question that can be accepted gets no and yes, any other just a
  // way to close.
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("確認使用隊長技能", question.message, question.positive ? PresetType::NO_YES : PresetType::CLOSE, true,
               {this, &CommandView::OnSkillAnswer});
  window.Open();
}

bool CommandView::OnSkillAnswer(int index) { return hud_.SkillWindow(index, state_.tutorialSkill); }

bool CommandView::SkillWindowOpened() const { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }

// Both are needed: the window's closing has to be over, and the notice has to be active together
// with all its parents.
bool CommandView::SkillNoticeShown() const {
  return CanvasManager::HdlOpenWindowBasic().FinishedClose() &&
         hud_.masterSkill().InfoPlayerSkill->GetNode().IsActiveInHierarchy();
}

void CommandView::ClearSkillTutorialMask() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  mask.SetFrame(0, false, std::nullopt, true);
  mask.SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::OUT});
  mask.SetStickCursor(false);
}

void CommandView::ShowSkillChoice(bool choosing) {
  // The end of the choice puts the frames back through the deck, with no clip named here.
  if (!choosing) {
    deck_.HoldSelectFrames();
    return;
  }
  for (const Friends* member : b().player) deck_.PlaySelectFrame(member->number - 1, "PLAYERSKILL", true);
}

// The wild power.

void CommandView::ShowPlasmShare(bool shown) {
  PlasmShareView& plasmShare = hud_.plasmShare();
  plasmShare.PlasmShare->SetActive(shown);
  // Hiding stops here; the clips are rewound at the next showing instead.
  if (!shown) return;
  plasmShare.PlasmShareCmnAE->PlayAnimation(CguiAECtrl::AmimeType::START);
  for (std::size_t k = 0; k < plasmShare.PlasmShareAE.size(); ++k) {
    AEImage& ae = *plasmShare.PlasmShareAE[k];
    // Every slot's clip goes back to its start, but it plays by itself only where a member has
    // that number: slot 0 belongs to number 1. An empty slot stays at its first frame.
    ae.SetPlayTime(0);
    ae.autoPlay = std::ranges::any_of(b().player,
                                      [k](const Friends* member) { return member->number == static_cast<int>(k) + 1; });
  }
}

// Gives true once the common clip has played up to the start of its START_SUB segment. With a
// segment starting at 1.2, a play time of 1.1 still waits and 1.2 counts. A clip without that
// segment counts from 0.5.
bool CommandView::PlasmShareCounts() const {
  const CguiAECtrl& common = *hud_.plasmShare().PlasmShareCmnAE;
  constexpr float kWithoutSegment = 0.5F;
  float start = kWithoutSegment;
  for (const CguiAECtrl::AnimeParam& segment : common.m_AnimeParam) {
    if (segment.type == CguiAECtrl::AmimeType::START_SUB) start = segment.start;
  }
  return common.GetImage().playTime() >= start;
}

// The widgets of all slots are collected at the first call, so the HUD's deck must have its slots
// by then. The list is not refilled afterwards, which keeps the returned pointer valid. A number
// that fits no slot gives null.
CommandView::Bonus* CommandView::BonusOf(const Friends& member) {
  DeckView& deck = hud_.deck();
  if (bonus_.empty()) {
    for (CharaSlotView& slot : deck.Chara) {
      bonus_.push_back({.text = slot.Card.Num_Yasei,
                        .plus = slot.Card.Txt_Plus,
                        .icon = slot.Card.Img_Kp,
                        .pulses = slot.Card.Img_KpLevels});
    }
  }
  const int slot = member.number - 1;
  return slot >= 0 && slot < Count(bonus_) ? &bonus_[slot] : nullptr;
}

void CommandView::ShowWildPowerBonus(const Friends& member, int shown) {
  Bonus* bonus = BonusOf(member);
  // The count-down can call this with an unchanged number at no cost. A new entry holds -1, so
  // even a first 0 gets through and hides the plus and the icon.
  if (!bonus || bonus->shown == shown) return;
  // Read before the new number replaces the old one; it covers both the untouched -1 and a shown
  // 0.
  const bool wasHidden = bonus->shown < 1;
  bonus->shown = shown;
  bonus->text->SetText(WildPowerText(shown));
  bonus->plus->GetNode().SetActive(shown > 0);
  bonus->icon->GetNode().SetActive(shown > 0);
  const int level = WildPowerLevel(shown);
  const WildPowerColours& colours = WildPowerColoursOf(level);
  const Color textColour = ColourOf(colours.text);
  for (const Ref<CguiTextCtrl>& text : {bonus->text, bonus->plus}) {
    text->SetTextColor(textColour);
    text->SetOutlineColor(ColourOf(colours.outline1));
  }
  constexpr int kTopLevel = 3;
  bonus->icon->Replace(level == kTopLevel ? 2 : 1);
  // One pulse at most runs, the one whose index equals the level; the rest are switched off.
  for (int k = 0; k < Count(bonus->pulses); ++k) bonus->pulses[k]->SetEnabled(k == level);
  // Going from 0 to 5 restarts the pulses below, going from 5 to 8 does not.
  if (!wasHidden || shown < 1) return;
  // A bonus that has just come in restarts every member's pulse, so that all beat together.
  for (const Bonus& other : bonus_) {
    for (const Ref<uGUITweenScale>& pulse : other.pulses) {
      if (!pulse->IsEnabled()) continue;
      // Switching off and on starts a pulse from its beginning; those that were off stay off.
      pulse->SetEnabled(false);
      pulse->SetEnabled(true);
    }
  }
}

// Every frame.

void CommandView::RefreshDeck(bool phaseEnded) {
  deck_.UpdateHandCards(b());
  ShowEnemies(phaseEnded);
  // The status icons' cycle of every fighter.
  status_.StatDispAll(TimeManager::DeltaTime());
}

// Walks the wave in order, with the opacity of the last visible enemy in hand. It starts at 1, so
// the first enemy need not wait. With opacities 1, 0.6 and 0 the third enemy waits until the
// second has passed 0.75. Outside the phase's last frame the walk ends at the first unseen enemy,
// so one at most is started per frame.
void CommandView::ShowEnemies(bool phaseEnded) {
  float prev = 1;
  for (const Enemy* enemy : b().emyWave) {
    // An enemy at or below its escape threshold is not brought in and does not hold up those
    // behind it.
    if (enemy->newHp <= enemy->escapeHp) continue;
    const FighterView* view = state_.fighters.Find(*enemy);
    // A model still initialising is passed over for now and gets its turn in a later frame.
    if (!view || !view->model || !view->model->IsFinishInitialize()) continue;
    const float alpha = view->model->GetAlpha();
    if (alpha > kUnseen) {
      prev = alpha;
      continue;
    }
    if (phaseEnded) {
      Appear(*enemy, kEnemyFadeAtEnd);
      continue;
    }
    if (prev > kNextEnemy) Appear(*enemy, kEnemyFade);
    return;
  }
}

// The caller must have checked that the enemy has a view and a model, as both are used here
// unchecked.
void CommandView::Appear(const Enemy& enemy, float time) {
  const FighterView& view = *state_.fighters.Find(enemy);
  CharaModelHandle& model = *view.model;
  model.SetModelActive(true);
  model.SetMatCap(0);
  model.FadeIn(time);
  // A huge enemy fades in without the appearance effect.
  if (enemy.huge > 0) return;
  const std::string& name = enemy.type == CharaDef::Type::BOSS ? FieldUpkeep::kBossAppear : FieldUpkeep::kMonsterAppear;
  if (const Shared<EffectData> eff = upkeep_.PlayAppearance(name, model)) upkeep_.TrackEffect(eff);
}

}  // namespace battle
