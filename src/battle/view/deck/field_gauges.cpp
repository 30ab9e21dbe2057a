/*
 * Keeps the gauges, notices and damage or heal numbers that stand over the fighters. Setup takes
 * the HUD's holders and loads the templates, and SyncGauges then makes one gauge per fighter, kept
 * by the fighter's address. Calls such as ShowStat, ShowDamage and ShowHeal arrive between
 * refreshes: they queue a notice on the gauge or make a number named after it. DispFieldGauges is
 * the refresh: it clears finished numbers, places each side's gauges while stepping their notice
 * lanes, moves the numbers to their gauges, and ends with GiveWay, whose verdict the lanes read at
 * their next step.
 */
#include "battle/view/deck/field_gauges.h"

#include <algorithm>
#include <utility>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/damage.h"
#include "battle/rules/damage/folds.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/deck_views.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/hud_rules.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle {

namespace {

using enum CharaDef::ActionBuffType;

constexpr std::string_view kGauge = "SceneBattle/GUI/Prefab/Battle_HPGage";
constexpr std::string_view kGaugeBoss = "SceneBattle/GUI/Prefab/Battle_HPGage_Boss";
constexpr std::string_view kGaugePvp = "SceneBattle/GUI/Prefab/Battle_HPGage_PvP";
constexpr std::string_view kStatusInfo = "SceneBattle/GUI/Prefab/Battle_StatusInfo";
constexpr std::string_view kStatusIcon = "SceneBattle/GUI/Prefab/Battle_StatusIcon";
// The status slots of a gauge and of a slot card.
constexpr int kStatSlots = 4;
// Numbers and totals are shown no larger.
constexpr int kNumberCap = 99999999;

// An attribute outside 1 to 6 gives an empty name, which the callers take as "no attribute" and
// answer with a clear icon. The ending "2" carries meaning too: DressOpponentGauge picks the tag
// mark by it. For example, 2 gives "icon_atr_g" and 5 gives "icon_atr_g2".
std::string AttributeSprite(CharaDef::AttributeType attribute) {
  static const char* const kNames[] = {
      "", "icon_atr_r", "icon_atr_g", "icon_atr_b", "icon_atr_r2", "icon_atr_g2", "icon_atr_b2"};
  const int index = static_cast<int>(attribute);
  return index >= 1 && index <= 6 ? kNames[index] : "";
}

// A glow of the MP bar pulses over its whole animation whenever it is shown.
void LoopWhole(AEImage& ae) {
  ae.autoPlay = true;
  ae.playLoop = true;
  ae.SetPlayInTime(0);
  ae.SetPlayOutTime(ae.duration());
}

// A notice's lane, and a status slot, are copies that the gauge's own template leaves to the scene.
void AddNotices(Node& lane) {
  // NoticeLaneView finds the notice as the lane's child 0 and the status slot as child 0 of its
  // icon holder, so both copies must be in place before a lane view is made.
  Node& notice = Resources::Instantiate(kStatusInfo, lane);
  Node& icon = Resources::Instantiate(kStatusIcon, *StatusNoticeView(notice).Null_StatusIcon);
  icon.SetActive(true);
  lane.SetActive(false);
}

// The status display shows them, through the views bound here.
std::vector<StatSlotView> AddStatSlots(Node& row) {
  // The slots start hidden under the names "Stat0" to "Stat3", and the returned order is the order
  // in the row.
  std::vector<StatSlotView> slots;
  for (int i = 0; i < kStatSlots; ++i) {
    Node& slot = Resources::Instantiate(kStatusIcon, row);
    slot.SetName("Stat" + std::to_string(i));
    slot.SetActive(false);
    slots.emplace_back(slot);
  }
  return slots;
}

// Asks for the number's own switch, not its parents', so a number under a hidden holder still
// counts as shown.
bool IsBattleNumberShown(const Node& number) { return number.IsActive(); }

// Whether a fighter's model stands in the field: its node is there and its model is switched on. A fallen enemy's
// model is switched off once it has faded while its node stays, and its empty gauge goes with the model.
bool ModelShown(const FighterView* fighter) {
  // A fighter without a model record counts as shown as long as its node is active; without a view
  // or a node it does not.
  return fighter && fighter->obj && fighter->obj->IsActive() && (!fighter->model || fighter->model->IsModelActive());
}

}  // namespace

// StatIconOf decides the whole look and this only applies it. The icon's sprite and the count's
// text are written just when they show, so an index or a count that the look hides is not handed
// to the widgets.
void SetStatIcon(const StatSlotView& obj, int icn, int ud, bool rst, int num, bool giv) {
  const StatIconLook look = StatIconOf(icn, ud, rst, num, giv);
  if (look.upDownSprite) obj.Img_UpDown->Replace(*look.upDownSprite);
  obj.Img_UpDown->GetNode().SetActive(look.upDownShown);
  if (look.iconShown) obj.Icon->Replace(icn);
  obj.Icon->GetNode().SetActive(look.iconShown);
  obj.Icon_Resist->SetActive(look.resistShown);
  obj.Count_Num->GetNode().SetActive(look.countShown);
  if (look.countShown) obj.Count_Num->SetText(look.count);
}

// One fighter's gauge, its lanes and what they queue.
struct FieldGauges::Gauge {
  // The view binds to the whole template here, before Create removes the parts that this fighter
  // does without. The fighter is not owned: it must outlive the gauge, whose key CreateWaveGauges
  // still reads when it clears the old wave.
  Gauge(const Chara& fighter, Node& node) : chr(&fighter), hpGage(node), view(node) {}

  const Chara* chr;
  Ref<Node> hpGage;
  FieldGaugeView view;
  Ref<ui::Image> hpBar;
  // On the PvP gauge only: the flash of a hit.
  Ref<AEImage> dmgAE;
  // The row that holds the status slots: the gauge's own for an opponent, the slot card's for a
  // party member. It stays null for a member whose number has no card, and StatSlotsOf then gives
  // an empty span.
  Ref<Node> statIcon;
  // The slots of the status row, "Stat0" on; none while the row has none.
  std::vector<StatSlotView> statSlots;
  // The lanes of the gauge, and of a party member's slot card.
  std::optional<NoticeLaneView> up;
  std::optional<NoticeLaneView> down;
  // Empty for opponents and for a member without a card. The card's lanes have no queue of their
  // own: they show the same notice as the gauge's lanes, at the same time.
  std::optional<NoticeLaneView> cardUp;
  std::optional<NoticeLaneView> cardDown;
  // The improvement queue, with the impairment queue below it. The front entry is the one shown or
  // next to show; later ones wait behind it in the order in which ShowStat added them.
  NoticeLane good;
  NoticeLane bad;
  // The lanes cover another gauge's bars: no new notice begins there, and one begun in this frame waits again.
  bool upGivesWay = false;
  bool downGivesWay = false;
  // Set by StepLanes when a notice begins and taken back by GiveWay later in the same refresh, so
  // it marks a beginning for one frame.
  bool upBegan = false;
  bool downBegan = false;
  // The healing that the slot card shows next.
  std::string helHp;
};

