/*
 * Works out what the battle screen shows, from plain facts passed in by the caller: deck state and
 * slot places, card and MP figures, damage numbers, buff notices and pop-ups. Most functions turn
 * their arguments into a value or a small look struct; StepLane, DropShownNotice and
 * DropUnshowable instead change the lane or queue they are given. A notice passes through two
 * separate questions: NoticeOf settles its words, icon and style, while LaneTurns settles from the
 * rectangles which lanes may show, and StepLane runs the clock of one lane. ChoosePopUp likewise
 * only picks an index, so taking the entry off the queue is left to its caller.
 */
#include "battle/view/deck/deck_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "battle/rules/buffs/recovery.h"
#include "battle/rules/info/vocabulary.h"
#include "engine/base/collections.h"

namespace battle {

namespace {

// The canvas that the deck's places are designed on.
constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;

}  // namespace

// outPoint counts only while the back part is shown and still playing; once playing stops the deck
// is Open whatever outPoint holds.
DeckState DeckStateOf(bool backShown, bool autoPlay, float outPoint) {
  if (!backShown) return DeckState::Closed;
  if (!autoPlay) return DeckState::Open;
  return outPoint > kDeckClosingAbove ? DeckState::Closing : DeckState::Opening;
}

// The slots follow each other by 0.07: slot 0 enters at 0.29, slot 1 at 0.36, slot 3 at 0.50.
float SlotEntryTime(int slot) { return 0.29F + 0.07F * static_cast<float>(slot); }

// With the opening no longer playing, every slot counts as in, so playTime is not consulted and no
// slot can be left out.
bool SlotComesIn(int slot, bool autoPlay, float playTime) { return !autoPlay || playTime > SlotEntryTime(slot); }

// parentPos is the picture's centre, with x measured from the middle of the canvas and y from its
// lower edge; the result is in fractions of the canvas. A 128 by 72 picture at (0, 360) gives x =
// (640 - 64) / 1280 = 0.45, y = (360 - 36) / 720 = 0.45, and 0.1 for both sizes.
Rect SlotCameraRect(Vec2 parentPos, Vec2 pictureSize) {
  return {(parentPos.x + kCanvasWidth / 2 - pictureSize.x / 2) / kCanvasWidth,
          (parentPos.y - pictureSize.y / 2) / kCanvasHeight, pictureSize.x / kCanvasWidth,
          pictureSize.y / kCanvasHeight};
}

// The camera sees the player's layer and the one after it: layer 8 gives 256 | 512 = 768. Both
// layers have to fit the bits of an int.
int SlotCameraMask(int playerLayer) { return (1 << playerLayer) | (1 << (playerLayer + 1)); }

int CardKindOf(CharaDef::OrderCardType type) {
  switch (type) {
    case CharaDef::OrderCardType::ACTION:
      return 1;
    case CharaDef::OrderCardType::TRY:
      return 2;
    default:
      return 0;
  }
}

int CardConditionOf(int param) {
  // Widened to 64 bits before multiplying, so a large param does not overflow an int. The limits
  // are inclusive: a product equal to entry 1 still gives 0, one equal to entry 2 gives 1.
  const std::int64_t power = std::int64_t{param} * wildPowerParam[0];
  for (int c = 0; c < 2; ++c)
    if (power <= wildPowerParam.at(static_cast<std::size_t>(c) + 1)) return c;
  return 2;
}

// Fallen outranks the other two, so giveUp and down are never both set. Stun outranks sleep for
// the name, and downName reads SLEEP even for a healthy member, so it means something only when
// down is set.
SlotCover SlotCoverOf(bool fallen, bool stunned, bool asleep) {
  return {.cover = fallen || stunned || asleep,
          .giveUp = fallen,
          .down = !fallen && (stunned || asleep),
          .downName = stunned ? BuffType::STUN : BuffType::SLEEP};
}

AttributeMark AttributeMarkOf(float factor) {
  if (factor > 1) return {.status = ExCguiStatus::LOOP, .paused = false, .sprite = 1, .alpha = 1};
  if (factor < 1) return {.status = ExCguiStatus::LOOP_SUB, .paused = false, .sprite = 2, .alpha = 1};
  // A factor of exactly 1 has no mark: alpha 0 hides it, and the sprite and status are mere
  // fillers.
  return {.status = ExCguiStatus::LOOP, .paused = true, .sprite = 2, .alpha = 0};
}

// Each arts command already queued costs one full maxKp: 150 with a maxKp of 100 and one command
// leaves 50. The result may be negative, which SlotMpOf clamps for display. Infinite MP, or a
// member without arts, never reads below maxKp.
int QueuedKp(int nowKp, int maxKp, int artsCommands, bool infiniteKp, bool hasArts) {
  const int kp = nowKp - maxKp * artsCommands;
  return infiniteKp || !hasArts ? std::max(kp, maxKp) : kp;
}

// maxKp is one filling of the gauge and must be above zero, as it divides; maxMp is the limit that
// may allow a second filling. With kp 150, maxKp 100 and maxMp 200, the number shows 150 while the
// gauge starts over at 50, so fill is 0.5 and doubled is set. At exactly 100 the first filling is
// still shown, full.
SlotMp SlotMpOf(int kp, int maxKp, int maxMp) {
  SlotMp mp{.dspKp = std::max(kp, 0)};
  mp.doubleShown = maxKp < maxMp;
  mp.doubleGaugeShown = maxKp < kp;
  int value = std::max(kp, 0);
  if (maxKp < maxMp && maxKp < kp) {
    value -= maxKp;
    mp.doubled = true;
  }
  // The clamp matters when kp exceeds what the gauge can show, as with kp 150 where maxKp and
  // maxMp are both 100: nothing is subtracted and 1.5 becomes 1.
  mp.fill = Clamp01(static_cast<float>(value) / static_cast<float>(maxKp));
  mp.lineShown = mp.dspKp < maxMp;
  return mp;
}

// Slides the row over 0.1 of age from its centred layout for n - 1 cards to the one for n. With n
// = 3 and width 100, the cards go from -50, 50, 150 to -100, 0, 100, so the two older cards start
// where they stood and the new one joins at the right end.
float SelectedCardX(int i, int n, float width, float age) {
  const float t = Clamp01(age * 10);
  const float from = -width / 2 * static_cast<float>(n - 2) - width;
  const float to = -width / 2 * static_cast<float>(n - 1) - width;
  return from + (to - from) * t + width * static_cast<float>(i + 1);
}

// Only the newest card fades in, over 0.2 of age, twice as long as the slide in SelectedCardX.
float SelectedCardAlpha(int i, int n, float age) { return i + 1 < n ? 1 : Clamp01(age * 5); }

bool ShowsCancel(int i, int n, const CancelFacts& facts) {
  // Only the last card can be cancelled, and only while the row still has room: a full row offers
  // no cancel.
  return i + 1 == n && n < facts.addCount + numberAction && facts.autoOrder <= 0 && !facts.noCaptain &&
         facts.pvpTraining == 0;
}

std::string DmgNameOf(std::string_view gaugeName, int slot) {
  return std::string(gaugeName) + "_" + std::to_string(slot);
}

std::string GaugeNameOfNumber(std::string_view numberName) {
  // Undoes DmgNameOf by cutting the underscore and one digit, so slot numbers must stay below 10.
  // The size test keeps the subtraction from wrapping around on a name shorter than two
  // characters.
  return std::string(numberName.substr(0, numberName.size() < 2 ? 0 : numberName.size() - 2));
}

int NextDmgSlot(std::optional<int> last, bool anyShown) {
  // Numbering restarts at 1 as soon as no number is showing, so the places further out are used
  // only while hits overlap in time.
  if (!last || !anyShown) return 1;
  return *last + 1 > kDamageDispPositions ? 1 : *last + 1;
}

std::string_view DamageUpLabelOf(float dup) {
  // Tested from the largest threshold down, each inclusive, so the first one reached decides the
  // label.
  return dup >= kDamageUpLarge    ? "Info_DamageUp_L"
         : dup >= kDamageUpMiddle ? "Info_DamageUp_M"
         : dup >= kDamageUpSmall  ? "Info_DamageUp_S"
                                  : "";
}

namespace {

std::string_view ByAttrFactor(float factor, std::string_view plus, std::string_view minus, std::string_view normal) {
  return factor > 1 ? plus : factor < 1 ? minus : normal;
}

}  // namespace

std::string_view DamageNumberKindOf(const DamageNumber& number, float attrFactor) {
  // Arts come first and ignore per; within them a break hides the attribute factor. Without arts
  // the order is break, then per, then attribute.
  if (number.arts) return number.brk ? "Arts_Break" : ByAttrFactor(attrFactor, "Arts_Plus", "Arts_Minus", "Arts");
  if (number.brk) return "Break";
  if (number.per >= 1) return "Per";
  return ByAttrFactor(attrFactor, "Plus", "Minus", "Normal");
}

std::string_view DamageTotalKindOf(bool brk, float attrFactor) {
  return brk ? "Tortal_Break" : ByAttrFactor(attrFactor, "Tortal_Plus", "Tortal_Minus", "Tortal_Normal");
}

// Place 1 has no case of its own and sits at the centre through the default. Places 2 to 5 are the
// corners of a 100 by 40 box around it, and 6 and 7 lie on the centre line.
Vec3 DamageOffsetOf(int digit) {
  switch (digit) {
    case 2:
      return {50, 20, 0};
    case 3:
      return {-50, 20, 0};
    case 4:
      return {50, -20, 0};
    case 5:
      return {-50, -20, 0};
    case 6:
      return {0, -45, 0};
    case 7:
      return {0, -195, 0};
    default:
      return {0, 0, 0};
  }
}

bool HitNumbersTouch(Vec2 size) {
  for (int a = 1; a <= kDamageDispPositions; ++a) {
    for (int b = a + 1; b <= kDamageDispPositions; ++b) {
      // Boxes of equal size overlap when their centres are closer than the size on both axes;
      // edges that just meet do not count. Places 2 and 4 are 0 by 40 apart, so a height of 40
      // clears that pair and 41 does not.
      const Vec3 apart = glm::abs(DamageOffsetOf(a) - DamageOffsetOf(b));
      if (apart.x < size.x && apart.y < size.y) return true;
    }
  }
  return false;
}

float GaugeY(float y, bool commandCamera, bool huge) {
  // The cap comes before the floor: 300 becomes 240, and for a huge enemy in the command camera
  // 100 becomes 180.
  y = std::min(y, 240.0F);
  return commandCamera && huge ? std::max(y, 180.0F) : y;
}

// Restarts the gauge as SlotMpOf does. With maxKp 100 and maxMp 200, full is true at 100, false at
// 101, where the gauge shows 1, and true again at 200.
FieldMp FieldMpOf(int nowKp, int maxKp, int maxMp) {
  FieldMp mp{.dspKp = std::max(nowKp, 0)};
  int value = mp.dspKp;
  if (maxKp < nowKp && maxKp < maxMp) value -= maxKp;
  mp.fill = Clamp01(static_cast<float>(value) / static_cast<float>(maxKp));
  mp.full = value >= maxKp;
  return mp;
}

// ----- Notices.

namespace {

using enum CharaDef::ActionBuffType;

// How a kind of buff is shown in a notice.
struct NoticeKind {
  std::vector<BuffType> types;
  // NoticeOf replaces this for HATE, and turns "BUFF" into "DEBUFF" in the impairment lane.
  std::string_view style;
  // The words after the name in the improvement and the impairment lane.
  std::string_view up;
  std::string_view down;
  // The icon takes the lane's direction.
  bool directed = false;
};

// Built once, on the first call; NoticeOf keeps pointers into the list, so it must not change
// afterwards. List a type in one row only, since a later row would win. The rows for damage taken
// swap their words, because less damage is the improvement.
const std::vector<NoticeKind>& NoticeKinds() {
  static const std::vector<NoticeKind> kinds{
      {{POISON, BLEED}, "POISON"},
      {{STUN}, "STUN"},
      {{SLEEP}, "SLEEP"},
      {{SEAL, UNHEAL, MP_NOCOUNT, PARALYSIS, SILENCE, INAUDIBLE, BURNED, ICE, FOCUS}, "SEAL"},
      {{HEAL, TURN_HEAL, ABSORB}, "TURN_HEAL"},
      {{MP, TURN_MP}, "TURN_KP", "增加", "減少", true},
      {{HATE}, "HATE_UP", "", "", true},
      {{ADD_DAMAGE, AVOID, BEAT_DAMAGE, ACTION_DAMAGE, TRY_DAMAGE, HIT_RATE, HEAL_AMOUNT, MP_AMOUNT, SP_ADD_DAMAGE,
        SP_HIT_RATE, SP_AVOID, RESIST},
       "BUFF",
       "提升",
       "下降",
       true},
      {{RCV_DAMAGE, SP_RCV_DAMAGE, RCV_ALLDAMAGE}, "BUFF", "減輕", "增加", true},
      {{HATE_HALF, REFLECT, PLASM_DURATION, ANTI_REFLECT, BUFF_INVALID, IMPATIENCE}, "BUFF"},
      {{RECOVER, RESURRECT}, "RECOVER", "", "", true},
  };
  return kinds;
}

// The qualifier of the SP_ kinds: the attribute, else the state of health, else the kind of enemy.
std::string QualifierOf(const InfoBuff& inf) {
  if (inf.atr != CharaDef::AttributeMask{}) return CharaDef::GetAttributeName(CharaDef::AttributeMask2Type(inf.atr));
  if (inf.hel != CharaDef::HealthMask{}) return GetHealthName(inf.hel);
  if (inf.emy != CharaDef::EnemyMask{}) return CharaDef::GetEnemyName(inf.emy);
  return {};
}

// What a RECOVER notice lists: each row that it took, with the word of its class.
std::string RecoveredOf(const InfoBuff& inf) {
  std::string joined;
  for (const Recover& row : recoverList()) {
    if ((row.msk & inf.msk) == 0) continue;
    std::string piece(row.nam);
    switch (row.prm) {
      case Recover::kFactor:
      case Recover::kChance:
        piece += inf.updw > 0 ? "提升" : "下降";
        break;
      case Recover::kFactorTaken:
        // Reversed against the other classes: a positive updw here means that less damage is
        // taken.
        piece += inf.updw > 0 ? "減輕" : "增加";
        break;
      case Recover::kAmount:
        piece += inf.updw > 0 ? "增加" : "減少";
        break;
      case Recover::kHate:
        // A row with a name of its own gets no added word. For a nameless one the sign comes from
        // turn, not updw.
        if (row.nam.empty()) piece += inf.turn > 0 ? "威嚇" : "隱匿";
        break;
      default:
        break;
    }
    if (!joined.empty()) joined += "、";
    joined += piece;
  }
  return joined;
}

}  // namespace

// Takes the defaults from the type's row, lets the switch override them, and only then joins the
// texts, so any change to name, icon or style belongs before the joining. ADD_DAMAGE with good
// false ends as style "DEBUFF", upDown 0 and its name followed by "下降".
NoticeLook NoticeOf(const InfoBuff& inf, bool good) {
  const NoticeKind* kind = nullptr;
  for (const NoticeKind& k : NoticeKinds())
    if (Contains(k.types, inf.typ)) kind = &k;
  static const NoticeKind kOther{{}, "BUFF", "", "", true};
  if (!kind) kind = &kOther;

  NoticeLook look;
  std::string name = GetBuffName(inf.typ);
  look.icon = GetBuffIcon(inf.typ, inf.atr, inf.hel);
  look.style = kind->style;
  const std::string_view word = good ? kind->up : kind->down;
  // -1 stands for no direction, 1 for up and 0 for down; StatIconOf reads a negative ud in the
  // same way.
  look.upDown = kind->directed ? (good ? 1 : 0) : -1;
  switch (inf.typ) {
    case ICE:
    case FOCUS:
      look.number = inf.turn;
      break;
    case REFLECT:
      look.number = inf.updw;
      break;
    case HATE:
      name = good ? "威嚇" : "隱匿";
      look.style = good ? "HATE_UP" : "HATE_DOWN";
      break;
    case SP_ADD_DAMAGE:
    case SP_HIT_RATE:
    case SP_AVOID:
    case SP_RCV_DAMAGE:
      name = QualifierOf(inf) + name;
      break;
    case RCV_ALLDAMAGE:
      name = "來自全體攻擊的所受傷害";
      break;
    case HATE_HALF:
      name = "威嚇、隱匿效果半減";
      break;
    case RESIST: {
      look.resist = true;
      for (const Recover& row : recoverList()) {
        // The first matching row gives both the prefix and the icon, and the break keeps later
        // matches from adding more; RecoveredOf, by contrast, lists every match.
        if (row.prm >= 1 && (row.msk & inf.msk) != 0) {
          name = std::string(row.nam) + name;
          look.icon = row.icn;
          break;
        }
      }
      break;
    }
    case RECOVER:
      name = RecoveredOf(inf) + name;
      break;
    default:
      break;
  }
  // Must follow the switch, so that only what is still "BUFF" changes and "HATE_DOWN" or "POISON"
  // stay.
  if (!good && look.style == "BUFF") look.style = "DEBUFF";

  look.text = name + std::string(word);
  look.textShown = inf.arts == 0;
  // Filled even when arts is 0; textShown, percentUp and percentDown let exactly one form show.
  // The sign is dropped because the word tells the direction: arts of -20 reads 20%.
  look.percent = name + "<size=28>" + std::to_string(std::abs(inf.arts)) + "%</size>" + std::string(word);
  look.percentUp = good && inf.arts != 0;
  look.percentDown = !good && inf.arts != 0;
  look.giveup = inf.giveup;
  look.state = good ? ExCguiStatus::LOOP : ExCguiStatus::LOOP_SUB;
  return look;
}

// tim holds the lane's whole state: below 0 the head is not shown yet, 1 down to 0 it is running,
// 20 it is frozen. Each call makes one step, so after Hide the next notice appears on a later call
// at the earliest.
LaneStep StepLane(NoticeLane& lane, float dt, bool freezes, bool givesWay) {
  if (lane.stat.empty()) {
    lane.tim = -1;
    return LaneStep::Idle;
  }
  if (lane.tim < 0) {
    // givesWay holds back only a head that is not shown yet; a running notice is not stopped here.
    if (givesWay) return LaneStep::Wait;
    lane.tim = 1;
    return LaneStep::ShowHead;
  }
  // A frozen lane stops at its halfway point, and Thaw later gives it the second half, 0.5, to
  // run. A freeze that begins with less than that left, say 0.3, still parks at 20, and the notice
  // is not erased.
  if (freezes) {
    if (lane.tim >= 10) return LaneStep::Frozen;
    lane.tim -= dt;
    if (lane.tim > 0.5F) return LaneStep::Run;
    lane.tim = 20;
    return LaneStep::Freeze;
  }
  if (lane.tim > 10) {
    lane.tim = 0.5F;
    return LaneStep::Thaw;
  }
  lane.tim -= dt;
  if (lane.tim > 0) return LaneStep::Run;
  // Only a notice whose time has run out leaves the list here; the negative tim makes the next one
  // start as new.
  lane.stat.erase(lane.stat.begin());
  lane.tim = -1;
  return LaneStep::Hide;
}

bool LaneGivesWay(const Rect& lane, std::span<const Rect> otherBars) {
  return std::ranges::any_of(otherBars, [&lane](const Rect& bar) { return lane.Overlaps(bar); });
}

// Lanes are granted space one by one, and a lane that would cover one already granted is refused.
// If two shown lanes overlap, the lower is Clear and the other Withdraws; had the other only been
// waiting, it would get GivesWay. Idle lanes claim no space but still get an answer.
std::vector<LaneTurn> LaneTurns(std::span<const LaneStand> lanes) {
  std::vector<bool> kept(lanes.size());
  // Gauges that stand in a column move together, their lanes edge to edge: a pixel's rounding is no overlap.
  const auto lieOver = [](const Rect& a, const Rect& b) {
    const Vec2 from = glm::max(Vec2(a.x, a.y), Vec2(b.x, b.y));
    const Vec2 to = glm::min(a.Max(), b.Max());
    // The overlap must exceed the slack on both axes; lanes that are apart give a negative width
    // or height and fail too.
    return to.x - from.x > kLaneSlack && to.y - from.y > kLaneSlack;
  };
  const auto coversAKeptOne = [&](std::size_t lane) {
    for (std::size_t other = 0; other < lanes.size(); ++other) {
      if (other != lane && kept[other] && lieOver(lanes[lane].rect, lanes[other].rect)) return true;
    }
    return false;
  };
  // The lowest first: the lanes of the fighters nearest the camera, drawn in front.
  std::vector<std::size_t> order(lanes.size());
  std::iota(order.begin(), order.end(), 0);
  // The index breaks ties between equal heights, so that two lanes level with each other do not
  // swap turns from frame to frame.
  std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(lanes[i].rect.y, i); });
  for (const std::size_t i : order) {
    const LaneStand& lane = lanes[i];
    if (!lane.shown && !lane.waiting) continue;
    // No notice stays on a bar or under the HUD's banner, one shown since an earlier frame neither: a gauge's move that
    // brings a bar under it, or a banner that comes over it, sends it back to wait, to show whole once that has gone.
    kept[i] = !lane.onBar && !lane.underPopUp && !coversAKeptOne(i);
  }
  std::vector<LaneTurn> turns(lanes.size(), LaneTurn::Clear);
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    // Tested first, because a shown lane that lost its place would otherwise match the next branch
    // and be told merely to give way.
    if (lanes[i].shown && !kept[i]) {
      turns[i] = LaneTurn::Withdraws;
    } else if (lanes[i].onBar || lanes[i].underPopUp || coversAKeptOne(i)) {
      turns[i] = LaneTurn::GivesWay;
    }
  }
  return turns;
}

