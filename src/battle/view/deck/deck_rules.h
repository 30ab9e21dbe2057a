// The rules of the command deck, the field gauges and the pop-ups, without a widget: the clip times that the steps
// wait on, the names that carry data, what a slot card, a gauge, a status notice and a status slot show, and which
// queued pop-up goes next. The deck's parts apply these to their nodes; the tests check them on tables of cases.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/rules/state/buff.h"
#include "battle/rules/state/presenter.h"
#include "core/animation/ex_animator.h"
#include "data/quest/quest_static_wave.h"
#include "engine/base/geometry.h"

namespace battle {

// ----- The deck's clips. Nothing times out: the steps wait on these times.

// `DeckAllAE`: it opens from 0 to 2 s and closes from there to 2.5 s; an out point above 2.3 s means closing.
inline constexpr float kDeckOpenOut = 2.0F;
inline constexpr float kDeckCloseOut = 2.5F;
inline constexpr float kDeckClosingAbove = 2.3F;
// The deck waits for the first half second of a wave banner.
inline constexpr float kWaveBannerWait = 0.5F;
// A hand card's "AEImage": it is dealt from 0 to 0.9 s and leaves from 2 s to its end; an out point above 2.1 s
// means leaving.
inline constexpr float kCardDealOut = 0.9F;
inline constexpr float kCardLeaveFrom = 2.0F;
inline constexpr float kCardLeavingAbove = 2.1F;
// `PlayerSkillAE`: entering 0 to 1 s, using 1 to 1.5 s, leaving from 2 s to its end.
inline constexpr float kSkillEnterOut = 1.0F;
inline constexpr float kSkillUseFrom = 1.0F;
inline constexpr float kSkillUseOut = 1.5F;
inline constexpr float kSkillLeaveFrom = 2.0F;
// A dealt card's "AEImage" pulses from 1 to 2 s while the master skill can change it.
inline constexpr float kCardHighlightIn = 1.0F;
inline constexpr float kCardHighlightOut = 2.0F;

// The deck's state, as its back part and the open clip carry it.
NAMED_ENUM(DeckState, Closed, Opening, Open, Closing);
DeckState DeckStateOf(bool backShown, bool autoPlay, float outPoint);

// When slot `slot` (from 0) of an opening deck comes in: 0.29 + 0.07 × slot seconds into the open clip, or at once
// when the clip no longer plays.
float SlotEntryTime(int slot);
bool SlotComesIn(int slot, bool autoPlay, float playTime);

// The screen rectangle of a slot camera in viewport units, from the local position of the slot picture's parent and
// the picture's size on the 1280 × 720 canvas.
Rect SlotCameraRect(Vec2 parentPos, Vec2 pictureSize);
// A slot camera draws the player layer and the one above it.
int SlotCameraMask(int playerLayer);
// The depth of the slot cameras: halfway between the BACK and FRONT canvases.
inline constexpr float kSlotCameraDepth = 15;
// The members idle while the deck waits: their pictures are drawn every other frame, and at once on any other change.
inline constexpr int kSlotFramesPerPicture = 2;
// A member that is down is seen from this much higher, looking at its pelvis.
inline constexpr float kDownCameraRise = 2;

// ----- Order cards.

// The index of a card's templates: 0 for BEAT and any other type, 1 for ACTION, 2 for TRY; the arts templates come
// after them.
int CardKindOf(CharaDef::OrderCardType type);
inline constexpr int kArtsCardKind = 3;
// The mark of a card's strength: the first c of 0 to 2 whose threshold its wild power reaches no further than.
int CardConditionOf(int param);

// ----- Slot cards.

// What the cover and the two status texts of a slot card show.
struct SlotCover {
  bool cover = false;
  bool giveUp = false;
  bool down = false;
  // The buff whose name "Status_Down" shows: STUN, even when asleep too.
  BuffType downName = BuffType::STUN;
  bool operator==(const SlotCover&) const = default;
};
SlotCover SlotCoverOf(bool fallen, bool stunned, bool asleep);

// The attribute mark of a slot card for the attribute factor `a` against the target.
struct AttributeMark {
  // LOOP above 1, LOOP_SUB below 1, LOOP held still at 1.
  ExCguiStatus status = ExCguiStatus::LOOP;
  bool paused = true;
  // "Mark_Enemy": sprite 1 above 1, else 2; white unless the factor is 1, when it is clear.
  int sprite = 2;
  float alpha = 0;
  bool operator==(const AttributeMark&) const = default;
};
AttributeMark AttributeMarkOf(float factor);

// The MP of a slot card: `maxKp` one gauge, `maxMp` the whole (twice `maxKp` while it can double), `nowKp` less what
// the queued arts commands will spend.
int QueuedKp(int nowKp, int maxKp, int artsCommands, bool infiniteKp, bool hasArts);
struct SlotMp {
  int dspKp = 0;
  float fill = 0;
  // The number in "#f8af00ff" rather than white: the second gauge is filling.
  bool doubled = false;
  bool doubleShown = false;
  bool doubleGaugeShown = false;
  bool lineShown = false;
  bool operator==(const SlotMp&) const = default;
};
SlotMp SlotMpOf(int kp, int maxKp, int maxMp);

// The row of the cards chosen in this turn: the x of child `i` of `n`, each `width` wide, `age` seconds after the
// row last changed; and its alpha.
float SelectedCardX(int i, int n, float width, float age);
float SelectedCardAlpha(int i, int n, float age);
struct CancelFacts {
  int addCount = 0;
  int autoOrder = 0;
  bool noCaptain = false;
  int pvpTraining = 0;
};
// Whether child `i` of `n` offers its cancel button.
bool ShowsCancel(int i, int n, const CancelFacts& facts);

// ----- Field gauges and damage numbers.

// A damage number is named after its gauge, "_" and a slot digit; the gauge's name is the number's without its last
// two characters.
std::string DmgNameOf(std::string_view gaugeName, int slot);
std::string GaugeNameOfNumber(std::string_view numberName);
// The number of damage display positions, which slots 1 to 5 take in turn.
inline constexpr int kDamageDispPositions = 5;
// The next slot of a gauge: 1 when none of its numbers is on screen, else the one after the last, back to 1 after 5.
int NextDmgSlot(std::optional<int> last, bool anyShown);
// Added to the gauge's place, by the digit that ends the number's name.
Vec3 DamageOffsetOf(int digit);
// The box that a hit's number keeps to at rest, its digits shrunk to fit it: the five places of one gauge lie 50 apart
// across and 40 between the rows, so numbers of this size never touch.
inline constexpr Vec2 kHitNumberSize{48, 38};
// Whether two of one gauge's five places lie so close that numbers of `size` standing in them would touch.
bool HitNumbersTouch(Vec2 size);
// Where a number stands while a production runs or its gauge is gone: out of sight, still playing.
inline const Vec3 kNumberAway{-1000, -1000, -1000};

// The label over a damage number, by the hit's damage-up factor: "Info_DamageUp_L" from 3, "Info_DamageUp_M" from
// 2.25, "Info_DamageUp_S" from 1.5, and none below.
inline constexpr float kDamageUpLarge = 3.0F;
inline constexpr float kDamageUpMiddle = 2.25F;
inline constexpr float kDamageUpSmall = 1.5F;
std::string_view DamageUpLabelOf(float dup);
// The template of a damage number by the attribute factor (`GetBuffAttr`): the advantage's above 1, the
// disadvantage's below 1, the plain one at 1; an arts number in its own forms, and a broken part's or a follow-up by a
// share of HP before the factor.
std::string_view DamageNumberKindOf(const DamageNumber& number, float attrFactor);
// The template of the total beside the last of several hits.
std::string_view DamageTotalKindOf(bool brk, float attrFactor);

// A gauge stands no higher than y 240 on the canvas; a huge enemy's, in the command camera, no lower than 180.
float GaugeY(float y, bool commandCamera, bool huge);
inline constexpr float kHugeGaugeHeight = 2.5F;

// The MP bar of an enemy or an opponent.
struct FieldMp {
  int dspKp = 0;
  float fill = 0;
  bool full = false;
  bool operator==(const FieldMp&) const = default;
};
FieldMp FieldMpOf(int nowKp, int maxKp, int maxMp);

// ----- Status notices (the two lanes over a gauge) and status slots.

// What one notice shows.
struct NoticeLook {
  std::string text;
  std::string style;
  // Shown only when the notice has no percentage.
  bool textShown = true;
  std::string percent;
  bool percentUp = false;
  bool percentDown = false;
  // What SetStatIcon is given.
  int icon = -1;
  int upDown = -1;
  bool resist = false;
  int number = 0;
  bool giveup = false;
  // LOOP in the improvement lane, LOOP_SUB in the impairment lane.
  ExCguiStatus state = ExCguiStatus::LOOP;
  bool operator==(const NoticeLook&) const = default;
};
NoticeLook NoticeOf(const InfoBuff& inf, bool good);

// One lane's queue and the time left of its head; -1 while nothing shows.
struct NoticeLane {
  std::vector<InfoBuff> stat;
  float tim = -1;
};
// What a lane does in a frame.
NAMED_ENUM(LaneStep, Idle, Hide, ShowHead, Wait, Run, Freeze, Frozen, Thaw, Drop);
// Advances a lane by `dt`. `freezes` in the improvement lane under the tutorial camera. A lane that `givesWay` begins
// no notice: its head waits, its second not yet counted, while a notice already shown runs on.
LaneStep StepLane(NoticeLane& lane, float dt, bool freezes, bool givesWay);
// A gauge's lane stands above its bars, where in a column of gauges the bars of the one behind may lie: it gives way
// while it would cover a bar of another gauge shown, so that its notice neither hides that bar nor piles on it.
bool LaneGivesWay(const Rect& lane, std::span<const Rect> otherBars);
// A lane of a gauge shown, as the gauges stand in this frame.
struct LaneStand {
  // On the screen, y upward from its foot.
  Rect rect;
  // A notice shows in it; it began in this frame. Or none shows and one waits.
  bool shown = false;
  bool began = false;
  bool waiting = false;
  // It would cover a bar of another gauge shown (LaneGivesWay).
  bool onBar = false;
  // It would lie under a pop-up that the HUD shows in a place of its own over the field (a banner of a waiting or a
  // scheduled skill), which is drawn over the gauges.
  bool underPopUp = false;
};
// What a lane does next: nothing is in its way; it gives way, so that no notice begins there; or the notice that it
// shows goes, to wait again for its turn from its start.
NAMED_ENUM(LaneTurn, Clear, GivesWay, Withdraws);
// The lanes' turns. The lanes with a notice shown or waiting keep their places the lowest on the screen first (of the
// fighter nearest the camera, drawn in front), each unless it would lie over one that keeps its own, or it lies on a
// bar of another gauge or under a pop-up of the HUD, however long its notice has shown; a notice shown whose lane does
// not keep its place withdraws, and a lane that does not gives way. So of the notices that meet, whether they begin
// together or the gauges' moves bring them together, the one in front shows and the one behind waits, to show whole
// later, and a notice waits for the HUD's banner that would hide it to go: no two lie over each other, of one gauge or
// of two, nor under the HUD's.
std::vector<LaneTurn> LaneTurns(std::span<const LaneStand> lanes);
// Two lanes lie over each other where they share more than this many pixels across and down.
inline constexpr float kLaneSlack = 1;
// The gauge is hidden: the notice shown is dropped, those queued stay.
void DropShownNotice(NoticeLane& lane);

// What a status slot shows.
struct StatIconLook {
  std::optional<int> upDownSprite;
  bool upDownShown = false;
  bool iconShown = false;
  bool resistShown = false;
  bool countShown = false;
  std::string count;
  bool operator==(const StatIconLook&) const = default;
};
StatIconLook StatIconOf(int icn, int ud, bool rst, int num, bool giv);

// ----- Pop-ups.

// One queued pop-up: its kind, text and time in hundredths of a second.
struct PopUpData {
  using DispType = WaveTextInfoData::DispType;
  DispType typ = DispType::SKILL;
  std::string msg;
  int tim = 0;
  bool operator==(const PopUpData&) const = default;
};

// An ability's line is never shown for these kinds, for held or counted abilities, or for one that lasts turns.
bool IsSilentAbility(const CharaBuffParamAbility& ability);

struct PopUpFacts {
  CameraType cameraType = CameraType::None;
  // The back deck is shown and its clip no longer plays.
  bool deckOpen = false;
  STEP step = STEP::GameStart;
  // The player turn waits for its lines before it acts: a line of the player that the choice left queued shows then.
  bool playerTurnWaits = false;
};
// The position of the record to show, or none.
std::optional<std::size_t> ChoosePopUp(const std::vector<PopUpData>& queue, const PopUpFacts& facts);
// Before a choice: records without a text, and without a time unless `debugPopup`, are dropped.
void DropUnshowable(std::vector<PopUpData>& queue, bool debugPopup);
// Seconds on screen: `tim` hundredths, or 2 s for a record without a time under `debugPopup`.
float PopUpSeconds(int tim, bool debugPopup);

}  // namespace battle