// One number on screen. It keeps the fighter rather than the gauge, because a gauge can be
// replaced while its numbers still play; each use looks the gauge up again and copes with finding
// none.
struct FieldGauges::Number {
  Ref<Node> node;
  Ref<CguiAECtrl> anim;
  // Its gauge is found anew: the fighter's gauge may have gone with its wave.
  const Chara* chr = nullptr;
  // The digit that ends its name.
  int digit = 0;
  // A hit's total, which stands above the hits' places in a look of its own.
  bool total = false;
};

// Loads the looks of all gauges and numbers at once, so that showing a hit does no loading.
// SyncGauges also takes the existence of this record as the sign that Setup has run.
struct FieldGauges::Templates {
  Templates()
      : gauge(Resources::Require<Template>(kGauge)),
        gaugeBoss(Resources::Require<Template>(kGaugeBoss)),
        gaugePvp(Resources::Require<Template>(kGaugePvp)) {
    for (const char* name : {"Normal", "Break", "Plus", "Minus", "Per", "Arts", "Arts_Plus", "Arts_Minus", "Arts_Break",
                             "Tortal_Normal", "Tortal_Plus", "Tortal_Minus", "Tortal_Break"})
      numbers[name] = Resources::Require<Template>(std::string("SceneBattle/GUI/Prefab/Battle_Num_Damage_") + name);
    heal = Resources::Require<Template>("SceneBattle/GUI/Prefab/Battle_Num_Heal");
  }
  // The lookup throws for a name that the constructor did not load, so each kind that
  // DamageNumberKindOf or DamageTotalKindOf can return must be in the constructor's list.
  const Template& Number(std::string_view name) const { return *numbers.at(std::string(name)); }

  Shared<Template> gauge;
  Shared<Template> gaugeBoss;
  Shared<Template> gaugePvp;
  std::unordered_map<std::string, Shared<Template>> numbers;
  Shared<Template> heal;
};

FieldGauges::FieldGauges(BattleSceneState& state, const CommandDeck& deck) : state_(state), deck_(deck) {}
// Defined here because the owning pointers to Gauge and Templates need the complete types to
// destroy them.
FieldGauges::~FieldGauges() = default;

// Must run before any gauge can be made. It adds new notices and status slots to the slot cards
// each time, so it expects a HUD that it has not dressed before.
void FieldGauges::Setup(Node& hud, Ref<gfx::Camera> fieldCamera, const SkillPopUpsView& popUps) {
  const GaugeHoldersView holders(hud);
  hudPopUps_ = {};
  for (const std::vector<StaySkillView>* list :
       {&popUps.StaySkill, &popUps.ScheduledSkillListAE, &popUps.EnemyScheduledSkillListAE, &popUps.PvpStaySkill}) {
    // GiveWay reads these banners in each refresh to keep notices from showing under them, so the
    // roots are gathered once here.
    for (const StaySkillView& banner : *list) hudPopUps_.push_back(banner.root);
  }
  // As the first sibling, the gauges' holder lies beneath its siblings in the HUD.
  holders.HpGage->SetAsFirstSibling();
  hpGageHolder_ = holders.HpGage;
  numDamageHolder_ = holders.NumDamage;
  slotCards_ = holders.Chara;
  cardStatSlots_.clear();
  camera_ = std::move(fieldCamera);
  templates_ = std::make_unique<Templates>();
  for (const GaugeCardView& card : slotCards_) {
    AddNotices(*card.Null_StatusInfo_Up);
    AddNotices(*card.Null_StatusInfo_Down);
    // Kept in step with `slotCards_`: entry i holds the slots of card i, and DressPartyCard uses
    // one index for both.
    cardStatSlots_.push_back(AddStatSlots(*card.StatusAll));
  }
}

// Forgets the records without destroying nodes. With the wave list empty and the parties unmade,
// the next SyncGauges builds the gauges anew and the damage slots start again at 1.
void FieldGauges::OnEnableScene() {
  gauges_.clear();
  numbers_.clear();
  damageNo_.clear();
  waveShown_.clear();
  partiesMade_ = false;
}

// The nodes go first, because OnEnableScene then drops the references through which they are
// reached.
void FieldGauges::OnDisableScene() {
  for (auto& [chr, gauge] : gauges_)
    if (gauge->hpGage) gauge->hpGage->Destroy();
  for (const Number& number : numbers_)
    if (number.node) number.node->Destroy();
  OnEnableScene();
}

// A party member's status, attribute and MP appear on its card in the deck, not on its field
// gauge, so the card is prepared together with the gauge and its lanes are tied to the gauge's
// queues.
void FieldGauges::DressPartyCard(const Chara& chr, Gauge& gauge, bool pvpStyle, const std::string& atr) {
  // Members are numbered from 1: number 1 is card 0. A number of 0 gives -1, which becomes a huge
  // unsigned index and fails the test below, as does a number past the last card; such a member
  // keeps a gauge without a card.
  const std::size_t slotIndex = static_cast<std::size_t>(chr.number - 1);
  if (slotIndex < slotCards_.size()) {
    // The member's card in the deck: its bars in the style of the gauge, its attribute and its MP's size.
    const GaugeCardView& card = slotCards_[slotIndex];
    gauge.cardUp.emplace(*card.Null_StatusInfo_Up);
    gauge.cardDown.emplace(*card.Null_StatusInfo_Down);
    gauge.statIcon = card.StatusAll;
    // Replaces the list that Create emptied when it removed the field gauge's own status row.
    gauge.statSlots = cardStatSlots_[slotIndex];
    card.HpGage->Replace(pvpStyle ? 2 : 1);
    if (!atr.empty()) card.Icon_AtrSprite->Replace(static_cast<int>(chr.attribute));
    card.Icon_Atr->SetColor(atr.empty() ? Color::Clear() : Color::White());
    // The MP bar has one sprite for a member with arts and another for one without.
    card.Kpgage_Gage->Replace(chr.arts ? 1 : 2);
    card.Num_Max->SetText(std::to_string(chr.maxKp));
    card.AEImage_NotHeal->SetActive(false);
    card.KpgageAll_MPdouble->SetActive(false);
  }
}

