/*
 * Runs the battle's pop-up lines through one queue and one widget, whose parent tells whether it
 * shows: the hidden idle holder, or one of two anchors. Producers append to `popupData`; once a
 * frame CheckPopupInfo adds the ability lines, ends or hides the line on screen and starts the
 * next. Ending a line early only sets `popupTime` to 0, and the next check plays the hide clip.
 * Setup has to come first, as the check does nothing without a widget.
 */
#include "battle/view/deck/pop_ups.h"

#include "battle/rules/info/info_folds.h"
#include "battle/rules/targets/targets.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/deck_views.h"
#include "battle/view/hud/battle_gui.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"

namespace battle {

namespace {

constexpr std::string_view kPopUpInfo = "SceneBattle/GUI/Prefab/Battle_PopUpInfo";

}  // namespace

struct PopUps::Widget {
  explicit Widget(Node& node) : view(node) {}
  PopUpView view;
  Ref<Node> idle;
  Ref<Node> cardAnchor;
  Ref<Node> actionAnchor;
};

PopUps::PopUps(BattleSceneState& state, const CommandDeck& deck, const BattleCamera& camera)
    : state_(state), deck_(deck), camera_(camera) {}
PopUps::~PopUps() = default;

void PopUps::Setup(const NoticesView& notices) {
  Node& idle = Node::Create("PopUpInfoIdle", notices.root);
  idle.SetActive(false);
  Node& node = Resources::Instantiate(kPopUpInfo, idle);
  widget_ = std::make_unique<Widget>(node);
  widget_->idle = idle;
  widget_->cardAnchor = notices.PopUpInfoCard;
  widget_->actionAnchor = notices.PopUpInfoAction;
  widget_->view.Btn_Close->AddOnClickListener({this, &PopUps::OnClickClose});
}

void PopUps::OnEnableScene() {
  popupData.clear();
  abilityInfoKey.clear();
  waveTextInfo.clear();
  popupType = DispType::SKILL;
  popupTime = 0;
  if (widget_) widget_->view.root->SetParent(widget_->idle);
}

void PopUps::OnStartSceneFade() {
  if (state_.battle && state_.machine.step == STEP::ReStart) SetWaveText(state_.b().currentWave);
}

// Waves count from 1, so wave 3 reads element 2 of the quest's list. The old lines are cleared
// first, so an early return leaves no lines rather than those of the last wave.
void PopUps::SetWaveText(int wave) {
  waveTextInfo.clear();
  if (!state_.resultArgs || wave < 1) return;
  const auto& waves = state_.resultArgs->quest.wavePackDataList;
  if (wave <= Count(waves))
    waveTextInfo = DataManager::DmQuest().GetWaveTextInfoDataList(waves.at(static_cast<std::size_t>(wave - 1)).infoId);
}

bool PopUps::Update() {
  CheckPopupInfo();
  return true;
}

void PopUps::ShowAbility(const std::string& message, int time) {
  Queue({.typ = DispType::SKILL, .msg = message, .tim = time});
}

void PopUps::QueueTurnLines(int waveTurn) {
  for (const WaveTextInfoData& line : waveTextInfo)
    if (line.InfoDispType != DispType::LOSE && line.TurnCount == waveTurn)
      Queue({.typ = line.InfoDispType, .msg = line.InfoText, .tim = line.DispTime});
}

void PopUps::Clear() {
  popupData.clear();
  popupTime = 0;
}

void PopUps::QueueLoseLines() {
  Clear();
  for (const WaveTextInfoData& line : waveTextInfo)
    if (line.InfoDispType == DispType::LOSE)
      Queue({.typ = line.InfoDispType, .msg = line.InfoText, .tim = line.DispTime});
}

// `popupType` changes back only once the hide clip has ended, so a line still counts as pending
// while it goes.
bool PopUps::Pending(DispType typ) const {
  return popupType == typ || std::ranges::any_of(popupData, [typ](const PopUpData& data) { return data.typ == typ; });
}

void PopUps::DropEnemyLines() {
  std::erase_if(popupData, [](const PopUpData& data) { return data.typ == DispType::ENEMY; });
  if (popupType == DispType::ENEMY) popupTime = 0;
}

bool PopUps::Showing() const { return widget_ && widget_->view.root->Parent() != widget_->idle; }

// Runs every frame during a wave, so `abilityInfoKey` keeps a line from being queued again while
// its condition holds; erasing the key lets the line come back later. A value of 0 must pass the
// conditions and the target test, a positive one only the target test, a negative one neither.
void PopUps::QueueAbilityLine(Chara& chr, int key) {
  Battle& b = state_.b();
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(static_cast<std::size_t>(key));
  if (IsSilentAbility(ability)) return;
  const int value = ValueOr(chr.abilityBuff, key);
  if (value == 0) {
    // The HP test multiplies both sides in 64 bits instead of dividing, so nothing is rounded: 30
    // of 120 HP against a rate of 25 compares 3000 with 3000.
    const bool holds =
        HasAny(ability.traitsTerrain, b.traitsTerrain) && HasAny(ability.traitsTimezone, b.traitsTimezone) &&
        ChkWaveEnemy(b, ability, chr.type, true) &&
        Compares(std::int64_t{chr.nowHp} * 100, ability.condition, std::int64_t{ability.conditionHpRate} * chr.maxHp);
    if (!holds) {
      abilityInfoKey.erase(key);
      return;
    }
  }
  if (value >= 0) {
    CharaList targets = GetTagListInfo(b, chr, ability);
    // Targets that already carry the key in `recover` do not count. When none is left the key is
    // forgotten, but a line already queued stays.
    std::erase_if(targets, [key](const Chara* target) { return Contains(target->recover, key); });
    if (targets.empty()) {
      abilityInfoKey.erase(key);
      return;
    }
  }
  if (abilityInfoKey.insert(key).second)
    Queue({.typ = DispType::SKILL, .msg = ability.infoMessage, .tim = ability.infoTime});
}

void PopUps::QueueAbilityLines() {
  const STEP step = state_.machine.step;
  if (step < STEP::WaveStart || step > STEP::WaveClear) return;
  state_.b().ForEachChara([this](Chara& chr) {
    for (const int key : chr.abilityBuffKey) QueueAbilityLine(chr, key);
  });
}

void PopUps::CheckPopupInfo() {
  if (!state_.battle || !widget_) return;
  QueueAbilityLines();
  PopUpView& view = widget_->view;
  if (Showing()) {
    // The time runs down only until the hide clip starts; after that the widget waits for the clip
    // to stop before it returns to the idle holder.
    if (!view.anim->ExIsCurrent(ExCguiStatus::END)) {
      popupTime -= TimeManager::DeltaTime();
      if (popupTime <= 0) {
        view.anim->ExPlayAnimation(ExCguiStatus::END);
      } else {
        view.fitter->SetEnabled(true);
      }
    } else if (!view.anim->ExIsPlaying()) {
      view.root->SetParent(widget_->idle);
    }
  }
  // Asked again because the block above may just have hidden the widget; the next line can then
  // start in this same frame.
  if (Showing()) return;
  popupType = DispType::SKILL;
  DropUnshowable(popupData, debugPopup);
  if (popupData.empty() || state_.machine.step < STEP::CommandSelect) return;
  const std::optional<std::size_t> chosen =
      ChoosePopUp(popupData, {.cameraType = camera_.cameraType,
                              .deckOpen = deck_.IsDeckOpen(),
                              .step = state_.machine.step,
                              // The player turn opens once the deck has closed and no line of the player is left;
                              // one that the choice left queued shows then.
                              .playerTurnWaits = state_.machine.step == STEP::PlayerTurn &&
                                                 state_.machine.subStep == SUBSTEP::Init && !deck_.IsDeckShown()});
  if (!chosen) return;
  const PopUpData data = popupData.at(*chosen);
  popupData.erase(popupData.begin() + static_cast<std::ptrdiff_t>(*chosen));
  popupType = data.typ;
  view.root->SetParent(data.typ == DispType::PLAYER ? widget_->cardAnchor : widget_->actionAnchor);
  view.root->SetLocalPosition({});
  view.Txt_Info->SetText(data.msg);
  // The fitter is off in the frame that changes the text; the branch for a shown line turns it on
  // from the next frame.
  view.fitter->SetEnabled(false);
  view.anim->ExPlayAnimation(ExCguiStatus::START);
  popupTime = PopUpSeconds(data.tim, debugPopup);
}

}  // namespace battle
