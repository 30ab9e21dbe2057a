/*
 * Answers what a tutorial step shows, allows and deals, from two text tables and a few switch
 * rules. TutorialInfoOf and TutorialCaptionOf both go through EntryOf, which finds the step's row
 * and fills the names into a copy of its lines. TutorialActionOf asks three groups of rules in
 * turn and falls back to a timed move to the next step. The card numbers in ChoiceOf, the hands in
 * DealOf and the words in Captions describe the same cards, so a change to one of them needs the
 * other two checked. Nothing here keeps state between calls apart from the constant tables.
 */
#include "battle/flow/tutorial/tutorial_script.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/templates/record_asset.h"

namespace battle {

REGISTER_RECORD_ASSET(TutorialBattleNames);

namespace {

using enum TutorialStep;
using Card = CharaDef::OrderCardType;

// Icon numbers, kept as text because TutorialIconPath appends them as they are: "0022" gives
// "Texture2D/Icon_Chara/Chara/icon_chara_0022", and its leading zeros would be lost in an integer.
constexpr const char* kGuide = "1001";
constexpr const char* kTeacher = "0022";
constexpr const char* kPartnerIcon = "0002";

// Each step's entry, in the order of the battles. In the lines `{teacher}`, `{guide}` and `{partner}` stand for the
// names of the three, `{move}` for the special move, `{chain}` for the chain and `{button}` for the label of the
// button that the step points at.
struct StepEntry {
  TutorialStep step;
  TutorialInfo info;
};
// Built on the first call and shared from then on. The lines are format patterns and not finished
// text: they must pass through EntryOf before they are shown, and a brace meant as a plain
// character would have to be doubled.
const std::vector<StepEntry>& Script() {
  static const std::vector<StepEntry> script{
      {INFO1_0_1, {.panel = "1"}},
      {INFO1_1_1, {.icon = kGuide, .lines = {"為了打贏灰棘獸，\n大家互相合作攻擊吧！"}}},
      {INFO1_1_2, {.icon = kPartnerIcon, .lines = {"來～，大家一起啪～鏘地打敗它們吧！"}}},
      {INFO1_1_3, {.icon = kGuide, .lines = {"這裡可以自由選擇3次行動喔\n實際選擇看看吧！"}}},
      {INFO1_3_1,
       {.icon = kGuide,
        .lines = {"在Action後獲得了奇蹟點數！", "我們把奇蹟點數稱作MP，", "MP累積起來之後，\n就能使出『{move}』喔！"}}},
      {INFO1_3_2,
       {.icon = kGuide, .lines = {"Try則可進行氣力值蓄力！", "氣力值蓄力可以讓下一回合的\n攻擊變得更強喔。"}}},
      {INFO1_3_3, {.icon = kGuide, .lines = {"Beat則是可以發動\n朋友擅長的攻擊！"}}},
      {RESULT1_4_1, {.icon = kGuide, .lines = {"做得好，大家！", "好，那麼就回去囉！"}}},
      {INFO1_0_2, {.panel = "2"}},
      {INFO2_1_1,
       {.icon = kTeacher,
        .lines = {"那麼，開始{teacher}老師的課外教學囉！", "在戰鬥中，『同伴的幫助』是很重要的呢。",
                  "隊長候補， 首先請按照我所說的\n下達戰鬥指令吧。"}}},
      {INFO2_4_1,
       {.icon = kTeacher,
        .lines = {"做得非常好！", "如果向不同的朋友們連續下達同樣的指令，\n大家就能團結合作使出更強大的攻擊喔！",
                  "這就叫做『{chain}』。", "『{chain}』的效果，\n會隨著指令的種類而不同喔。",
                  "而且『{chain}』還有一個\n意想不到的效果呢！"}}},
      {INFO2_6_1,
       {.icon = kTeacher,
        .lines = {"『{chain}』也能增加\n可以下達指令的次數喔！", "如此一來協力攻擊也就更容易了呢！",
                  "這下明白為什麼和同伴\n團結合作這麼重要了吧！", "這裡考試會考，要好好記起來喔\n好、那我們繼續吧！"}}},
      {RESULT2_9_1, {.icon = kTeacher, .lines = {"做得太好了！\n給你一個好棒花花！"}}},
      {INFO2_0_1, {.panel = "3"}},
      {INFO3_1_1, {.icon = kTeacher, .lines = {"今天是{teacher}老師的第二堂課外教學！"}}},
      {INFO3_1_2, {.icon = kGuide, .lines = {"從這裡開始，我也會出手幫忙的。"}}},
      {INFO3_1_3,
       {.icon = kTeacher,
        .lines = {"在與灰棘獸的戰鬥中\n隊長下達的指令至關重要，", "但、隊長的工作\n可不只有下指令而已喔。",
                  "對吧，{guide}？"}}},
      {INFO3_1_4, {.icon = kGuide, .lines = {"是的！", "請按這裡！"}}},
      {INFO3_3_1, {.icon = kGuide, .lines = {"這樣就能改變\n下達給{partner}的指令了！"}}},
      {INFO3_3_2, {.icon = kTeacher, .lines = {"如此一來，\n就能發動『{chain}』了呢。"}}},
      {INFO3_6_1,
       {.icon = kTeacher,
        .lines = {"！　透過Action和『{chain}』，\nMP已經集滿了呢！", "現在{partner}可以使出\n『{move}』了喔！"}}},
      {INFO3_6_2,
       {.icon = kGuide,
        .lines = {"『{move}』是消耗累積的MP\n使出的攻擊。", "威力非常強大，\n最適合用來給敵人最後一擊！"}}},
      {INFO3_6_3, {.icon = kTeacher, .lines = {"所以…就是現在！！\n馬上來使用看看吧！"}}},
      {RESULT3_9_1, {.icon = kGuide, .lines = {"漂亮！"}}},
      {RESULT3_9_2, {.icon = kTeacher, .lines = {"做得真是太好了！\n給你兩個好棒花花！"}}},
      {INFO3_0_1, {.panel = "4"}},
      {INFO3_0_2, {.panel = "5"}},
      {INFO4_1_1,
       {.icon = kTeacher, .lines = {"最後再教你一個東西，", "這次請對{partner}以外的\n所有朋友下達戰鬥指令吧。"}}},
      {INFO4_4_1,
       {.icon = kTeacher,
        .lines = {"請看看{partner}。", "沒有接收到戰鬥指令的朋友\n就會像這樣待機，等待下次的行動",
                  "這就叫做『待機技能』。", "有時候『是否要對這個朋友下達指令』\n也是很重要的喔。",
                  "那麼、隊長…我能教你的就到此為止，\n剩下的要靠你自己了。",
                  "好好回想我至今教給你的東西，\n自由下達戰鬥指令吧。", "那麼…現在開始、是畢業測驗！！"}}},
      {INFO4_0_1, {.panel = "6"}},
  };
  return script;
}

// What to tap in each step that waits for one tap: the card of its kind, the gauge, the window's answer, the skill's
// information and the partner's special move. The cards follow the hands that the battles deal.
const std::vector<StepEntry>& Captions() {
  // Kept apart from Script because a caption waits for no touch and accompanies a tap that
  // TutorialActionOf describes. MASTER3_2_1 allows a tap too but has no row here, since the
  // message of INFO3_1_4 stays up and already asks for it.
  static const std::vector<StepEntry> captions{
      {ACTION1_2_1, {.icon = kGuide, .lines = {"首先，點這張Action卡！"}}},
      {TRY1_2_2, {.icon = kGuide, .lines = {"接著，點這張Try卡！"}}},
      {BEAT1_2_3, {.icon = kGuide, .lines = {"最後，點這張Beat卡！"}}},
      {BEAT2_2_1, {.icon = kTeacher, .lines = {"請點這張Beat卡。"}}},
      {BEAT2_2_2, {.icon = kTeacher, .lines = {"下一張也是Beat卡喔。"}}},
      {BEAT2_2_3, {.icon = kTeacher, .lines = {"最後這張Beat卡也點下去吧。"}}},
      {ADD2_5_1, {.icon = kTeacher, .lines = {"追加行動的量表集滿了！\n點這裡，就能多下達一次指令喔。"}}},
      {ACTION2_7_1, {.icon = kTeacher, .lines = {"這次請點這張Action卡。"}}},
      {ACTION2_7_2, {.icon = kTeacher, .lines = {"再點一次這位朋友的Action卡！"}}},
      {ACTION2_7_3, {.icon = kTeacher, .lines = {"接著點這張Action卡。"}}},
      {ACTION2_7_4, {.icon = kTeacher, .lines = {"最後也點Action卡，\n讓『{chain}』連起來吧！"}}},
      {MASTER3_2_2, {.icon = kGuide, .lines = {"按下「{button}」，\n就能使用隊長技能喔！"}}},
      {MASTER3_2_3, {.icon = kGuide, .lines = {"點這張卡，\n換掉下達給{partner}的指令吧！"}}},
      {MASTER3_2_4, {.icon = kGuide, .lines = {"按下「{button}」，\n就能交換指令喔！"}}},
      {ACTION3_4_1, {.icon = kTeacher, .lines = {"點這張Action卡。"}}},
      {ACTION3_4_2, {.icon = kTeacher, .lines = {"再點這張Action卡。"}}},
      {ACTION3_4_3, {.icon = kTeacher, .lines = {"最後點{partner}的Action卡，\n發動『{chain}』吧！"}}},
      {BEATARTS3_7_1, {.icon = kTeacher, .lines = {"點{partner}，\n使出『{move}』！"}}},
      {ACTION3_7_2, {.icon = kTeacher, .lines = {"接著點這張Action卡。"}}},
      {TRY3_7_3, {.icon = kTeacher, .lines = {"最後點這張Try卡。"}}},
      {ORDER4_2_1, {.icon = kTeacher, .lines = {"先點這張Action卡。"}}},
      {ORDER4_2_2, {.icon = kTeacher, .lines = {"接著點這張Beat卡，\n{partner}這次先休息。"}}},
      {ORDER4_2_3, {.icon = kTeacher, .lines = {"最後點這張Try卡。"}}},
  };
  return captions;
}

// Gives a filled-in copy of the step's row, or nothing when the table has none. The first row with
// the step wins, so a second row for the same step would never show.
std::optional<TutorialInfo> EntryOf(const std::vector<StepEntry>& entries, TutorialStep step,
                                    const TutorialBattleNames& n, std::string_view button = {}) {
  const auto found = std::ranges::find(entries, step, &StepEntry::step);
  if (found == entries.end()) return std::nullopt;
  // A copy, because the table is shared: formatting its own lines would overwrite the
  // placeholders, and the names of the first call would stay in them.
  TutorialInfo info = found->info;
  for (std::string& line : info.lines) {
    // The pattern is known only at run time, so the compiler does not check it: a misspelt
    // placeholder throws fmt::format_error when the step is reached. Arguments that a line does
    // not use are ignored, which lets the same six serve each line.
    line = fmt::format(fmt::runtime(line), fmt::arg("teacher", n.teacher), fmt::arg("guide", n.guide),
                       fmt::arg("partner", n.partner), fmt::arg("move", n.specialMove), fmt::arg("chain", n.chain),
                       fmt::arg("button", button));
  }
  return info;
}

}  // namespace

std::optional<TutorialInfo> TutorialInfoOf(TutorialStep step, const TutorialBattleNames& names) {
  // Passes no button label, so a `{button}` in a line of Script would turn into empty text; only
  // lines of Captions may use it.
  return EntryOf(Script(), step, names);
}
std::optional<TutorialInfo> TutorialCaptionOf(TutorialStep step, const TutorialBattleNames& names,
                                              std::string_view button) {
  return EntryOf(Captions(), step, names, button);
}

std::string TutorialPanelPath(std::string_view panel) {
  // The zero belongs to the pattern, so the number has one digit: "3" gives "tutorial_battle_03".
  return fmt::format("Texture2D/Tutorial/Battle/tutorial_battle_0{}", panel);
}
std::string TutorialIconPath(std::string_view icon) {
  return fmt::format("Texture2D/Icon_Chara/Chara/icon_chara_{}", icon);
}

// Only the frame is chosen here. For the Card mark the caller must also give a slot, as the mark
// does not say whose card it is.
TutorialMark MessageFrameOf(TutorialStep step) {
  switch (step) {
    case INFO1_3_1:
      return TutorialMark::ActionChain;
    case INFO1_3_2:
      return TutorialMark::WildPowerTotal;
    case INFO1_3_3:
      return TutorialMark::BeatChain;
    case INFO2_6_1:
      return TutorialMark::ActionInfo;
    case INFO3_6_1:
      return TutorialMark::Card;
    case INFO4_4_1:
      return TutorialMark::FieldRect;
    default:
      return TutorialMark::None;
  }
}

// AfterMessage builds on this: these three steps end in NONE, which gives the frame back to the
// battle, where other messages go on to INIT and start another step at once.
bool InterruptsAttack(TutorialStep step) { return step == INFO1_3_1 || step == INFO1_3_2 || step == INFO1_3_3; }
bool KeepsMessageUp(TutorialStep step) { return step == INFO3_1_4; }
bool ForwardsThirdCardTouch(TutorialStep step) { return step == INFO3_6_1; }

namespace {

// The steps that deal the next order cards.
std::optional<TutorialAction> DealOf(TutorialStep step) {
  // A dealt hand leaves out the card of deck slot 1 and only asks for it with leadingBeat;
  // ScriptedOrder puts it in front. INIT1 therefore becomes BEAT, ACTION, TRY, BEAT when slot 1
  // has a member.
  const auto order = [](std::vector<Card> cards) {
    return TutorialAction{.order = std::move(cards), .leadingBeat = true};
  };
  switch (step) {
    case INIT1:
      return order({Card::ACTION, Card::TRY, Card::BEAT});
    case INIT2: {
      TutorialAction action = order({Card::BEAT, Card::BEAT, Card::BEAT});
      action.addAction = TutorialAddAction::kHalf;
      return action;
    }
    case INIT3:
      return order({Card::ACTION, Card::BEAT, Card::ACTION});
    case INIT4:
      // Four kinds, as this battle also uses card 5. With the leading BEAT the hand is BEAT,
      // ACTION, TRY, BEAT, TRY; the ORDER4 steps take cards 2, 4 and 5, and the TRY left at 3 is
      // the partner's, who has to stay without an order in this lesson.
      return order({Card::ACTION, Card::TRY, Card::BEAT, Card::TRY});
    case BATTLE2_3_1: {
      TutorialAction action = order({Card::ACTION, Card::ACTION, Card::ACTION});
      action.mask = TutorialMaskChange::kOff;
      return action;
    }
    case BATTLE3_5_1: {
      TutorialAction action = order({Card::ACTION, Card::BEAT, Card::TRY});
      action.mask = TutorialMaskChange::kOff;
      return action;
    }
    default:
      return std::nullopt;
  }
}

// The steps that let one card or arts card be chosen.
std::optional<TutorialAction> ChoiceOf(TutorialStep step) {
  // Cards count from 1, and the leading BEAT is card 1, so the first kind listed in DealOf is card
  // 2. The black mask and the frame come along, so that the one allowed card is also the one that
  // stands out.
  const auto choose = [](int card) {
    return TutorialAction{.card = card, .mask = TutorialMaskChange::kBlack, .frame0 = TutorialMark::Card};
  };
  switch (step) {
    // Scripts one more ACTION, without a leading BEAT, because the next step asks for card 2 again
    // and its words promise an Action card there.
    case ACTION2_7_1: {
      TutorialAction action = choose(2);
      action.order = {Card::ACTION};
      action.frame1 = TutorialMark::ActionInfo;
      return action;
    }
    case ACTION1_2_1:
    case BEAT2_2_1:
    case ACTION2_7_2:
    case ACTION3_4_1:
    case ACTION3_7_2:
    case ORDER4_2_1:
      return choose(2);
    case TRY1_2_2:
    case BEAT2_2_2:
    case ACTION2_7_3:
    case ACTION3_4_3:
      return choose(3);
    case BEAT1_2_3:
    case BEAT2_2_3:
    case ACTION2_7_4:
    case ACTION3_4_2:
    case TRY3_7_3:
    case ORDER4_2_2:
      return choose(4);
    case ORDER4_2_3:
      return choose(5);
    // INIT3 dealt BEAT as card 3. The ACTION scripted here is the kind that takes its place in the
    // swap, which the later step ACTION3_4_3 relies on when it asks for the partner's Action card.
    case MASTER3_2_3: {
      TutorialAction action = choose(3);
      action.order = {Card::ACTION};
      action.hideCursor = true;
      return action;
    }
    // Filling the MP of slot 3 makes the special move available however the player's earlier turns
    // went; without it the only allowed input could be one that the member cannot pay for.
    case BEATARTS3_7_1:
      return TutorialAction{
          .arts = 3, .mask = TutorialMaskChange::kBlack, .frame0 = TutorialMark::Arts3, .fullMpSlot3 = true};
    default:
      return std::nullopt;
  }
}

// The steps that point at a button or the extra action's gauge, or lift the mask.
std::optional<TutorialAction> PointingOf(TutorialStep step) {
  // Frame and cursor share one mark, so they cannot point at different widgets. The `skill` flag
  // covers the window's answer and the information button as well as the skill button itself.
  const auto pointAt = [](TutorialMark mark) {
    return TutorialAction{.skill = true, .mask = TutorialMaskChange::kBlack, .frame0 = mark, .cursor = mark};
  };
  const auto maskOff = [] { return TutorialAction{.mask = TutorialMaskChange::kOff}; };
  switch (step) {
    case BATTLE1_3_1:
    case BATTLE2_8_1:
    case BATTLE3_8_1:
    case BATTLE4_3_1:
      return maskOff();
    // An empty action is not the same as none: it leaves the mask alone and ends in NONE, while
    // nullopt would let TutorialActionOf fall through to its timed step to NEXT.
    case BATTLE1_3_2:
    case BATTLE1_3_3:
    case BATTLE1_3_4:
      return TutorialAction{};
    // The points are filled in the same step that allows the gauge, so the gauge is full when its
    // tap is asked for.
    case ADD2_5_1:
      return TutorialAction{.add = true,
                            .mask = TutorialMaskChange::kBlack,
                            .frame0 = TutorialMark::ActionGauge,
                            .cursor = TutorialMark::ActionGauge,
                            .addAction = TutorialAddAction::kFull};
    case MASTER3_2_1:
      return pointAt(TutorialMark::SkillButton);
    case MASTER3_2_2:
      return pointAt(TutorialMark::WindowYes);
    case MASTER3_2_4:
      return pointAt(TutorialMark::SkillInfoButton);
    default:
      return std::nullopt;
  }
}

}  // namespace

// The three groups name different steps, so their order does not matter now; if a step were added
// to two of them, the earlier group would win without notice.
TutorialAction TutorialActionOf(TutorialStep step) {
  for (const auto of : {DealOf, ChoiceOf, PointingOf}) {
    if (std::optional<TutorialAction> action = of(step)) return *std::move(action);
  }
  if (IsEndStep(step)) return {.next = Tutorial::TERM, .timer = 1};
  // A step that no rule names lifts the mask and passes on after a tenth of a second, so a new
  // step without a rule does not stop the tutorial.
  return {.mask = TutorialMaskChange::kOff, .next = Tutorial::NEXT, .timer = 0.1F};
}

// With {ACTION, TRY, BEAT} and leadingBeat the result has four cards when slot 1 has a member and
// three when it is empty. Leaving the BEAT out there keeps the other kinds with the members they
// were written for.
std::vector<CharaDef::OrderCardType> ScriptedOrder(const TutorialAction& action, bool slotOneHasMember) {
  std::vector<Card> cards;
  if (action.leadingBeat && slotOneHasMember) cards.push_back(Card::BEAT);
  cards.insert(cards.end(), action.order.begin(), action.order.end());
  return cards;
}

// The limit itself counts: a touch at 0.5 seconds is taken, one at 0.49 is dropped and has to be
// made again.
bool PanelTouchCounts(float tutorialTime, bool touchedPanel) {
  return touchedPanel && tutorialTime >= kPanelTouchDelay;
}

Tutorial AfterMessage(TutorialStep step) { return InterruptsAttack(step) ? Tutorial::NONE : Tutorial::INIT; }

// Values past END4 count as ended too, so a step number that has run beyond the script ends the
// guide and does not reach the timed fallback.
bool IsEndStep(TutorialStep step) {
  return step == END1 || step == END2 || step == END3 || step == END4 || ToInt(step) >= ToInt(END4);
}
bool HandsOnAtEnd(TutorialStep step) { return step == END1 || step == END2; }

// Heights are measured from the foot of the area, so a panel's `y` is its lower edge and a smaller
// value lies lower. The words first take x 200 to 920 and y 548 to 692, and only panels that reach
// into that place count.
float CaptionYOf(std::span<const Rect> panels) {
  // A panel's edge may touch the words; the gap keeps them from lying on its frame.
  constexpr float kGap = 8;
  const Rect words{kMessageX, kCaptionY, kMessageWidth, kMessageHeight};
  std::optional<float> lowest;
  for (const Rect& panel : panels) {
    if (panel.Overlaps(words)) lowest = std::min(lowest.value_or(panel.y), panel.y);
  }
  if (!lowest) return kCaptionY;
  // For a panel whose foot is at 600 this gives 600 - 8 - 144 = 448, which is used. For one at 400
  // it gives 248, under the 280 of the order cards, so the words stay at 548. The lowest foot that
  // still moves them is 432.
  const float below = *lowest - kGap - kMessageHeight;
  return below >= kOrderCardsTop ? below : kCaptionY;
}

}  // namespace battle