// Runs after Create has removed what the fighter lacks, so a part that may be gone is tested
// before use. The glows are set looping here but left hidden; FillMp switches them on.
void FieldGauges::DressOpponentGauge(const Chara& chr, Gauge& gauge, const std::string& atr) {
  FieldGaugeView& view = gauge.view;
  const Enemy* enemy = chr.AsEnemy();
  gauge.statIcon = view.statIcon;
  if (view.kpBar) {
    view.kpBar->SetFill(0);
    LoopWhole(*view.kpAE);
    view.kpAE->GetNode().SetActive(false);
    view.kpLock->SetActive(false);
    view.kpNoMP->SetActive(false);
    if (view.kpNoMPAE) {
      LoopWhole(*view.kpNoMPAE);
      view.kpNoMPAE->SetPlayTime(0);
    }
    if (view.AEImage_MAX_MPdouble) {
      // An opponent's fully grown arts glows in the colour of its card kind.
      const bool grown = !enemy && chr.arts && chr.artsMax;
      if (view.AEImage_MAX_MPdoubleClips)
        view.AEImage_MAX_MPdoubleClips->Replace(grown ? ArtsClip(chr.arts->authParam.SynergyFlag) : "NORMAL");
      LoopWhole(*view.AEImage_MAX_MPdouble);
      view.AEImage_MAX_MPdouble->GetNode().SetActive(false);
    }
    view.kpDbl->SetActive(false);
    view.Kpgage_Gage_MPdouble->SetActive(false);
    // An enemy without MP has already lost this bar in Create. A versus member without arts has it
    // merely hidden, so the parts stay bound and FillMp may go on writing to them.
    if (!enemy) view.Enemy_KpGage->SetActive(chr.arts != nullptr);
  }
  if (view.tagMark) {
    // "icon_atr_g2" takes mark 2; "icon_atr_g", or no attribute at all, takes mark 1. PlaceEnemies
    // and PlaceVersus show the mark on the chosen target.
    view.tagMark->Replace(atr.ends_with("2") ? 2 : 1);
    view.tagMark->GetNode().SetActive(false);
  }
  if (view.touchGage) {
    // The touch area can go with its gauge when the wave changes, so the listener tests its
    // reference before passing the touch on.
    CguiTouchTrigger& touch = view.touchGage->GetOrAdd<CguiTouchTrigger>();
    touch.AddListener({this, [this, target = view.touchGage] {
                         if (target) onTouchGage(*target);
                       }});
  }
}

// The order matters: the view binds the whole template, the notices and slots are added, the
// unused parts go, and only then are the side's details filled in. The returned reference stays
// good while other gauges are added, since each gauge is held by its own pointer.
FieldGauges::Gauge& FieldGauges::Create(const Chara& chr, const Template& look, bool pvpStyle) {
  Node& node = look.Instantiate(hpGageHolder_);
  // The name carries data: GetDmgName and DmgNameOf build the names of the numbers from it, and a
  // gauge's numbers are recognised by that prefix.
  node.SetName(FighterModels::ModelName(chr));
  const bool party = chr.IsPlayerSide();
  const Enemy* enemy = chr.AsEnemy();
  auto& slot = gauges_[&chr];
  slot = std::make_unique<Gauge>(chr, node);
  Gauge& gauge = *slot;
  FieldGaugeView& view = gauge.view;
  AddNotices(*view.Null_StatusInfo_Up);
  AddNotices(*view.Null_StatusInfo_Down);
  gauge.statSlots = AddStatSlots(*view.statIcon);
  // What this fighter's gauge does without goes once the gauge is bound; its records are empty then.
  const auto drop = [](const auto& part) {
    if (part) part->GetNode().DestroyNow();
  };
  const auto dropNode = [](const Ref<Node>& part) {
    if (part) part->DestroyNow();
  };
  // The slot card shows these things for a party member. The status slots were made inside the row
  // removed here, so their views must be cleared along with it.
  if (party) {
    dropNode(view.Enemy_KpGage);
    dropNode(view.kpDbl);
    dropNode(view.touchGage);
    dropNode(view.statIcon);
    gauge.statSlots.clear();
    drop(view.tagMark);
  }
  // What keeps the break part are PvP gauges, bosses and enemies with a `body`. PlaceEnemies
  // treats its presence as the sign that the gauge can show a break.
  if (!pvpStyle && (party || (enemy && !enemy->body && chr.type != CharaDef::Type::BOSS))) dropNode(view.HpGage_Break);
  // With both parts gone, FillMp skips the MP bar and the double gauge through its own tests.
  if (enemy && chr.maxKp < 1) {
    dropNode(view.Enemy_KpGage);
    dropNode(view.kpDbl);
  }
  gauge.hpBar = view.hpBar;
  gauge.hpBar->SetFill(0);
  gauge.up.emplace(*view.Null_StatusInfo_Up);
  gauge.down.emplace(*view.Null_StatusInfo_Down);
  view.AEImage_EnemyEscape->GetNode().SetActive(false);
  view.AEImage_EnemyReflect->SetActive(false);
  if (pvpStyle) {
    AEImage& flash = *view.dmgAE;
    flash.autoPlay = true;
    flash.playLoop = false;
    // The flash is parked at its end, so that a new gauge does not flash. ShowDamage sets the time
    // back to 0, and autoplay carries it once to the end again.
    flash.SetPlayOutTime(flash.duration());
    flash.SetPlayTime(flash.duration());
    gauge.dmgAE = view.dmgAE;
  } else {
    view.dmgAE->GetNode().SetActive(false);
  }
  const std::string atr = AttributeSprite(chr.attribute);
  if (const Ref<CguiImageCtrl>& icon = pvpStyle ? view.GageAllIcon_Atr : view.Icon_Atr) {
    ui::Image& image = icon->GetNode().Require<ui::Image>();
    if (!atr.empty()) image.SetSprite(ui::Sprite::Named(atr));
    image.SetColor(atr.empty() ? Color::Clear() : Color::White());
  }
  const auto sprite = [](const Ref<CguiReplaceSpriteCtrl>& sprites, int id) {
    if (sprites) sprites->Replace(id);
  };
  // Sprite 2 is the opponent's base on a PvP gauge; a party member, and any fighter on a plain
  // gauge, takes sprite 1.
  sprite(pvpStyle ? view.GageAllBase : view.HPGage_Base, pvpStyle && !party ? 2 : 1);
  if (pvpStyle) sprite(view.GageAllHpGageSprite, party ? 1 : 2);
  if (party) {
    DressPartyCard(chr, gauge, pvpStyle, atr);
  } else {
    DressOpponentGauge(chr, gauge, atr);
  }
  return gauge;
}

