/*
 * Routes every long press through one handler that chooses between the skill balloon and the
 * status balloon. Setup hooks the cards, arts glows and waiting-skill marks, and Update hooks
 * gauges as fighters get them; the hooks pass OnClickArtsInfo the touched node when a press starts
 * and null when it ends. PressedOf turns the node into a slot number or a fighter, from which the
 * handler opens one balloon and closes the other. The miracle and waiting-skill panels share one
 * animator, so showing either hides the other.
 */
#include "battle/view/info/info_balloons.h"

#include "battle/view/deck/field_gauges.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/info/info_buffs.h"
#include "battle/view/info/info_rules.h"
#include "data/chara/chara_pack_data.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle {
namespace {

// Our deck's slots stand left to right; each balloon sits above its slot, kept on the screen.
constexpr float kMemberBalloonX[] = {-330, -220, 0, 220, 330};
constexpr float kMemberBalloonY = 90;
constexpr float kEnemyBalloonY = -78;
// An enemy in the middle of the field has its balloon on the right.
constexpr float kCentredEnemyX = 330;
// A tolerance around the field's middle: an enemy at 0.05 counts as centred, one at 0.2 does not.
constexpr float kCentred = 0.1f;
// The status balloon's rows, as its template lays them out.
constexpr float kStatusPadding = 12;
constexpr float kRowHeight = 76;
constexpr float kRowGap = 6;

// Returns the index plus one, which leaves 0 free for "not found". An empty reference is skipped
// but still takes up its number, so the numbers keep matching the deck's slots.
template <class List>
int SlotOf(const List& areas, const Node* tmp) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas.at(i) && areas.at(i).Get() == tmp) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Looks for the member's own number, not its position in the list. Null for a number that no
// member has, which the press handler takes as nothing to show.
Friends* MemberNumbered(const Battle& b, int number) {
  for (Friends* member : b.player) {
    if (member->number == number) return member;
  }
  return nullptr;
}

}  // namespace

// Slot 4 gives x 220 and opens with START; slot 3 gives x 0 and START_SUB. The range test comes
// before the lookup, so number 0 or 6 never indexes the table.
BalloonPlace MemberBalloonPlace(int number, float keepX) {
  const bool known = number >= 1 && number <= static_cast<int>(std::size(kMemberBalloonX));
  return {.x = known ? kMemberBalloonX[number - 1] : keepX, .y = kMemberBalloonY, .flag = number > 3};
}

// The anchor is moved by half the balloon's width, away from the gauge. With anchorX 100 and width
// 300, a touch in the right half gives -50, one in the left half 250. A centred enemy ignores both
// the anchor and the touch's side.
BalloonPlace EnemyBalloonPlace(float posX, float anchorX, float width, bool flag) {
  if (std::abs(posX) < kCentred) return {.x = kCentredEnemyX, .y = kEnemyBalloonY, .flag = false};
  return {.x = flag ? anchorX - width / 2 : anchorX + width / 2, .y = kEnemyBalloonY, .flag = flag};
}

InfoBalloonsView::InfoBalloonsView(Node& root) : View(root) { gathering_.Report(); }

InfoBalloons::InfoBalloons(BattleSceneState& state, BattleHud& hud, FieldGauges& gauges)
    : state_(state), hud_(hud), gauges_(gauges) {
  view_.emplace(*hud_.frontPanel());
}

InfoBalloons::~InfoBalloons() = default;

// Runs once: a second call would append another controller for each row to `rows_`, and ShowStatus
// takes its row count from that list.
void InfoBalloons::Setup() {
  DeckView& deck = hud_.deck();
  // The callback holds its own copy of the reference, since `area` is gone by the time a press
  // comes. Passing null on release is how the handler tells an end from a start.
  const auto attach = [this](const Ref<Node>& area) {
    if (!area) return;
    area->GetOrAdd<CguiTouchTrigger>().AddListener(nullptr, {this, [this, area] { OnClickArtsInfo(area.Get()); }},
                                                   {this, [this] { OnClickArtsInfo(nullptr); }});
  };
  for (CharaSlotView& slot : deck.Chara) {
    attach(slot.TouchCollision);
    attach(slot.StaySkill.root);
  }
  for (ArtsGlowView& glow : deck.EffArtsOk) attach(glow.TouchCollision);
  for (const Ref<Node>& row : view_->Grid) rows_.push_back(std::make_unique<InfoBuffRow>(*row));
  view_->ArtsInfo->GetNode().SetActive(false);
  view_->StatInfo->GetNode().SetActive(false);
}

