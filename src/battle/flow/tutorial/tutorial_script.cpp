#include "battle/flow/tutorial/tutorial_script.h"

#include <fmt/format.h>

#include "engine/templates/record_asset.h"

namespace battle {

REGISTER_RECORD_ASSET(TutorialBattleNames);

namespace {

using enum TutorialStep;
using Card = CharaDef::OrderCardType;

constexpr const char* kGuide = "1001";
constexpr const char* kTeacher = "0022";
constexpr const char* kPartnerIcon = "0002";

TutorialInfo Panel(std::string number) { return {.panel = std::move(number)}; }
TutorialInfo Message(std::string icon, std::vector<std::string> lines) {
  return {.icon = std::move(icon), .lines = std::move(lines)};
}

}  // namespace

std::optional<TutorialInfo> TutorialInfoOf(TutorialStep step, const TutorialBattleNames& n) {
  const std::string& chain = n.chain;
  const std::string& move = n.specialMove;
  switch (step) {
    case INFO1_0_1:
      return Panel("1");
    case INFO1_1_1:
      return Message(kGuide, {"為了打贏灰棘獸，\n大家互相合作攻擊吧！"});
    case INFO1_1_2:
      return Message(kPartnerIcon, {"來～，大家一起啪～鏘地打敗它們吧！"});
    case INFO1_1_3:
      return Message(kGuide, {"這裡可以自由選擇3次行動喔\n實際選擇看看吧！"});
    case INFO1_3_1:
      return Message(kGuide, {"在Action後獲得了奇蹟點數！", "我們把奇蹟點數稱作MP，",
                              fmt::format("MP累積起來之後，\n就能使出『{}』喔！", move)});
    case INFO1_3_2:
      return Message(kGuide, {"Try則可進行氣力值蓄力！", "氣力值蓄力可以讓下一回合的\n攻擊變得更強喔。"});
    case INFO1_3_3:
      return Message(kGuide, {"Beat則是可以發動\n朋友擅長的攻擊！"});
    case RESULT1_4_1:
      return Message(kGuide, {"做得好，大家！", "好，那麼就回去囉！"});
    case INFO1_0_2:
      return Panel("2");
    case INFO2_1_1:
      return Message(
          kTeacher, {fmt::format("那麼，開始{}老師的課外教學囉！", n.teacher), "在戰鬥中，『同伴的幫助』是很重要的呢。",
                     "隊長候補， 首先請按照我所說的\n下達戰鬥指令吧。"});
    case INFO2_4_1:
      return Message(
          kTeacher,
          {"做得非常好！", "如果向不同的朋友們連續下達同樣的指令，\n大家就能團結合作使出更強大的攻擊喔！",
           fmt::format("這就叫做『{}』。", chain), fmt::format("『{}』的效果，\n會隨著指令的種類而不同喔。", chain),
           fmt::format("而且『{}』還有一個\n意想不到的效果呢！", chain)});
    case INFO2_6_1:
      return Message(kTeacher, {fmt::format("『{}』也能增加\n可以下達指令的次數喔！", chain),
                                "如此一來協力攻擊也就更容易了呢！", "這下明白為什麼和同伴\n團結合作這麼重要了吧！",
                                "這裡考試會考，要好好記起來喔\n好、那我們繼續吧！"});
    case RESULT2_9_1:
      return Message(kTeacher, {"做得太好了！\n給你一個好棒花花！"});
    case INFO2_0_1:
      return Panel("3");
    case INFO3_1_1:
      return Message(kTeacher, {fmt::format("今天是{}老師的第二堂課外教學！", n.teacher)});
    case INFO3_1_2:
      return Message(kGuide, {"從這裡開始，我也會出手幫忙的。"});
    case INFO3_1_3:
      return Message(kTeacher, {"在與灰棘獸的戰鬥中\n隊長下達的指令至關重要，",
                                "但、隊長的工作\n可不只有下指令而已喔。", fmt::format("對吧，{}？", n.guide)});
    case INFO3_1_4:
      return Message(kGuide, {"是的！", "請按這裡！"});
    case INFO3_3_1:
      return Message(kGuide, {fmt::format("這樣就能改變\n下達給{}的指令了！", n.partner)});
    case INFO3_3_2:
      return Message(kTeacher, {fmt::format("如此一來，\n就能發動『{}』了呢。", chain)});
    case INFO3_6_1:
      return Message(kTeacher, {fmt::format("！　透過Action和『{}』，\nMP已經集滿了呢！", chain),
                                fmt::format("現在{}可以使出\n『{}』了喔！", n.partner, move)});
    case INFO3_6_2:
      return Message(kGuide, {fmt::format("『{}』是消耗累積的MP\n使出的攻擊。", move),
                              "威力非常強大，\n最適合用來給敵人最後一擊！"});
    case INFO3_6_3:
      return Message(kTeacher, {"所以…就是現在！！\n馬上來使用看看吧！"});
    case RESULT3_9_1:
      return Message(kGuide, {"漂亮！"});
    case RESULT3_9_2:
      return Message(kTeacher, {"做得真是太好了！\n給你兩個好棒花花！"});
    case INFO3_0_1:
      return Panel("4");
    case INFO3_0_2:
      return Panel("5");
    case INFO4_1_1:
      return Message(kTeacher,
                     {"最後再教你一個東西，", fmt::format("這次請對{}以外的\n所有朋友下達戰鬥指令吧。", n.partner)});
    case INFO4_4_1:
      return Message(kTeacher,
                     {fmt::format("請看看{}。", n.partner), "沒有接收到戰鬥指令的朋友\n就會像這樣待機，等待下次的行動",
                      "這就叫做『待機技能』。", "有時候『是否要對這個朋友下達指令』\n也是很重要的喔。",
                      "那麼、隊長…我能教你的就到此為止，\n剩下的要靠你自己了。",
                      "好好回想我至今教給你的東西，\n自由下達戰鬥指令吧。", "那麼…現在開始、是畢業測驗！！"});
    case INFO4_0_1:
      return Panel("6");
    default:
      return std::nullopt;
  }
}

std::string TutorialPanelPath(std::string_view panel) {
  return fmt::format("Texture2D/Tutorial/Battle/tutorial_battle_0{}", panel);
}
std::string TutorialIconPath(std::string_view icon) {
  return fmt::format("Texture2D/Icon_Chara/Chara/icon_chara_{}", icon);
}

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

bool InterruptsAttack(TutorialStep step) { return step == INFO1_3_1 || step == INFO1_3_2 || step == INFO1_3_3; }
bool KeepsMessageUp(TutorialStep step) { return step == INFO3_1_4; }
bool ForwardsThirdCardTouch(TutorialStep step) { return step == INFO3_6_1; }

TutorialAction TutorialActionOf(TutorialStep step) {
  const auto choose = [](int card) {
    return TutorialAction{.card = card, .mask = TutorialMaskChange::kBlack, .frame0 = TutorialMark::Card};
  };
  const auto order = [](std::vector<Card> cards) {
    return TutorialAction{.order = std::move(cards), .leadingBeat = true};
  };
  const auto pointAt = [](TutorialMark mark) {
    return TutorialAction{.skill = true, .mask = TutorialMaskChange::kBlack, .frame0 = mark, .cursor = mark};
  };
  const auto maskOff = [] { return TutorialAction{.mask = TutorialMaskChange::kOff}; };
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
      return order({Card::ACTION, Card::TRY, Card::BEAT, Card::TRY});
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
    case BATTLE1_3_1:
    case BATTLE2_8_1:
    case BATTLE3_8_1:
    case BATTLE4_3_1:
      return maskOff();
    case BATTLE1_3_2:
    case BATTLE1_3_3:
    case BATTLE1_3_4:
      return {};
    case BATTLE2_3_1: {
      TutorialAction action = order({Card::ACTION, Card::ACTION, Card::ACTION});
      action.mask = TutorialMaskChange::kOff;
      return action;
    }
    case ADD2_5_1:
      return {.add = true,
              .mask = TutorialMaskChange::kBlack,
              .frame0 = TutorialMark::ActionGauge,
              .cursor = TutorialMark::ActionGauge,
              .addAction = TutorialAddAction::kFull};
    case MASTER3_2_1:
      return pointAt(TutorialMark::SkillButton);
    case MASTER3_2_2:
      return pointAt(TutorialMark::WindowYes);
    case MASTER3_2_3: {
      TutorialAction action = choose(3);
      action.order = {Card::ACTION};
      action.hideCursor = true;
      return action;
    }
    case MASTER3_2_4:
      return pointAt(TutorialMark::SkillInfoButton);
    case BATTLE3_5_1: {
      TutorialAction action = order({Card::ACTION, Card::BEAT, Card::TRY});
      action.mask = TutorialMaskChange::kOff;
      return action;
    }
    case BEATARTS3_7_1:
      return {.arts = 3, .mask = TutorialMaskChange::kBlack, .frame0 = TutorialMark::Arts3, .fullMpSlot3 = true};
    default:
      break;
  }
  if (IsEndStep(step)) return {.next = Tutorial::TERM, .timer = 1};
  return {.mask = TutorialMaskChange::kOff, .next = Tutorial::NEXT, .timer = 0.1F};
}

std::vector<CharaDef::OrderCardType> ScriptedOrder(const TutorialAction& action, bool slotOneHasMember) {
  std::vector<Card> cards;
  if (action.leadingBeat && slotOneHasMember) cards.push_back(Card::BEAT);
  cards.insert(cards.end(), action.order.begin(), action.order.end());
  return cards;
}

bool PanelTouchCounts(float tutorialTime, bool touchedPanel) {
  return touchedPanel && tutorialTime >= kPanelTouchDelay;
}

Tutorial AfterMessage(TutorialStep step) { return InterruptsAttack(step) ? Tutorial::NONE : Tutorial::INIT; }

bool IsEndStep(TutorialStep step) {
  return step == END1 || step == END2 || step == END3 || step == END4 || ToInt(step) >= ToInt(END4);
}
bool HandsOnAtEnd(TutorialStep step) { return step == END1 || step == END2; }

}  // namespace battle