// Cheap enough to call at any time: without Setup or a battle it does nothing, the parties are
// made once, and the wave is made again only when its list of enemies changes.
void FieldGauges::SyncGauges() {
  if (!templates_ || !state_.battle) return;
  const Battle& b = state_.b();
  if (!partiesMade_) {
    partiesMade_ = true;
    CreateGauges(b);
  }
  // Compares the enemies one by one and in order, so a change of order or of count also renews the
  // wave's gauges.
  if (!std::ranges::equal(b.emyWave, waveShown_)) CreateWaveGauges(b);
}

void FieldGauges::CreateGauges(const Battle& b) {
  partiesMade_ = true;
  // The mode decides the look of the player's side alone; the versus side takes the PvP gauge in
  // any mode.
  const bool pvpStyle = b.pvpBattle || b.friendsBattle || b.trainingBattle;
  for (const Friends* member : b.player)
    Create(*member, *(pvpStyle ? templates_->gaugePvp : templates_->gauge), pvpStyle);
  for (const Friends* member : b.versus) Create(*member, *templates_->gaugePvp, true);
}

// Enemies' gauges are all replaced, even for an enemy that stands in both the old and the new
// wave, and the notices still queued on them go too. The party's and the versus gauges stay
// untouched.
void FieldGauges::CreateWaveGauges(const Battle& b) {
  for (auto it = gauges_.begin(); it != gauges_.end();) {
    if (it->first->AsEnemy()) {
      if (it->second->hpGage) it->second->hpGage->Destroy();
      // Erasing gives the next position, so the loop must not step on by itself in this branch.
      it = gauges_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Enemy* enemy : b.emyWave) {
    // A BOSS that has a `body` takes the plain gauge; the boss gauge is for the one without.
    const bool boss = enemy->type == CharaDef::Type::BOSS && !enemy->body;
    Create(*enemy, *(boss ? templates_->gaugeBoss : templates_->gauge), false);
  }
  waveShown_.assign(b.emyWave.begin(), b.emyWave.end());
}

// Gives null for a fighter without a gauge. The pointer must not be kept over a SyncGauges, which
// can destroy an enemy's gauge.
FieldGauges::Gauge* FieldGauges::Find(const Chara& chr) const {
  auto found = gauges_.find(&chr);
  return found == gauges_.end() ? nullptr : found->second.get();
}

// A hit or a notice can arrive before the refresh has seen a new wave, so the gauges are brought
// up to date before giving up. The result can still be null, and the callers then show nothing.
FieldGauges::Gauge* FieldGauges::Made(const Chara& chr) {
  if (Gauge* gauge = Find(chr)) return gauge;
  SyncGauges();
  return Find(chr);
}

Ref<Node> FieldGauges::GaugeOf(const Chara& chr) const {
  const Gauge* gauge = Find(chr);
  return gauge ? gauge->hpGage : nullptr;
}

Ref<Node> FieldGauges::TouchGageOf(const Chara& chr) const {
  const Gauge* gauge = Find(chr);
  return gauge ? gauge->view.touchGage : nullptr;
}

Ref<Node> FieldGauges::StatIconOf(const Chara& chr) const {
  const Gauge* gauge = Find(chr);
  return gauge ? gauge->statIcon : nullptr;
}

// The span looks into the gauge's own list, so it is good only until that gauge is replaced or the
// scene is disabled.
std::span<const StatSlotView> FieldGauges::StatSlotsOf(const Chara& chr) const {
  const Gauge* gauge = Find(chr);
  if (!gauge || !gauge->statIcon) return {};
  return gauge->statSlots;
}

Ref<CguiReplaceAECtrl> FieldGauges::TagMarkOf(const Chara& chr) const {
  const Gauge* gauge = Find(chr);
  return gauge ? gauge->view.tagMarkClips : nullptr;
}

// A fighter without a gauge gets a shared string that is emptied at each such call, so the caller
// can always read and write, but what it writes there is lost.
std::string& FieldGauges::HelHp(const Chara& chr) {
  static std::string none;
  Gauge* gauge = Find(chr);
  if (!gauge) return none = {};
  return gauge->helHp;
}

// ----- The refresh.

void FieldGauges::DispFieldGauges(const GuiFrame& frame) {
  // The order of the steps carries the result: playing numbers are counted before the gauges are
  // placed, because they keep a gauge on screen; numbers move after the gauges whose places they
  // copy; lanes are compared once everything stands.
  SyncGauges();
  liveNumbers_.clear();
  std::erase_if(numbers_, [&](const Number& number) {
    if (!number.node) return true;
    // A number that is switched off stays in the list, neither destroyed nor holding its gauge on
    // screen.
    if (!IsBattleNumberShown(*number.node)) return false;
    const Gauge* gauge = Find(*number.chr);
    if (!gauge || !gauge->hpGage || !number.anim->IsPlaying()) {
      number.node->Destroy();
      return true;
    }
    // During a production the numbers play on out of sight and do not keep their gauges shown.
    if (!frame.productionBusy && !Contains(liveNumbers_, gauge)) liveNumbers_.push_back(gauge);
    return false;
  });
  PlaceParty(frame);
  PlaceEnemies(frame);
  PlaceVersus(frame);
  for (const Number& number : numbers_) {
    const Gauge* gauge = Find(*number.chr);
    if (number.node->IsActive() && !frame.productionBusy && gauge && gauge->hpGage) {
      number.node->SetLocalPosition(gauge->hpGage->LocalPosition() + DamageOffsetOf(number.digit));
    } else {
      number.node->SetLocalPosition(kNumberAway);
    }
  }
  // The Place methods have stepped the lanes by now, so the flags set here take effect at the next
  // step. A notice that began in this refresh can still be taken back at once.
  GiveWay();
}

// Collects the bars, the HUD's banners and the lanes as they now stand, lets LaneTurns settle who
// shows, and writes the outcome back into the gauges. Only gauges active on screen contribute
// bars.
void FieldGauges::GiveWay() {
  std::vector<std::pair<const Gauge*, Rect>> bars;
  for (const auto& [chr, gauge] : gauges_) {
    if (!gauge->hpGage || !gauge->hpGage->IsActiveInHierarchy()) continue;
    if (gauge->view.hpBar) bars.emplace_back(gauge.get(), ui::ScreenRect(gauge->view.hpBar->GetNode()));
    if (gauge->view.Enemy_KpGage && gauge->view.Enemy_KpGage->IsActive())
      bars.emplace_back(gauge.get(), ui::ScreenRect(*gauge->view.Enemy_KpGage));
  }
  std::vector<Rect> popUps;
  for (const Ref<Node>& banner : hudPopUps_) {
    if (banner && banner->IsActiveInHierarchy()) popUps.push_back(ui::ScreenRect(*banner));
  }
  std::vector<LaneStand> lanes;
  std::vector<std::pair<Gauge*, bool>> owners;
  std::vector<Rect> others;
  for (Gauge* gauge : InOrder()) {
    gauge->upGivesWay = gauge->downGivesWay = false;
    if (!gauge->hpGage) {
      // Without a node there is nothing to compare, but the marks must still be cleared, or they
      // would count as a beginning in a later frame.
      gauge->upBegan = gauge->downBegan = false;
      continue;
    }
    others.clear();
    for (const auto& [owner, bar] : bars) {
      // A gauge's own bars do not count as an obstacle to its own lanes.
      if (owner != gauge) others.push_back(bar);
    }
    for (const bool good : {true, false}) {
      const bool began = std::exchange(good ? gauge->upBegan : gauge->downBegan, false);
      const std::optional<NoticeLaneView>& view = good ? gauge->up : gauge->down;
      if (!view || !view->lane) continue;
      const Rect lane = ui::ScreenRect(*view->lane);
      const bool shown = view->lane->IsActiveInHierarchy();
      lanes.push_back({.rect = lane,
                       .shown = shown,
                       .began = began,
                       .waiting = !shown && !(good ? gauge->good : gauge->bad).stat.empty(),
                       .onBar = LaneGivesWay(lane, others),
                       .underPopUp = LaneGivesWay(lane, popUps)});
      // Entry i here owns lane i, and `turns` is read by the same index, so the two lists must
      // grow together.
      owners.emplace_back(gauge, good);
    }
  }
  const std::vector<LaneTurn> turns = LaneTurns(lanes);
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    // Withdraws counts as giving way as well; otherwise the lane would start the same notice again
    // at its next step.
    const auto [gauge, good] = owners[i];
    (good ? gauge->upGivesWay : gauge->downGivesWay) = turns[i] != LaneTurn::Clear;
    if (turns[i] != LaneTurn::Withdraws) continue;
    // Its notice waits again, to be shown whole when the way is clear; one that began in this frame, before the
    // gauges stood where they stand now, has not been seen yet.
    (good ? gauge->good : gauge->bad).tim = -1;
    // Hides the slot card's lane too, since both show the head of one queue. The head itself stays
    // in the queue.
    ShowLanes(*gauge, good, false);
  }
}