void DropShownNotice(NoticeLane& lane) {
  // Only a head that has been shown is dropped; one still waiting stays in the list and keeps its
  // turn.
  if (!lane.stat.empty() && lane.tim >= 0) lane.stat.erase(lane.stat.begin());
  lane.tim = -1;
}

StatIconLook StatIconOf(int icn, int ud, bool rst, int num, bool giv) {
  StatIconLook look;
  if (ud >= 0) {
    look.upDownSprite = ud;
    // A giv icon shows "G" in place of the count and no arrow, even when ud names a direction.
    look.upDownShown = icn >= 0 && !giv;
  }
  look.iconShown = icn >= 0;
  look.resistShown = rst;
  look.countShown = giv || num > 0;
  look.count = giv ? "G" : std::to_string(num);
  return look;
}

// ----- Pop-ups.

bool IsSilentAbility(const CharaBuffParamAbility& ability) {
  if (IsOneOf(ability.buffType, {POISON, STUN, MP, HEAL, SLEEP, SEAL, RECOVER, RESURRECT, ICE, BLEED, UNHEAL,
                                 MP_NOCOUNT, BUFF_INVALID, PARALYSIS, SILENCE, INAUDIBLE, BURNED, FOCUS, IMPATIENCE}))
    return true;
  // Types outside the list above, such as ADD_DAMAGE, are silent only when they last for turns or
  // have a giveup reuse count; REFLECT also when its increment is positive.
  return ability.giveupReuseNum > 0 || (ability.buffType == REFLECT && ability.increment > 0) || ability.turn > 0;
}