// Runs each frame, so `attached_` is what keeps a gauge from being given a second pair of
// callbacks.
bool InfoBalloons::Update() {
  if (!state_.battle) return true;
  const Battle& b = state_.b();
  const auto attach = [this](const Chara& chr) {
    const Ref<Node> gauge = gauges_.TouchGageOf(chr);
    if (gauge && std::ranges::find(attached_, gauge) == attached_.end()) AttachGauge(*gauge);
  };
  for (const Enemy* enemy : b.emyWave) attach(*enemy);
  for (const Friends* opponent : b.versus) attach(*opponent);
  return true;
}

void InfoBalloons::AttachGauge(Node& touchGage) {
  // References that have become empty go first, so the list does not pile up the gauges of past
  // waves.
  std::erase_if(attached_, [](const Ref<Node>& node) { return !node; });
  attached_.emplace_back(touchGage);
  Ref<Node> area = touchGage;
  touchGage.GetOrAdd<CguiTouchTrigger>().AddListener(nullptr, {this, [this, area] { OnClickArtsInfo(area.Get()); }},
                                                     {this, [this] { OnClickArtsInfo(nullptr); }});
}

void InfoBalloons::OnEnableScene() {
  if (!state_.battle || !state_.resultArgs) return;
  const DeckInfo& deck = state_.resultArgs->deck;
  for (Friends* member : state_.b().player) {
    // A number below 1 wraps to a huge unsigned value, so the single test against the deck's size
    // rejects it too.
    const std::size_t slot = static_cast<std::size_t>(member->number - 1);
    if (slot >= deck.deckData.size() || !deck.deckData.at(slot)->dynamicData) continue;
    state_.fighters.Of(*member).iconNameInf = deck.deckData.at(slot)->dynamicData->IconName();
  }
}

// Until `statusOf` is set the page is empty, and an empty page opens no status balloon.
StatusPage InfoBalloons::PageOf(const Chara& chr) const { return statusOf ? statusOf(chr) : StatusPage{}; }

InfoBalloons::Pressed InfoBalloons::PressedOf(Node* tmp) const {
  Pressed pressed;
  DeckView& deck = hud_.deck();
  Battle& b = state_.b();
  // When this fails the result stays blank, which the handler treats like a release: whatever is
  // open closes.
  if (tmp && b.tutorialStep == TutorialStep::NONE && b.playerSkillExec <= 0) {
    std::vector<Ref<Node>> cards;
    std::vector<Ref<Node>> arts;
    std::vector<Ref<Node>> waits;
    for (CharaSlotView& slot : deck.Chara) {
      cards.push_back(slot.TouchCollision);
      waits.push_back(slot.StaySkill.root);
    }
    for (ArtsGlowView& glow : deck.EffArtsOk) arts.push_back(glow.TouchCollision);
    pressed.card = SlotOf(cards, tmp);
    // A card and the arts glow of the same place give the same number, so holding the third glow
    // acts on member 3 just as the third card does.
    if (pressed.card == 0) pressed.card = SlotOf(arts, tmp);
    pressed.wait = SlotOf(waits, tmp);
    for (Enemy* enemy : b.emyWave) {
      // `tmp` is not null here, so a fighter without a gauge cannot match by accident.
      if (gauges_.TouchGageOf(*enemy).Get() == tmp) {
        pressed.gauge = enemy;
        break;
      }
    }
    if (!pressed.gauge) {
      for (Friends* opponent : b.versus) {
        if (gauges_.TouchGageOf(*opponent).Get() == tmp) {
          pressed.gauge = opponent;
          break;
        }
      }
    }
  }
  return pressed;
}

