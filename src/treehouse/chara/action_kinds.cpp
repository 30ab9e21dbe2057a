/*
 * Picks the motion a character on a piece plays next. The entry points test her action id first
 * and leave the choice untouched when it is not theirs, so a caller can run them one after
 * another. Looping actions are looked up in a table and keep no state. The others step a RoleState
 * kept in the group, with the wait before the next start counted down in cc.itvl. While a sequence
 * runs, a step changes choice.mot only to move on, and judges progress by whether frame.current is
 * in the expected list and still plays.
 */
#include "treehouse/chara/action_kinds.h"

#include "engine/base/collections.h"

namespace treehouse {

namespace {

using namespace motions;

constexpr float kLeastInterval = 0.5F;
constexpr float kMostInterval = 2;

// The ids of each kind.
constexpr std::array kSynchroIds{1004, 2028};
constexpr std::array kSequenceIds{1005, 2005};
constexpr std::array kRingIds{1010, 1026};
constexpr std::array kBallIds{1013, 1027};
constexpr int kAloneId = 2004;
constexpr int kGameId = 1006;
constexpr int kSoloGameId = 2006;

template <std::size_t N>
bool Among(const std::array<int, N>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// kPlaying, kJoined, kLast and kEnding all count as playing, so a partner who is in any of them
// has already started.
bool IsPlayingState(RoleState state) { return state != RoleState::kWaiting && state != RoleState::kReady; }

void StandBy(MotionChoice& choice) { choice = {MYR_STAND_BY, true}; }

// The motion after the current one in the list, or the ending after the last.
ActKey NextOrEnding(List list, ActKey current, ActKey ending) {
  // The current motion must be in the list, which both callers check beforehand. In a list of
  // three, index 1 gives list[2], while index 2 gives the ending.
  const int at = IndexIn(list, current);
  return at + 1 < static_cast<int>(list.size()) ? list[at + 1] : ending;
}

// Two characters that play their sequences together: each waits until her partner is ready or already playing, and
// is not joined again by a partner who has played with her until that partner's own sequence is over.
void PlayTogether(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame, List own,
                  List endings, ActKey ending, bool watcherEndsEarly) {
  // A reference into the group: what is written here is what the partner reads in her own step.
  // The partner's state below is a copy taken before this step changes anything.
  RoleState& self = group.Pair(cc.idx);
  const RoleState partner = group.Partner(cc.idx);
  if (!IsPlayingState(self)) {
    cc.itvl -= frame.dt;
    // If A's wait ends first, she turns kReady and stands by. When B's wait ends she sees kReady
    // and starts, and A follows in her next step on seeing kPlaying. A partner in kJoined is not
    // accepted, so whoever finishes first cannot start over beside a sequence that is still
    // running.
    if (cc.itvl <= 0 && (partner == RoleState::kReady || partner == RoleState::kPlaying)) {
      self = RoleState::kPlaying;
      choice = {own.front(), false};
      return;
    }
    if (cc.itvl <= 0) self = RoleState::kReady;
    StandBy(choice);
    return;
  }
  choice.loop = false;
  // Set before the checks below, so that a sequence ending in this same step can still overwrite
  // it with kWaiting.
  if (IsPlayingState(partner)) self = RoleState::kJoined;
  const bool inEnding = In(endings, frame.current);
  // The model plays something outside this sequence, so the round is given up rather than resumed
  // in the middle.
  if (!In(own, frame.current) && !inEnding) {
    self = RoleState::kWaiting;
  } else if (!frame.playing) {
    if (inEnding) {
      self = RoleState::kWaiting;
    } else {
      choice.mot = NextOrEnding(own, frame.current, ending);
    }
  } else if (watcherEndsEarly && cc.idx > 0 && partner == RoleState::kWaiting && !inEnding) {
    // Cuts into a motion that is still playing: once the first character is back to waiting, the
    // watcher goes to the ending without finishing her list.
    choice.mot = ending;
  }
  // The old wait has run down to zero or below. Without a new one she would be ready again in the
  // very next step.
  if (self == RoleState::kWaiting) cc.itvl = DrawInterval(*frame.random);
}

// One character's sequence on its own: wait, play the list once, end, wait again.
void PlayAlone(CharaCtrl& cc, MotionChoice& choice, RoleState& self, const KindFrame& frame, List own, ActKey ending) {
  // No partner is asked here, so kReady is not used: the sequence starts in the step in which the
  // wait runs out.
  if (self == RoleState::kWaiting) {
    cc.itvl -= frame.dt;
    if (cc.itvl > 0) return StandBy(choice);
    self = RoleState::kPlaying;
    choice = {own.front(), false};
    return;
  }
  choice.loop = false;
  const bool atEnding = frame.current == ending;
  if (!In(own, frame.current) && !atEnding) {
    self = RoleState::kWaiting;
  } else if (!frame.playing) {
    // With INVALID as the ending, the last motion of the list closes the sequence. In a list of
    // three that is index 2, as 2 + 1 equals the size. Without this test NextOrEnding would hand
    // out INVALID as the next motion.
    if (atEnding || (ending == ActKey::INVALID && IndexIn(own, frame.current) + 1 == static_cast<int>(own.size()))) {
      self = RoleState::kWaiting;
    } else {
      choice.mot = NextOrEnding(own, frame.current, ending);
    }
  }
  if (self == RoleState::kWaiting) cc.itvl = DrawInterval(*frame.random);
}

Winner DrawWinner(RandomSource& random) { return random.Range(1, 3) == 1 ? Winner::kFirst : Winner::kSecond; }

// How a game player's round goes.
struct GameRules {
  // Left true for a game without a partner, which then starts as soon as the wait is over.
  bool partnerMayStart = true;
  // The first player draws the winner as she starts.
  bool drawsWinner = true;
  // The pair's screen shows the ending from the last motion of the list on.
  bool marksLast = true;
  // Her hands are taken: she draws no winner, and her round stops after the list with no ending
  // motion.
  bool restricted = false;
  // Place of her ending in game_mot, worked out from the winner as it stood before this step. The
  // step that draws a new winner returns at once, so the outdated index is not used.
  int endingIndex = 0;
};

// A game player's round: her list, then the ending of the drawn winner, unless her hands are taken.
void PlayGame(CharaCtrl& cc, MotionChoice& choice, RoleState& self, const GameRules& rules, ActionCtrl& group,
              const KindFrame& frame, List own) {
  const bool restricted = rules.restricted;
  // Handled first because the check further down knows only her own list, and the ending comes
  // from game_mot. The state was set together with the request for the ending, so by now
  // frame.current has to show that motion, or the round counts as over.
  if (self == RoleState::kEnding) {
    choice.loop = false;
    if (!(In(game_mot, frame.current) && frame.playing)) {
      self = RoleState::kWaiting;
      cc.itvl = DrawInterval(*frame.random);
    }
    return;
  }
  if (!IsPlayingState(self)) {
    cc.itvl -= frame.dt;
    if (cc.itvl <= 0 && rules.partnerMayStart) {
      self = RoleState::kPlaying;
      choice = {own.front(), false};
      // Drawn at the start, so that the result is settled before either player reaches her ending.
      // In the pair game only the first player draws, otherwise the second's start would replace
      // the result. If the first has no free hands the flag becomes kNone, and her partner's round
      // has no ending either.
      if (rules.drawsWinner) group.flag = restricted ? Winner::kNone : DrawWinner(*frame.random);
      return;
    }
    if (cc.itvl <= 0) self = RoleState::kReady;
    return StandBy(choice);
  }
  choice.loop = false;
  if (!In(own, frame.current)) {
    self = RoleState::kWaiting;
    return;
  }
  if (frame.playing) return;
  const int at = IndexIn(own, frame.current);
  if (at + 1 < static_cast<int>(own.size())) {
    choice.mot = own[at + 1];
    // True when the motion just asked for is the last: in a list of three, finishing index 1 asks
    // for own[2], and 1 + 2 equals the size. WishOf in game_props.cpp reads kLast to change the
    // screen while that motion plays. A list of a single motion does not get there.
    if (rules.marksLast && !restricted && at + 2 == static_cast<int>(own.size())) self = RoleState::kLast;
    return;
  }
  if (restricted || group.flag == Winner::kNone) {
    self = RoleState::kWaiting;
    return;
  }
  // Reached only with a drawn winner, because kNone has returned above; the index is derived from
  // the flag and at() checks its range.
  choice.mot = game_mot.at(rules.endingIndex);
  self = RoleState::kEnding;
}

bool Restricted(const CharaCtrl& cc) { return cc.noHand || cc.spe; }

// The motions of a looping action: a list by role, or one motion whatever the role.
struct LoopMotions {
  // The list is used only while no single motion is set; a single motion takes precedence for both
  // roles.
  List list{};
  ActKey one = ActKey::INVALID;

  ActKey For(int idx) const { return one != ActKey::INVALID ? one : ForRole(list, idx); }
};

// What each looping action plays, and what instead for a character who talks, or who has no free hands.
struct LoopRow {
  // kTalks also covers taken hands, while kNoHands ignores talking. Rows left at kNever keep their
  // motion in either case.
  enum class When { kNever, kTalks, kNoHands };

  int act;
  LoopMotions own;
  When when = When::kNever;
  LoopMotions instead{};
};

constexpr int kBedAction = 2009;

// Each id stands here once. The bed is absent because it needs the current motion and a random
// draw, which a constant row cannot express.
const LoopRow kLoopRows[] = {
    {1001, {chat_mot}},
    {1002, {tea_mot}, LoopRow::When::kTalks, {talk_mot}},
    {1003, {play_mot}, LoopRow::When::kNoHands, {talk_mot}},
    {1009, {sleep_mot}},
    {1011, {book_mot}},
    {1012, {kitchen_mot}},
    {1014, {sleep_mot}},
    {1015, {diary_mot}},
    {1016, {garden_mot}, LoopRow::When::kNoHands, {.one = MYR_GARDEN_SEE_NOHAND}},
    {1017, {xylo_mot}},
    {1018, {curry_mot}, LoopRow::When::kTalks, {talk_mot}},
    {1019, {tent_mot}},
    {1020, {.one = MYR_COOK}},
    {1021, {jpntea_mot}, LoopRow::When::kNoHands, {talk_mot}},
    {1022, {sweets_mot}},
    {1023, {car_mot}, LoopRow::When::kNoHands, {.one = MYR_CAR_SEE_NOHAND}},
    {1024, {sand_mot}, LoopRow::When::kNoHands, {talk_mot}},
    {2012, {.one = MYR_KITCHEN_GREENTEA}},
    {2015, {banner_mot}},
    {2016, {.one = MYR_GARDEN_WATER}},
    {2017, {.one = MYR_XYLOPHONE_PLAY_SOLO}},
    {2018, {.one = MYR_GARDEN_WATER}},
    {2019, {kakizome_mot}},
    {2020, {.one = MYR_GARDEN_WATER}},
    {2029, {.one = MYR_PLUSH_SEE}},
};

}  // namespace

float DrawInterval(RandomSource& random) { return random.Range(kLeastInterval, kMostInterval); }

void CtrlCharaActionLoop(const CharaCtrl& cc, MotionChoice& choice, const KindFrame& frame) {
  const LoopRow* row = FindWhere(kLoopRows, [&cc](const LoopRow& one) { return one.act == cc.act; });
  // Must come before the return for a missing row, since the bed has none. Keeping a current pose
  // matters because this runs every frame, and a new draw each time would change the pose
  // constantly.
  if (cc.act == kBedAction) {
    // The bed keeps the sleeper's pose, else draws one.
    choice = {
        In(bed_mot, frame.current) ? frame.current : frame.random->Pick(std::vector(bed_mot.begin(), bed_mot.end())),
        true};
    return;
  }
  if (!row) return;
  const bool restricted = Restricted(cc);
  // For 1002 either talking or taken hands switches to talk_mot. For 1003 only taken hands do, so
  // a talking character with free hands stays with play_mot.
  const bool instead = row->when == LoopRow::When::kTalks     ? restricted || cc.tlk
                       : row->when == LoopRow::When::kNoHands ? restricted
                                                              : false;
  choice = {(instead ? row->instead : row->own).For(cc.idx), true};
}

void CtrlCharaActionSynchro(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (!Among(kSynchroIds, cc.act)) return;
  // Only the second character has a list for taken hands; the first plays drw1_mot regardless.
  const List own = cc.idx == 0 ? List(drw1_mot) : Restricted(cc) ? List(drw2n_mot) : List(drw2_mot);
  static constexpr std::array kEnding{MYR_DRW_JOY};
  PlayTogether(cc, choice, group, frame, own, kEnding, MYR_DRW_JOY, false);
}

void CtrlCharaActionAlone(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (cc.act != kAloneId) return;
  PlayAlone(cc, choice, group.Role(0), frame, drw1_mot, MYR_DRW_JOY);
}

void CtrlCharaActionSequence(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (!Among(kSequenceIds, cc.act)) return;
  const bool restricted = Restricted(cc);
  // Action 2005 gives the first character's list whatever her index.
  const bool first = cc.act == 2005 || cc.idx == 0;
  const List own =
      first ? (restricted ? List(cos1n_mot) : List(cos1_mot)) : (restricted ? List(cos2n_mot) : List(cos2_mot));
  // INVALID means there is no separate ending: the last motion of the list leads straight back to
  // waiting.
  PlayAlone(cc, choice, group.Role(cc.idx), frame, own, ActKey::INVALID);
}

void CtrlCharaAction1006(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (cc.act != kGameId) return;
  const bool first = cc.idx == 0;
  const bool restricted = Restricted(cc);
  const List own = restricted ? List(gamn_mot) : first ? List(gam1_mot) : List(gam2_mot);
  const RoleState partner = group.Partner(cc.idx);
  // A partner who is ready or anywhere in her list lets her start. One who is waiting or in her
  // ending holds her back in kReady, so a new round does not begin beside the old one's ending.
  const bool partnerMayStart = partner != RoleState::kWaiting && partner != RoleState::kEnding;
  // Index 0 gives the first player ending 0 and the second ending 1; index 1 swaps them, so the
  // two never play the same ending.
  const int winnerIndex = ToInt(group.flag) - 1;
  PlayGame(cc, choice, group.Pair(cc.idx),
           {.partnerMayStart = partnerMayStart,
            .drawsWinner = first,
            .restricted = restricted,
            .endingIndex = first ? winnerIndex : 1 - winnerIndex},
           group, frame, own);
}

void CtrlCharaAction2006(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (cc.act != kSoloGameId) return;
  // kLast is switched off because the solo branch of WishOf takes every state but kWaiting and
  // kPlaying for the ending. Staying in kPlaying keeps the game screen up through the last motion.
  PlayGame(cc, choice, group.Role(0), {.marksLast = false, .endingIndex = ToInt(group.flag) - 1}, group, frame,
           gam1_mot);
}

namespace {

// Both games: the thrower throws three times while her partner watches, and both end by the round's result.
void PlayThrowing(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame, bool ring) {
  const List own = cc.idx == 0 ? (ring ? List(ring_mot) : List(ball_mot)) : List(see_mot);
  const List endings = ring ? List(ringe_mot) : List(balle_mot);
  // Looked up in each step, so the result that counts is the one standing when the list runs out.
  // Anything but a double hit takes the first ending.
  const ActKey ending = endings[group.result == RoundResult::kDoubleHit ? 1 : 0];
  PlayTogether(cc, choice, group, frame, own, endings, ending, true);
}

}  // namespace

void CtrlCharaActionWanage(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (Among(kRingIds, cc.act)) PlayThrowing(cc, choice, group, frame, true);
}

void CtrlCharaActionBall(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame) {
  if (Among(kBallIds, cc.act)) PlayThrowing(cc, choice, group, frame, false);
}

bool IsStickMotion(ActKey mot, int actionId) {
  // The solo game uses only the first player's motions, so its list is the shorter one; any other
  // action id gives false.
  static constexpr std::array kPair{MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B, MYR_GAME_2MOT_LP_A, MYR_GAME_2MOT_LP_B};
  static constexpr std::array kSolo{MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B};
  if (actionId == kGameId) return In(kPair, mot);
  return actionId == kSoloGameId && In(kSolo, mot);
}

bool IsThrowingAction(int actionId) { return Among(kRingIds, actionId) || Among(kBallIds, actionId); }
bool IsRingToss(int actionId) { return Among(kRingIds, actionId); }

}  // namespace treehouse