std::optional<std::size_t> ChoosePopUp(const std::vector<PopUpData>& queue, const PopUpFacts& facts) {
  using enum PopUpData::DispType;
  // Finds the entry nearest the front of the queue. Type therefore outranks age: with SKILL queued
  // before PLAYER, the command camera returns 1 when the deck is open and 0 while it is not.
  const auto first = [&queue](auto matches) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < queue.size(); ++i)
      if (matches(queue[i].typ)) return i;
    return std::nullopt;
  };
  const auto loseOrSkill = [&first] { return first([](auto typ) { return typ == LOSE || typ == SKILL; }); };
  if (facts.cameraType == CameraType::Command) {
    if (facts.deckOpen)
      if (auto found = first([](auto typ) { return typ == PLAYER; })) return found;
    return loseOrSkill();
  }
  if (facts.playerTurnWaits && facts.step == STEP::PlayerTurn)
    if (auto found = first([](auto typ) { return typ == PLAYER; })) return found;
  // An ENEMY entry is picked in these steps only, and outside the command camera; otherwise it
  // stays queued while LOSE and SKILL may pass it.
  if (facts.step == STEP::EnemyTurn || facts.step == STEP::VersusTurn || facts.step == STEP::WaveClear)
    if (auto found = first([](auto typ) { return typ == ENEMY; })) return found;
  return loseOrSkill();
}

void DropUnshowable(std::vector<PopUpData>& queue, bool debugPopup) {
  std::erase_if(queue,
                [debugPopup](const PopUpData& data) { return data.msg.empty() || (!debugPopup && data.tim < 1); });
}

float PopUpSeconds(int tim, bool debugPopup) {
  // tim counts hundredths of a second, so 150 gives 1.5. The debug switch, which makes
  // DropUnshowable keep entries with tim below 1, gives those 2 seconds here so that they can be
  // seen.
  const float seconds = static_cast<float>(tim) * 0.01F;
  return seconds < 0.01F && debugPopup ? 2.0F : seconds;
}

}  // namespace battle