void InfoBalloons::OnClickArtsInfo(Node* tmp) {
  // A press may come while the scene is entered, before there is a battle.
  if (!state_.battle) return;
  DeckView& deck = hud_.deck();
  InfoBalloonsView& v = *view_;
  Battle& b = state_.b();
  Vec2 touch{};
  if (tmp) {
    if (const auto* trigger = tmp->Peek<CguiTouchTrigger>()) touch = trigger->CurrentPosition;
  }
  const Pressed pressed = PressedOf(tmp);
  int a = pressed.card;
  int w = pressed.wait;
  Chara* chr = pressed.gauge;

  bool showWait = true;
  Vec2 anchor{};
  bool flag = false;
  StatusPage page;
  if (a > 0) {
    Friends* m = MemberNumbered(b, a);
    if (m) page = PageOf(*m);
    // The order matters: OnStatusRow dereferences the icon row, so that must be tested first. A
    // member without effects falls through to its miracle, wherever the finger rests.
    if (m && page.stat && !page.stat->empty() && page.statIcon &&
        OnStatusRow(page, deck.Chara.at(static_cast<std::size_t>(a - 1)).TouchCollision, touch)) {
      // From here the press counts as a status press: with both numbers cleared, the block below
      // closes an open skill balloon.
      a = w = 0;
      chr = m;
    } else if (m) {
      ShowMiracle(*m);
      // Without this the block below would find no waiting skill and play END on the balloon just
      // opened.
      showWait = false;
    }
  } else if (chr) {
    a = w = 0;
    page = PageOf(*chr);
    const Ref<Node> gauge = gauges_.TouchGageOf(*chr);
    // A gauge press needs a visible row with entries; otherwise `chr` is cleared and the status
    // balloon closes.
    if (page.statIcon && page.statIcon->IsActiveInHierarchy() && page.stat && !page.stat->empty() && gauge) {
      flag = touch.x >= static_cast<float>(platform::Screen::Current().Width()) / 2;
      const Rect area = ui::ScreenRect(*gauge);
      // The upper corner on the side facing the screen's middle: the gauge's left edge for a touch
      // in the right half, else its right edge.
      anchor = flag ? Vec2(area.x, area.y + area.height) : Vec2(area.x + area.width, area.y + area.height);
    } else {
      chr = nullptr;
    }
  }

  if (showWait) {
    if (Friends* f = MemberNumbered(b, w)) {
      ShowWaitSkill(*f);
    } else if (v.ArtsInfo->GetNode().IsActive()) {
      v.ArtsInfo->ExPlayAnimation("END");
    }
  }
  // `chr` is still set only where `page.stat` was found to be non-empty, which ShowStatus relies
  // on when it dereferences it.
  if (chr) {
    ShowStatus(*chr, page, anchor, flag);
  } else {
    CloseStatus();
  }
}

// Compares heights only, as the press is already known to belong to this slot. With icons from 100
// to 120 and a card whose bottom is at 40, a touch at 90 is on the row and one at 125 is not.
bool InfoBalloons::OnStatusRow(const StatusPage& page, const Ref<Node>& card, Vec2 touch) const {
  if (!card) return false;
  const Rect row = ui::ScreenRect(*page.statIcon);
  const Rect area = ui::ScreenRect(*card);
  // Screen points count up from the bottom: the row's strip lies below its icons' top and above the card's bottom.
  return touch.y < row.y + row.height && touch.y > area.y;
}

void InfoBalloons::ShowMiracle(const Friends& m) {
  InfoBalloonsView& v = *view_;
  InfoBalloonsView::SkillPanel& panel = v.Info_PelkanoMiracle;
  v.ArtsInfo->GetNode().SetActive(true);
  v.ArtsInfo->ExPlayAnimation("START");
  panel.root->SetActive(true);
  v.Info_StaySkill.root->SetActive(false);
  panel.Txt_Name->SetText(m.arts ? m.arts->actionName : "-");
  const std::string text = m.arts ? m.arts->MakeSkillText(m.artsLevel) : "※無法獲得奇蹟點數";
  panel.Txt_Info->SetText(text);
  if (panel.Num_Lv) panel.Num_Lv->ReplaceTextByDefault("Param01", m.arts ? std::to_string(m.artsLevel) : "-");
  RectTransform& rect = panel.root->GetRect();
  // Only the height follows the text; the width stays as laid out.
  rect.SetSizeDelta({rect.SizeDelta().x, MiracleBalloonHeight(text)});
  const int mark = SynergyMarkOf(m);
  if (panel.Icon_OrderCard) {
    panel.Icon_OrderCard->GetNode().SetActive(mark != 0);
    if (mark != 0) panel.Icon_OrderCard->Replace(mark);
  }
  // The name comes from OnEnableScene; without one the texture is left alone.
  if (const FighterView* view = state_.fighters.Find(m); view && !view->iconNameInf.empty()) {
    panel.Texture_Chara->SetRawImage(view->iconNameInf);
  }
}