// The map is keyed by address, which says nothing about the battle, so the gauges are listed as
// party, wave and versus. Any gauge outside those lists comes last, and none is listed twice.
std::vector<FieldGauges::Gauge*> FieldGauges::InOrder() const {
  std::vector<Gauge*> order;
  const auto add = [&](const Chara& chr) {
    if (Gauge* gauge = Find(chr); gauge && !Contains(order, gauge)) order.push_back(gauge);
  };
  Battle& b = state_.b();
  for (const Friends* member : b.player) add(*member);
  for (const Enemy* enemy : b.emyWave) add(*enemy);
  for (const Friends* member : b.versus) add(*member);
  for (const auto& [chr, gauge] : gauges_) {
    if (!Contains(order, gauge.get())) order.push_back(gauge.get());
  }
  return order;
}

// Sets a gauge over the fighter's head. Without `lineZ` one projection gives both coordinates.
// With it, x comes from the fighter's own place and y from the same point moved to depth `lineZ`,
// so enemies of equal height at different depths line up. A head at (1, 2, 5) with `lineZ` 3 takes
// x from (1, 2, 5) and y from (1, 2, 3).
void FieldGauges::Place(Gauge& gauge, const GuiFrame& frame, float height, std::optional<float> lineZ, bool huge) {
  if (!camera_) return;
  const FighterView* fighter = state_.fighters.Find(*gauge.chr);
  const Vec3 at = fighter ? fighter->hpPos : gauge.chr->pos;
  Node& node = *gauge.hpGage;
  const Vec3 head{at.x, at.y + height, at.z};
  // WorldToCanvas moves the node itself, so the result is read back from it, and the second call
  // may overwrite it because the first place is already saved in `local`.
  SceneManager::WorldToCanvas(SceneManager::CanvasType::FRONT, node, head, *camera_);
  Vec3 local = node.LocalPosition();
  if (lineZ) {
    SceneManager::WorldToCanvas(SceneManager::CanvasType::FRONT, node, {head.x, head.y, *lineZ}, *camera_);
    local.y = node.LocalPosition().y;
  }
  local.y = GaugeY(local.y, frame.cameraType == CameraType::Command, huge);
  node.SetLocalPosition(local);
}

void FieldGauges::PlaceParty(const GuiFrame& frame) {
  Battle& b = state_.b();
  for (Friends* member : b.player) {
    Gauge* gauge = Find(*member);
    if (!gauge) continue;
    const FighterView* fighter = state_.fighters.Find(*member);
    const bool modelActive = ModelShown(fighter);
    // Super speed lifts the demands on the camera and the production, but not those on the model
    // and the deck: while the deck is shown, the slot cards stand in for these gauges.
    if (!modelActive || deck_.IsDeckShown() || ((!frame.battleCamera || frame.productionBusy) && !state_.superSpeed)) {
      gauge->hpGage->SetActive(false);
      // A hidden gauge does not step its lanes, so queued notices wait until it can show again.
      HpGageStatOff(*member);
      continue;
    }
    // Asked before deciding whether to show, because this call also advances the notices; skipping
    // it would hold up the queue.
    const bool stat = HpGageStat(*member, frame.cameraType);
    const bool shown = stat || Contains(liveNumbers_, gauge) || state_.superSpeed;
    gauge->hpGage->SetActive(shown);
    if (!shown) continue;
    Place(*gauge, frame, member->height, std::nullopt, false);
    // Divided as floats, since whole numbers would give 0 for anything below full: 300 of 1200
    // fills 0.25. The lower bound of 1 avoids dividing by zero.
    gauge->hpBar->SetFill(static_cast<float>(member->nowHp) / static_cast<float>(std::max(member->maxHp, 1)));
    gauge->view.HpGage_UnHeal->SetFill(GetAbnormalChara(b, UNHEAL, *member, false) ? 1 : 0);
  }
}

// The bar is written only when HP differs from the value last shown, which is kept with the
// fighter's view, not with the gauge. HP below zero fills nothing: -50 of 400 gives 0.
void FieldGauges::FillHp(Gauge& gauge) {
  const Chara& chr = *gauge.chr;
  FighterView& fighter = state_.fighters.Of(chr);
  if (fighter.dspHp != chr.nowHp) {
    fighter.dspHp = chr.nowHp;
    gauge.hpBar->SetFill(static_cast<float>(std::max(chr.nowHp, 0)) / static_cast<float>(std::max(chr.maxHp, 1)));
  }
  gauge.view.HpGage_UnHeal->SetFill(GetAbnormalChara(state_.b(), UNHEAL, chr, false) ? 1 : 0);
}