void InfoBalloons::ShowWaitSkill(const Friends& f) {
  InfoBalloonsView& v = *view_;
  InfoBalloonsView::SkillPanel& panel = v.Info_StaySkill;
  v.ArtsInfo->GetNode().SetActive(true);
  v.ArtsInfo->ExPlayAnimation("START");
  v.Info_PelkanoMiracle.root->SetActive(false);
  panel.root->SetActive(true);
  panel.Txt_Name->SetText(f.waitAction ? f.waitAction->skillName : "");
  panel.Txt_Info->SetText(f.waitAction ? f.waitAction->skillEffect : "");
  if (const FighterView* view = state_.fighters.Find(f); view && !view->iconNameInf.empty()) {
    panel.Texture_Chara->SetRawImage(view->iconNameInf);
  }
}

void InfoBalloons::ShowStatus(Chara& chr, const StatusPage& page, Vec2 anchor, bool flag) {
  InfoBalloonsView& v = *view_;
  Node& balloon = v.StatInfo->GetNode();
  RectTransform& rect = balloon.GetRect();
  const float width = rect.SizeDelta().x;
  BalloonPlace place;
  if (chr.IsPlayerSide()) {
    place = MemberBalloonPlace(chr.number, rect.AnchoredPosition().x);
  } else {
    const Node* parent = balloon.RawParent();
    // If the point cannot be converted, the anchor falls back to x 0.
    const std::optional<Vec2> local = parent ? ui::ScreenToLocal(*parent, anchor) : std::nullopt;
    place = EnemyBalloonPlace(chr.pos.x, local.value_or(Vec2(0)).x, width, flag);
  }
  rect.SetAnchoredPosition({place.x, place.y});
  balloon.SetActive(true);
  v.StatInfo->ExPlayAnimation(place.flag ? "START" : "START_SUB");
  // Must precede the rows, whose looks take the group names from it.
  resist = ResistSummary(state_.b(), chr);

  const std::vector<InfoBuff>& stat = *page.stat;
  // Counts the rows for the balloon's height: three rows give 24 + 3 * 82 - 6 = 264, the last gap
  // being taken off.
  int shownRows = 0;
  const int slots = page.statIcon ? page.statIcon->ChildCount() : 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The balloon shows the same page as the icon row: with `statIdx` 8, its third row shows entry
    // 10. Rows beyond the icon slots or the list's end are hidden.
    const std::size_t index = static_cast<std::size_t>(page.statIdx) + i;
    InfoBuffRow& row = *rows_.at(i);
    const bool shown = static_cast<int>(i) < slots && index < stat.size();
    row.GetNode().SetActive(shown);
    if (!shown) continue;
    const InfoBuff& entry = stat.at(index);
    row.Show(InfoBuffLook(entry, resist, GroupRankOf(stat, index)));
    ++shownRows;
  }
  // The balloon holds the rows that it shows.
  rect.SetSizeDelta({width, kStatusPadding * 2 + static_cast<float>(shownRows) * (kRowHeight + kRowGap) - kRowGap});
}

void InfoBalloons::CloseStatus() {
  InfoBalloonsView& v = *view_;
  if (!v.StatInfo->GetNode().IsActive()) return;
  // The closing animation pairs with the opening one, so that a balloon opened with START ends
  // with END.
  v.StatInfo->ExPlayAnimation(v.StatInfo->ExIsCurrent("START") ? "END" : "END_SUB");
}

}  // namespace battle