void FieldGauges::FillMp(Gauge& gauge) {
  Battle& b = state_.b();
  Chara& chr = const_cast<Chara&>(*gauge.chr);
  const FieldGaugeView& view = gauge.view;
  const int maxMp = MaxMP(b, chr, false);
  if (view.kpDbl) {
    // Compares the single gauge with the whole. With `maxKp` 100 and a whole of 200 the double
    // part shows; its bar and glow appear from 101 MP on, not yet at exactly 100.
    view.kpDbl->SetActive(chr.maxKp < maxMp);
    view.Kpgage_Gage_MPdouble->SetActive(chr.maxKp < chr.nowKp);
    view.AEImage_MAX_MPdouble->GetNode().SetActive(chr.maxKp < chr.nowKp);
  }
  FighterView& fighter = state_.fighters.Of(chr);
  if (view.kpBar && chr.nowKp != fighter.dspKp) {
    const FieldMp mp = FieldMpOf(chr.nowKp, chr.maxKp, maxMp);
    fighter.dspKp = mp.dspKp;
    view.kpBar->SetFill(mp.fill);
    view.kpAE->GetNode().SetActive(mp.full);
  }
  // Any one of the three states puts the lock on the MP bar.
  const bool locked = GetAbnormalChara(b, SEAL, chr, false) || GetAbnormalChara(b, ICE, chr, false) ||
                      GetAbnormalChara(b, BURNED, chr, false);
  if (view.kpLock) view.kpLock->SetActive(locked);
  if (view.kpNoMP) view.kpNoMP->SetActive(GetAbnormalChara(b, MP_NOCOUNT, chr, false) != nullptr);
}

void FieldGauges::PlaceEnemies(const GuiFrame& frame) {
  Battle& b = state_.b();
  const bool command = frame.cameraType == CameraType::Command;
  bool partsShown = false;
  // A pass of its own, because a gauge placed early in the wave may depend on an enemy that comes
  // later: while the model of any enemy with `huge` of 2 or more is shown, those with `huge` 1
  // hide their gauges.
  for (const Enemy* enemy : b.emyWave) {
    const FighterView* fighter = state_.fighters.Find(const_cast<Enemy&>(*enemy).ModelOwner());
    if (enemy->huge >= 2 && ModelShown(fighter)) partsShown = true;
  }
  for (Enemy* enemy : b.emyWave) {
    Gauge* gauge = Find(*enemy);
    if (!gauge) continue;
    const FighterView* model = state_.fighters.Find(enemy->ModelOwner());
    const bool modelActive = ModelShown(model);
    if (frame.productionBusy || !(command || frame.battleCamera) || !modelActive || (enemy->huge == 1 && partsShown)) {
      gauge->hpGage->SetActive(false);
      HpGageStatOff(*enemy);
      continue;
    }
    const bool stat = HpGageStat(*enemy, frame.cameraType);
    const bool shown = command || stat || Contains(liveNumbers_, gauge);
    gauge->hpGage->SetActive(shown);
    if (!shown) continue;
    const bool huge = enemy->huge > 0;
    // A huge enemy takes a fixed height instead of its own. All enemies share the depth line
    // `enemyBasePos` for y.
    Place(*gauge, frame, huge ? kHugeGaugeHeight : enemy->height, enemyBasePos, huge);
    FillHp(*gauge);
    FillMp(*gauge);
    const FieldGaugeView& view = gauge->view;
    if (gauge->statIcon) gauge->statIcon->SetActive(command);
    if (view.tagMark) {
      // Marks the target itself; without a captain, once there is a target, it marks each enemy
      // that has no `body`. Training turns the mark off here, whereas in PlaceVersus it marks the
      // whole side.
      view.tagMark->GetNode().SetActive(b.pvpTraining == 0 &&
                                        (enemy == b.playerTarget || (b.playerTarget && b.noCaptain && !enemy->body)));
    }
    Node& escape = view.AEImage_EnemyEscape->GetNode();
    // Testing that the sign is still off lets its clip start once instead of restarting in each
    // frame.
    if (!enemy->body && enemy->escapeHp > 0 && enemy->nowHp < enemy->escapeHp && !escape.IsActive()) {
      escape.SetActive(true);
      view.AEImage_EnemyEscape->PlayAnimation(CguiAECtrl::AmimeType::START);
    }
    if (view.HpGage_Break) {
      // Reaching the limit is enough here, while the escape sign needs HP below it: with
      // `escapeHp` 100, HP 100 shows the break and HP 99 the escape sign as well. The HP bar and
      // the break part replace each other.
      const bool broken = enemy->nowHp <= enemy->escapeHp;
      view.HpGage_Break->SetActive(broken);
      gauge->hpBar->GetNode().SetActive(!broken);
    }
  }
}

void FieldGauges::PlaceVersus(const GuiFrame& frame) {
  Battle& b = state_.b();
  const bool command = frame.cameraType == CameraType::Command;
  for (Friends* member : b.versus) {
    Gauge* gauge = Find(*member);
    if (!gauge) continue;
    const FighterView* fighter = state_.fighters.Find(*member);
    const bool modelActive = ModelShown(fighter);
    if (frame.productionBusy || !(command || frame.battleCamera) || !modelActive) {
      gauge->hpGage->SetActive(false);
      HpGageStatOff(*member);
      continue;
    }
    const bool stat = HpGageStat(*member, frame.cameraType);
    const bool live = stat || Contains(liveNumbers_, gauge);
    // The command camera shows each member whose HP is above `escapeHp`, and others just while a
    // notice or number is live. Outside it, a live notice or number is needed.
    const bool shown = command ? (member->escapeHp < member->nowHp || live) : live;
    gauge->hpGage->SetActive(shown);
    if (!shown) continue;
    // Back to full size before placing, as an earlier frame under the command camera may have left
    // the gauge at 0.85.
    gauge->hpGage->SetLocalScale(Vec3(1));
    Place(*gauge, frame, member->height, std::nullopt, false);
    if (command) gauge->hpGage->SetLocalScale(Vec3(0.85F));
    FillHp(*gauge);
    FillMp(*gauge);
    if (gauge->statIcon) gauge->statIcon->SetActive(command);
    if (gauge->view.tagMark) {
      gauge->view.tagMark->GetNode().SetActive(member == b.playerTarget ||
                                               (b.playerTarget && (b.noCaptain || b.pvpTraining != 0)));
    }
  }
}

// ----- Notices.

void FieldGauges::ShowStat(const Chara& chr, const InfoBuff& info, bool good) {
  // Queues the notice without showing it. It begins when a refresh steps the lane with the gauge
  // on screen, and it is lost if the fighter has no gauge.
  Gauge* gauge = Made(chr);
  if (!gauge) return;
  (good ? gauge->good : gauge->bad).stat.push_back(info);
}

void FieldGauges::ShowLanes(Gauge& gauge, bool good, bool shown) {
  for (std::optional<NoticeLaneView>* lane :
       good ? std::initializer_list{&gauge.up, &gauge.cardUp} : std::initializer_list{&gauge.down, &gauge.cardDown})
    if (*lane && (*lane)->lane) (*lane)->lane->SetActive(shown);
}

void FieldGauges::FillNotice(Gauge& gauge, bool good, const InfoBuff& info) {
  // Called once as a notice begins. The same percentage goes into both the up and the down text,
  // and the look chooses which of the two is switched on.
  const NoticeLook look = NoticeOf(info, good);
  for (std::optional<NoticeLaneView>* lane :
       good ? std::initializer_list{&gauge.up, &gauge.cardUp} : std::initializer_list{&gauge.down, &gauge.cardDown}) {
    if (!*lane) continue;
    NoticeLaneView& view = **lane;
    view.notice.Txt_Status->SetText(look.text);
    view.notice.Txt_StatusStyle->SetGameObjectById(look.style);
    view.notice.Txt_Status->GetNode().SetActive(look.textShown);
    view.notice.Txt_Status_DmageUp->SetText(look.percent);
    view.notice.Txt_Status_DmageDown->SetText(look.percent);
    view.notice.Txt_Status_DmageUp->GetNode().SetActive(look.percentUp);
    view.notice.Txt_Status_DmageDown->GetNode().SetActive(look.percentDown);
    SetStatIcon(view.icon, look.icon, look.upDown, look.resist, look.number, look.giveup);
    view.notice.anim->ExPlayAnimation(look.state);
  }
}

void FieldGauges::StepLanes(Gauge& gauge, bool good, CameraType cameraType) {
  // StepLane advances the clock and the queue and says what happened; this method carries it out
  // on the gauge and the slot card. Whether the lane gives way was settled by GiveWay at the end
  // of an earlier refresh.
  NoticeLane& lane = good ? gauge.good : gauge.bad;
  const bool freezes = good && cameraType == CameraType::Tutorial4;
  const float dt = TimeManager::DeltaTime();
  switch (StepLane(lane, dt, freezes, good ? gauge.upGivesWay : gauge.downGivesWay)) {
    case LaneStep::Idle:
      // With `debugInfo` on, an idle lane shows figures instead of hiding: HP such as "300/1200"
      // in the improvement lane, and level, attack and defence such as "12:450:300" in the other.
      // The look is set once, when the lane is switched on; the text is renewed in each step.
      if (debugInfo) {
        const Chara& chr = *gauge.chr;
        const std::string text =
            good ? std::to_string(chr.nowHp) + "/" + std::to_string(chr.maxHp)
                 : std::to_string(chr.level) + ":" + std::to_string(chr.atkPwr) + ":" + std::to_string(chr.defPwr);
        for (std::optional<NoticeLaneView>* view : good ? std::initializer_list{&gauge.up, &gauge.cardUp}
                                                        : std::initializer_list{&gauge.down, &gauge.cardDown}) {
          if (!*view) continue;
          StatusNoticeView& notice = (*view)->notice;
          if (!(*view)->lane->IsActive()) {
            (*view)->lane->SetActive(true);
            notice.Txt_StatusStyle->SetGameObjectById("RECOVER");
            (*view)->icon.Icon->GetNode().SetActive(false);
            notice.anim->ExPlayAnimation(good ? ExCguiStatus::LOOP_SUB : ExCguiStatus::LOOP, 0.8F, 0);
            notice.Txt_Status_DmageUp->GetNode().SetActive(false);
            notice.Txt_Status_DmageDown->GetNode().SetActive(false);
          }
          notice.Txt_Status->SetText(text);
        }
      } else {
        ShowLanes(gauge, good, false);
      }
      break;
    case LaneStep::ShowHead:
      (good ? gauge.upBegan : gauge.downBegan) = true;
      ShowLanes(gauge, good, true);
      FillNotice(gauge, good, lane.stat.front());
      break;
    // Freezing applies to the improvement lane alone, so only the up lanes are paused and resumed.
    // The listener gets 0 when the notice stops and 1 when it goes on.
    case LaneStep::Freeze:
      if (gauge.up) gauge.up->notice.anim->ExPauseAnimation();
      if (gauge.cardUp) gauge.cardUp->notice.anim->ExPauseAnimation();
      onFreeze(*gauge.chr, 0);
      break;
    case LaneStep::Thaw:
      if (gauge.up) gauge.up->notice.anim->ExResumeAnimation();
      if (gauge.cardUp) gauge.cardUp->notice.anim->ExResumeAnimation();
      onFreeze(*gauge.chr, 1);
      break;
    case LaneStep::Hide:
      ShowLanes(gauge, good, false);
      break;
    // Wait, Run, Frozen and Drop leave the lanes as they are on screen.
    default:
      break;
  }
}

// Call it once per fighter and frame: each call moves both lanes on by the frame's time.
bool FieldGauges::HpGageStat(const Chara& chr, CameraType cameraType) {
  Gauge* gauge = Find(chr);
  if (!gauge) return false;
  StepLanes(*gauge, true, cameraType);
  StepLanes(*gauge, false, cameraType);
  // The answer is whether the gauge must stay on screen. A notice that is still waiting counts, so
  // a lane that gives way does not lose its gauge. Being read after the steps, a queue that has
  // just emptied no longer holds it.
  return !gauge->good.stat.empty() || !gauge->bad.stat.empty() || gauge->view.AEImage_EnemyReflect->IsActive() ||
         debugInfo;
}

// For a gauge that is hidden. It clears the lanes on the gauge and on the slot card together.
void FieldGauges::HpGageStatOff(const Chara& chr) {
  Gauge* gauge = Find(chr);
  if (!gauge) return;
  DropShownNotice(gauge->good);
  DropShownNotice(gauge->bad);
  ShowLanes(*gauge, true, false);
  ShowLanes(*gauge, false, false);
}

void FieldGauges::ShowImmune(const Chara& chr) {
  Gauge* gauge = Made(chr);
  if (!gauge) return;
  // While active, the marker also keeps the gauge on screen through HpGageStat. The end of its
  // clip switches it off, after testing the reference, as the gauge may have gone by then.
  const Ref<Node> marker = gauge->view.AEImage_EnemyReflect;
  marker->SetActive(true);
  marker->Require<CguiAECtrl>().PlayAnimation(CguiAECtrl::AmimeType::START, {this, [marker] {
                                                                               if (marker) marker->SetActive(false);
                                                                             }});
}

void FieldGauges::ShowReflected(const Action& act, int damage) {
  if (damage <= 0 && act.chara) ShowImmune(*act.chara);
}

// ----- Numbers.

std::string FieldGauges::GetDmgName(const Node& gage) {
  // The underscore keeps similar names apart: a number of gauge "E10" does not begin with "E1_".
  const std::string prefix = gage.Name() + "_";
  const auto found = damageNo_.find(prefix);
  // Looks at all numbers with this prefix, so a total or a share of HP still on screen keeps the
  // count running too.
  const bool anyShown = std::ranges::any_of(
      numbers_, [&prefix](const Number& number) { return number.node && number.node->Name().starts_with(prefix); });
  // With slot 3 used last and a number still there, the next is 4; after 5 it is 1 again; with no
  // number left it restarts at 1.
  const int slot = NextDmgSlot(found == damageNo_.end() ? std::nullopt : std::optional(found->second), anyShown);
  damageNo_[prefix] = slot;
  return DmgNameOf(gage.Name(), slot);
}

Node& FieldGauges::NewNumber(const Template& look, const Gauge& gauge, std::string name, bool total) {
  // One number to a place of a gauge: the one that still shows there gives way, so that none piles on another.
  std::erase_if(numbers_, [&](const Number& number) {
    // A total carries the same name as the hit in slot 1, so `total` must match as well, or the
    // two would remove each other.
    if (!number.node || number.chr != gauge.chr || number.total != total || number.node->Name() != name) return false;
    number.node->Destroy();
    return true;
  });
  Node& node = look.Instantiate(numDamageHolder_);
  node.SetName(name);
  node.SetActive(true);
  DamageNumberView view(node);
  view.anim->PlayAnimation(CguiAECtrl::AmimeType::START);
  // The place is read back from the last character, so a name must end in a single digit: "E1_3"
  // stands in place 3. The number gets its position in the next DispFieldGauges.
  numbers_.push_back({.node = node, .anim = view.anim, .chr = gauge.chr, .digit = name.back() - '0', .total = total});
  return node;
}

// Makes the number of a hit and, beside the last of several hits, a second one for their total.
// The look of both depends on the attribute factor, the label on the damage-up factor.
void FieldGauges::ShowDamage(const Chara& chr, const DamageNumber& number) {
  Gauge* gauge = Made(chr);
  if (!gauge) return;
  Battle& b = state_.b();
  const int dmg = std::min(number.dmg, kNumberCap);
  const int total = std::min(number.total, kNumberCap);
  const std::string text = dmg < 1 ? "MISS" : std::to_string(dmg);
  const std::string_view label = DamageUpLabelOf(number.dup);
  const float a = GetBuffAttr(b, number.atk, number.tag);
  const std::string_view kind = DamageNumberKindOf(number, a);
  const std::string name =
      number.per < 1 ? GetDmgName(*gauge->hpGage) : DmgNameOf(gauge->hpGage->Name(), number.per + kDamageDispPositions);
  Node& node = NewNumber(templates_->Number(kind), *gauge, name);
  const DamageNumberView view(node);
  if (view.NumAll) {
    // One character goes into each place: "372" fills the first three and switches the rest off,
    // and a miss spreads the letters of "MISS" in the same way.
    const std::vector<Ref<Node>> places = view.NumAll->Children();
    for (std::size_t i = 0; i < places.size(); ++i) {
      const bool used = i < text.size();
      places[i]->SetActive(used);
      if (used) places[i]->Require<CguiTextCtrl>().SetText(text.substr(i, 1));
    }
  } else if (number.per >= 1) {
    // Here the main text is the total, and the share itself goes into the smaller text below.
    view.Num->SetText(total < 1 ? "MISS" : std::to_string(total));
    view.Num->GetNode().Require<ui::Label>().SetFontSize(number.per == 1 ? 40 : 48);
    if (view.PerNum) view.PerNum->SetText("＋わりあい " + text);
  } else {
    view.Num->SetText(text);
  }
  const auto showLabel = [&label](const DamageNumberView& shown, bool on) {
    if (!shown.DamageUp_Info) return;
    // Exactly the child named like the label is switched on; with an empty label, or with `on`
    // false, the others go dark as well.
    for (const Ref<Node>& child : shown.DamageUp_Info->Children()) child->SetActive(on && child->Name() == label);
  };
  if (view.Chain) {
    view.Chain->GetNode().SetActive(number.chain);
    if (number.chain) view.Chain->PlayAnimation(CguiAECtrl::AmimeType::START);
  }
  // An ordinary hit leaves the label to its total when it has one, so it does not appear twice.
  showLabel(view, total < 1);
  if (number.per < 1 && total > 0) {
    const std::string_view totalKind = DamageTotalKindOf(number.brk, a);
    // Takes the name of slot 1 directly, without moving on the gauge's count of slots.
    Node& sum = NewNumber(templates_->Number(totalKind), *gauge, DmgNameOf(gauge->hpGage->Name(), 1), true);
    const DamageNumberView sumView(sum);
    sumView.Num->SetText(std::to_string(total));
    if (sumView.Chain) sumView.Chain->GetNode().SetActive(false);
    showLabel(sumView, true);
  }
  if (dmg > 0) {
    // Only the PvP gauges flash; a quest gauge has nothing to restart.
    if (gauge->dmgAE) gauge->dmgAE->SetPlayTime(0);
  } else {
    SoundManager::Play("prd_se_attack_miss");
  }
}

void FieldGauges::ShowHeal(const Chara& chr, int heal, bool withEffect) {
  Gauge* gauge = Made(chr);
  if (!gauge) return;
  // Written before the deck is considered, because the slot card needs the text even when no
  // number appears in the field.
  gauge->helHp = heal < 1 ? "MISS" : std::to_string(heal);
  if (heal < 1) SoundManager::Play("prd_se_attack_miss");
  (void)withEffect;  // The effect is the field's.
  // While the deck is shown the party's field gauges are hidden, so a number there would have no
  // visible gauge to stand at.
  if (chr.IsPlayerSide() && deck_.IsDeckShown()) return;
  // Heal numbers take their turn in the same five slots as damage, so the two do not land on one
  // place while both are on screen in sequence.
  Node& node = NewNumber(*templates_->heal, *gauge, GetDmgName(*gauge->hpGage));
  DamageNumberView(node).Num->SetText(gauge->helHp);
}

}  // namespace battle
