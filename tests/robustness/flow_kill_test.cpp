// The game's flows that change an account, cut short by SIGKILL of the client or of the sandbox, and the start after
// them: a battle, a battle with a continue, a gacha pull, a purchase, a party save, a growth step and a visit to the
// tree house.
//
// Each flow is first played whole and to the answer of each of its sends, to learn the accounts that the sandbox may
// hold after a kill: the one before the flow, or the one after any of its sends, never a mix. The kills come at two
// kinds of moment: seeded random points of the flow in the game's own time, which fall at the same frames however
// busy the machine is, and, for each send, the moment at which the sandbox logs that it withholds the answer (a
// `timeout` fault: the request has reached it and is not applied; a `hold` fault: it has been applied). The start
// after a kill must reach the home, or resume the battle from the snapshot that the client stored, and leave the
// accounts as the kill left them, but for what the client still had to send: a purchase paid at the store, a
// battle's end.
//
// QUORREL_KILL_MOMENTS sets the number of random moments for each side (2 by default), QUORREL_KILL_SEED their seed.
#include <random>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/record.h"
#include "sandbox/state/account.h"
#include "sandbox/state/account_store.h"
#include "tests/robustness/drive_process.h"
#include "tests/support/temporary_folder.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

constexpr int kRandomMoments = 2;
constexpr unsigned kSeed = 20260610;

// A send of a flow: the steps from the idle screen that the last one left to the screen of the tap that sends it, the
// tap, and the steps until its answer has been shown and the screen is idle again. A send without a tap is one that
// the game makes by itself as the answer of the one before it comes, and the steps of that one wait for its answer.
struct Send {
  std::string_view command;
  std::string_view before;
  std::string_view tap;
  std::string_view answered;
};

struct Flow {
  std::string_view name;
  std::string_view player;
  // From a cold start to the idle screen where the flow begins.
  std::string_view reach;
  std::vector<Send> sends;
  // What the player does at the home of the start after a kill, to meet what the kill left unfinished.
  std::string_view again;
  // What the player does when a battle resumed from before its continue meets the offer of the continue again, and
  // the number of sends after whose answers the flow then stands: the start after a kill stops there, since the
  // battle, resumed, goes its own way.
  std::string_view continueAgain;
  // The same where the continue had been sent before the kill: the resumed battle sends it again by itself at that
  // offer, with no window, and the player meets the next offer, which stays unanswered.
  std::string_view continueResent;
  std::size_t continued = 0;
  // Whether it is killed at random moments too. A battle resumed after its continue goes its own way and may be felled
  // again, which a script cannot foresee; the moments at its requests come at the same frame in every run.
  bool isKilledAtRandom = true;
};

// The veteran's first quest, with 小溪 as her helper: a turn by hand, then on auto to the result.
const Flow kBattle{
    .name = "battle",
    .player = "veteran",
    .reach =
        "include {0}/tests/journeys/to-home.steps\n"
        "include {0}/tests/journeys/quest-hub-first-visit.steps\n"
        "tap node Btn_StoryQuest/Base\nwait text 選擇地圖上地點\nwait idle\nframes 30\ntap node 100101/100101\n"
        "wait text 選擇關卡\nwait idle\ntap node Quest_ListBar_Quest/10010101\nwait scene SceneBattleSelector\n"
        "wait text 選擇協助者\nwait idle\ntap text 小溪\nwait text 選擇隊伍\nwait idle\n",
    .sends = {{"QuestStart", "", "tap node Btn_ToBattle\n",
               "settle until request SceneBattle\nwait scene SceneBattle\nwait text 剩餘3\nwait idle\n"},
              {"QuestEnd",
               "tap node DeckAll/Chara01/TouchCollision\ntap node DeckAll/Chara02/TouchCollision\n"
               "tap node DeckAll/Chara03/TouchCollision\nwait text 回合2\nwait idle\ntap node MenuAll/Btn_Fast\n",
               "tap node MenuAll/Btn_Auto\n", "wait scene SceneBattleResult\nwait idle\n"}},
};

// The veteran's 不散的暴風, whose storm fells her party: the continue revives it for stones, and it wins on auto.
const Flow kContinue{
    .name = "continue",
    .player = "veteran",
    .reach =
        "include {0}/tests/journeys/to-home.steps\n"
        "include {0}/tests/journeys/quest-hub-first-visit.steps\n"
        "tap node Btn_EtceteraQuest/Base\nwait text 寶箱濁靈的巢穴\nwait idle\ntap text 濁靈大量出現！\n"
        "wait text 選擇關卡\nwait idle\ndrag 800 560 800 200\nframes 30\n"
        "tap node Quest_ListBar_Quest/81010105\nwait scene SceneBattleSelector\nwait text 選擇協助者\nwait idle\n"
        "tap text 小溪\nwait text 選擇隊伍\nwait idle\n",
    .sends = {{"QuestStart", "", "tap node Btn_ToBattle\n",
               "settle until request SceneBattle\nwait scene SceneBattle\nwait idle\n"},
              {"QuestEnd",
               "tap node MenuAll/Btn_Fast\ntap node MenuAll/Btn_Auto\n"
               "wait node GUI_BattleContinue_Window/Base/Window/ButtonR\nwait idle\nframes 40\n",
               "tap node GUI_BattleContinue_Window/Base/Window/ButtonR\n", "wait idle\n"},
              // The battle's end, which the battle on auto sends.
              {"QuestEnd", "", "wait scene SceneBattleResult\n", "wait idle\n"}},
    .continueAgain =
        "wait node GUI_BattleContinue_Window/Base/Window/ButtonR\nwait idle\nframes 40\n"
        "tap node GUI_BattleContinue_Window/Base/Window/ButtonR\nwait idle\n",
    .continueResent = "wait node GUI_BattleContinue_Window/Base/Window/ButtonR\nwait idle\n",
    .continued = 2,
    .isKilledAtRandom = false,
};

const Flow kGacha{
    .name = "gacha",
    .player = "veteran",
    .reach = "include {0}/tests/journeys/to-home.steps\ntap text 招待\nwait scene SceneGacha\nwait idle\n",
    .sends = {{"GachaExec", "tap text 1次\nwait text 確認本次招待\nwait idle\n", "tap text 決定\n",
               "settle until text 再轉一次\nwait node GUI_GachaResult/Buttons/Btn_Next\nwait idle\n"}},
};

// The starter's first purchase, the daily pack, once her birth month is stored. The store takes the payment between
// the tap and the send.
const Flow kPurchase{
    .name = "purchase",
    .player = "starter",
    .reach =
        "include {0}/tests/journeys/to-home.steps\nwait idle\ntap node Btn_BuyStone\nwait text 閃亮亮&禮包購買\n"
        "wait idle\ntap text 限定\nwait idle\ntap text 閃亮亮（有償）60個\nwait text 請進行年齡驗證\ntap text 是\n"
        "wait node GUI_Cmn_Window_Age/Base/Window\nwait idle\ntap node Input_Base/InputField_L\ntype 1990\n"
        "tap node Input_Base/InputField_R\ntype 4\ntap node GUI_Cmn_Window_Age/Base/Window/ButtonC\n"
        "wait text 已完成您的年齡確認\ntap text 關閉\nwait idle\n",
    .sends = {{"Purchase",
               "tap text 閃亮亮（有償）60個\nwait node GUI_Cmn_SetItemDetailWindow/Base/Window\nwait idle\n",
               "tap node GUI_Cmn_SetItemDetailWindow/BtnOk\n", "wait text 確認購買視窗\nwait idle\n"}},
    // The store's window, as it opens, sends the receipts that the store has been paid for and the server has not
    // answered.
    .again = "tap node Btn_BuyStone\nwait text 閃亮亮&禮包購買\nwait idle\n",
};

// The veteran's first party renamed, and kept as the editor is left.
const Flow kPartySave{
    .name = "party",
    .player = "veteran",
    .reach =
        "include {0}/tests/journeys/to-home.steps\ntap node FooterMenu/Btn_02\nwait scene SceneCharaEdit\n"
        "wait idle\ntap text 隊伍\nwait idle\n",
    .sends = {{"DeckUpdate",
               "tap text 改名\nwait node Window_PartyName\nwait idle\n"
               "tap node Window_PartyName/Base/Window/UserInfo/InputField\n"
               "key backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
               "key backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
               "type 森林探險隊\ntap node Window_PartyName/Base/Window/ButtonR\nwait text 森林探險隊\nwait idle\n"
               "tap node TitleBase/Btn_Back\nwait text 編成已變更\nwait idle\n",
               "tap text 保存並移動\n", "wait text 隊長技能成長\nwait idle\n"}},
};

// 小楓 eats two 蘋果糰子.
const Flow kGrowth{
    .name = "growth",
    .player = "veteran",
    .reach =
        "include {0}/tests/journeys/to-home.steps\ntap node FooterMenu/Btn_02\nwait scene SceneCharaEdit\n"
        "wait idle\ntap text 朋友成長\nwait node SelCharaGrow/GUI_CharaGrow\nwait idle\nframes 20\ntap text 小楓\n"
        "wait idle\nframes 30\n",
    .sends = {{"CharaLevelUp",
               "tap node LevelUp/Base/ScrollView/Viewport/Content/0/Grid/0/Icon_Item\n"
               "tap node LevelUp/Base/ScrollView/Viewport/Content/0/Grid/0/Icon_Item\nframes 10\n"
               "tap node WindowBase/ButtonR\nwait node Window_LvUp/Base/Window\nwait idle\n",
               "tap node Window_LvUp/Base/Window/ButtonR\n",
               "frames 30\ntap at 900 300\nwait idle\nframes 200\nexpect text Lv.42/50\n"}},
};

// The veteran opens her tree house, which reads and so clears her received stamps, and visits the first room that
// she follows, which both rooms record.
const Flow kTreeHouse{
    .name = "treehouse",
    .player = "veteran",
    .reach = "include {0}/tests/journeys/to-home.steps\n",
    .sends = {{"MasterRoomGetData", "", "tap text 樹屋\n",
               "wait scene SceneTreeHouse\nwait text 已獲得貼圖\nwait idle\n"
               "tap node Window_GetStamp/Base/Window/BtnClose\nwait idle\n"},
              {"MasterRoomVisit", "tap text 交流\nwait text 河邊的小木屋\nwait idle\n",
               "tap node List/ScrollView/Viewport/Content/0/BaseImage/Img_Line/Btn_Mission\n",
               "wait node StampAll/01/Icon_Stamp\nwait idle\n"}},
};

const Flow* const kFlows[] = {&kBattle, &kContinue, &kGacha, &kPurchase, &kPartySave, &kGrowth, &kTreeHouse};

// What the script logs as the flow begins, once its reach is over.
constexpr std::string_view kFlowBegins = "resident memory, the flow begins";

bool SendsByItself(const Send& send) { return send.tap.empty(); }

// The steps of a flow to the answer of its first `sends` sends; with a fault, on to the next one, ordered for it just
// before the tap that sends it, or that sends the one before it.
std::string ScriptOf(const Flow& flow, std::size_t sends, std::string_view fault = "") {
  std::optional<std::size_t> armedAt;
  if (!fault.empty()) armedAt = SendsByItself(flow.sends[sends]) ? sends - 1 : sends;
  std::string script = fmt::format("{}memory the flow begins\n", flow.reach);
  for (std::size_t index = 0; index < (armedAt ? sends + 1 : sends); ++index) {
    const Send& send = flow.sends[index];
    script += send.before;
    if (armedAt == index) script += fmt::format("fault {} {}\n", flow.sends[sends].command, fault);
    script += send.tap;
    script += send.answered;
  }
  return fmt::format(fmt::runtime(script), fs::current_path().string());
}

// What the client has stored.
struct StoredTransaction {
  std::string transaction_id;
  RECORD(transaction_id);
};
struct StoredBattle {
  int battleEndStatus = 0;
  int autoOrder = 0;
  int wave = 0;
  int turn = 0;
  int continueCount = 0;
  RECORD(battleEndStatus, autoOrder, wave, turn, continueCount);
};
constexpr int kCleared = 1;

struct Device {
  std::optional<StoredBattle> battle;
  // A continue sent and not yet answered.
  bool continueSent = false;
  std::vector<StoredTransaction> openPurchases;
};

// Every account of the sandbox by its id, as JSON: what it holds and has done. Left out are the logins, which every
// start changes, the marks of what is new and of the missions achieved, which the screens send as they open, and the
// party's strength that the client reports. Times are left out too, as is the store's id of a transaction: what a start
// after a kill sends or grants comes later than in the runs without kills, and the store pays anew in each run.
using Accounts = std::map<std::string, std::string>;

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The JSON with the number of each key that names a time made 0: a key of letters, digits and underscores that holds
// "time" or "_at", or is "day". Read through once: a regular expression over every account, which each kill reads
// twice, was two thirds of the test's own processor time under the sanitizers.
std::string WithTimesZero(std::string_view json) {
  std::string text;
  text.reserve(json.size());
  std::size_t at = 0;
  while (at < json.size()) {
    if (json[at] == '"') {
      std::size_t end = at + 1;
      while (end < json.size() && IsWordCharacter(json[end])) ++end;
      const std::string_view key = json.substr(at + 1, end - at - 1);
      const bool isTime =
          key.find("time") != std::string_view::npos || key.find("_at") != std::string_view::npos || key == "day";
      std::size_t number = end + 2;
      if (number < json.size() && json[number] == '-') ++number;
      std::size_t past = number;
      while (past < json.size() && IsDigit(json[past])) ++past;
      if (isTime && end + 1 < json.size() && json[end] == '"' && json[end + 1] == ':' && past > number) {
        text.append(json.substr(at, end + 1 - at)).append(":0");
        at = past;
        continue;
      }
    }
    text += json[at++];
  }
  return text;
}

std::string Comparable(sandbox::Account account) {
  account.identity = {};
  account.profile = {};
  account.mission = {};
  account.holdings.missions = {};
  account.holdings.player.last_login_time = 0;
  account.holdings.player.first_daily_mission_achieve_time = 0;
  account.party.total_status = 0;
  for (sandbox::PurchaseRecord& record : account.purchase.records) record.transaction_id.clear();
  return WithTimesZero(ToJson(account));
}

// Where two accounts first differ, for a message.
std::string FirstDifference(std::string_view left, std::string_view right) {
  const auto [atLeft, atRight] = std::ranges::mismatch(left, right);
  const std::size_t at = atLeft - left.begin();
  constexpr std::size_t kAround = 120;
  const std::size_t from = at > kAround ? at - kAround : 0;
  return fmt::format("…{}… against …{}…", left.substr(from, 2 * kAround), right.substr(from, 2 * kAround));
}

std::string Differences(const Accounts& found, const Accounts& wanted) {
  std::string text;
  for (const auto& [id, document] : wanted) {
    const auto it = found.find(id);
    if (it == found.end()) {
      text += fmt::format("\n  {} is missing", id);
    } else if (it->second != document) {
      text += fmt::format("\n  {}: {}", id, FirstDifference(it->second, document));
    }
  }
  for (const auto& [id, document] : found) {
    if (!wanted.contains(id)) text += fmt::format("\n  {} is new", id);
  }
  return text;
}

bool IsBattleRunning(const Accounts& accounts) {
  return std::ranges::any_of(accounts, [](const auto& account) {
    return FromJson<sandbox::Account>(account.second).quest.running_battle != 0;
  });
}

// The accounts once the title's check has given up the battle that the client no longer has: nothing is granted, and
// a battle that the player never had gives its stamina back and is kept for the next start of its quest.
Accounts WithTheBattleGivenUp(Accounts accounts) {
  for (auto& [id, document] : accounts) {
    sandbox::Account account = FromJson<sandbox::Account>(document);
    sandbox::QuestState& quest = account.quest;
    if (quest.running_battle != 0 && !quest.running_begun) {
      account.holdings.player.stamina += quest.running_stamina;
      std::erase_if(quest.lost_battles,
                    [&](const sandbox::LostBattle& lost) { return lost.quest_id == quest.running_quest; });
      quest.lost_battles.push_back({quest.running_quest, quest.running_answer});
    }
    quest.running_battle = quest.running_quest = quest.running_deck = quest.running_stamina = quest.running_friend = 0;
    quest.running_continues = 0;
    quest.running_begun = false;
    quest.running_start = {};
    quest.running_answer = {};
    quest.running_party.clear();
    quest.running_drops.clear();
    document = Comparable(std::move(account));
  }
  return accounts;
}

std::size_t RandomMoments() {
  const char* moments = std::getenv("QUORREL_KILL_MOMENTS");
  return moments ? ParseInt(moments).value_or(kRandomMoments) : kRandomMoments;
}

unsigned Seed() {
  const char* seed = std::getenv("QUORREL_KILL_SEED");
  return seed ? static_cast<unsigned>(ParseInt(seed).value_or(kSeed)) : kSeed;
}

class FlowKillTest : public testing::TestWithParam<const Flow*> {
 protected:
  const Flow& flow() const { return *GetParam(); }
  fs::path Folder() const { return folder_ / "device"; }
  std::string Log() const { return ReadFile(Folder() / "drive.log").value_or(""); }
  std::vector<std::string> Options() const { return {"--player", std::string(flow().player)}; }

  fs::path Script(std::string_view name, const std::string& steps) const {
    const fs::path file = folder_ / fmt::format("{}.journey", name);
    WriteFile(file, steps);
    return file;
  }

  // A run of the steps on a new device, with a sandbox of its own.
  std::unique_ptr<Drive> FirstRun(const std::string& steps) const {
    fs::remove_all(Folder());
    return std::make_unique<Drive>(Folder(), Script("flow", steps), Options());
  }

  // Once both sides have ended, the test opens the database to write, so that SQLite can recover the log that a kill
  // leaves, and checks it whole. A damaged database fails the test here, and would keep the sandbox from starting.
  Accounts ReadAccounts() const {
    Accounts accounts;
    const fs::path file = Folder() / "server" / sandbox::AccountStore::kFileName;
    if (!fs::exists(file)) return accounts;
    const sandbox::Database database(file, sandbox::Database::Access::kReadWrite);
    sandbox::Statement check = database.Prepare("PRAGMA integrity_check");
    EXPECT_TRUE(check.Step() && check.Text(0) == "ok") << "the sandbox's database is damaged";
    if (!database.HasTable("accounts")) return accounts;
    sandbox::Statement rows = database.Prepare("SELECT account_id, document FROM accounts");
    while (rows.Step()) accounts[rows.Text(0)] = Comparable(FromJson<sandbox::Account>(rows.Text(1)));
    return accounts;
  }

  Device ReadDevice() const {
    Device device;
    const std::optional<std::string> text = ReadFile(Folder() / "client/data/preferences.json");
    if (!text) return device;
    const auto texts = FromJson<StoredPreferences>(*text).texts;
    if (const auto battle = texts.find("battleRestart"); battle != texts.end()) {
      device.battle = FromJson<StoredBattle>(battle->second);
    }
    device.continueSent = texts.contains("battleContinueSent");
    if (const auto open = texts.find("local_store_transactions"); open != texts.end()) {
      device.openPurchases = FromJson<std::vector<StoredTransaction>>(open->second);
    }
    return device;
  }

  // The log line of the sandbox as it withholds the answer to the send.
  bool IsWithheld(const Send& send) const { return HasText(Log(), fmt::format("{}.do withheld", send.command)); }

  // The accounts after the flow's first i sends, in runs without kills, and how long the flow takes. Before a send that
  // the game makes by itself the run cannot stop: that send is withheld unapplied, and the run ends there.
  void PlayCleanRuns() {
    for (std::size_t sends = 0; sends <= flow().sends.size(); ++sends) {
      if (sends < flow().sends.size() && SendsByItself(flow().sends[sends])) {
        const std::unique_ptr<Drive> drive = FirstRun(ScriptOf(flow(), sends, "timeout"));
        ASSERT_TRUE(KillWhen(*drive, Victim::kClient, [&] { return IsWithheld(flow().sends[sends]); })) << Log();
      } else {
        const std::unique_ptr<Drive> drive = FirstRun(ScriptOf(flow(), sends));
        std::optional<std::int64_t> begun;
        drive->WaitFor([&] {
          if (!begun && HasText(Log(), kFlowBegins)) begun = drive->GameTime();
          return false;
        });
        ASSERT_EQ(drive->Wait(), 0) << "a run without kills, to send " << sends << "\n" << Log();
        ASSERT_TRUE(begun) << Log();
        flowLength_ = drive->GameTime().value_or(*begun) - *begun;
      }
      states_.push_back(ReadAccounts());
    }
  }

  // Which of the states of the runs without kills these accounts are, from the first one that may be.
  std::optional<std::size_t> StateOf(const Accounts& accounts, std::size_t from = 0) const {
    for (std::size_t index = from; index < states_.size(); ++index) {
      if (states_[index] == accounts) return index;
    }
    return std::nullopt;
  }

  std::string NoStateMessage(const Accounts& accounts) const {
    std::string text = "the accounts are none that the flow leaves between its sends:";
    for (std::size_t index = 0; index < states_.size(); ++index) {
      text += fmt::format("\n after {} sends:{}", index, Differences(accounts, states_[index]));
    }
    return text;
  }

  // A battle resumed from before its continue, which offers it again.
  bool OffersTheContinueAgain(const Device& device) const {
    return !flow().continueAgain.empty() && device.battle && device.battle->battleEndStatus != kCleared &&
           device.battle->continueCount == 0;
  }

  // The start after a kill: back to the battle that the client stored while the sandbox still runs it, and on to its
  // result, or to its continue; else to the home.
  std::string NextStart(const Device& device, const Accounts& accounts) const {
    if (!device.battle || !IsBattleRunning(accounts)) {
      return fmt::format("include {}/tests/journeys/to-game.steps\nwait scene Home\nwait idle\n{}",
                         fs::current_path().string(), flow().again);
    }
    std::string steps = fmt::format(
        "include {}/tests/journeys/to-title.steps\ntap node Base_Img\ntap text 立即遊玩\nwait text 確認重啟戰鬥\n"
        "wait idle\ntap text 是\n",
        fs::current_path().string());
    const StoredBattle& battle = *device.battle;
    if (battle.battleEndStatus != kCleared) {
      // Stored before its first turn, it starts over from its first wave.
      const bool hasBegun = battle.wave > 0;
      steps += fmt::format("wait scene SceneBattle\nwait text 剩餘\nexpect text 回合{}\nexpect text WAVE {}/\n",
                           hasBegun ? battle.turn + 1 : 1, hasBegun ? battle.wave : 1);
      if (battle.autoOrder <= 0) steps += "tap node MenuAll/Btn_Auto\n";
      if (OffersTheContinueAgain(device)) {
        return steps + std::string(device.continueSent ? flow().continueResent : flow().continueAgain);
      }
    }
    return steps + "wait scene SceneBattleResult\nwait idle\n";
  }

  // The accounts after the kill are one of the states that the flow passes through, the one named if any; the next
  // start goes on from there.
  void ExpectWholeAfterTheKill(const std::string& moment, std::optional<std::size_t> wanted = std::nullopt) {
    SCOPED_TRACE(moment);
    const Accounts killed = ReadAccounts();
    const Device device = ReadDevice();
    const std::optional<std::size_t> state = StateOf(killed);
    ASSERT_TRUE(state) << NoStateMessage(killed);
    if (wanted) EXPECT_EQ(*state, *wanted) << "sends applied when the kill came";

    const std::string steps = NextStart(device, killed);
    Drive next(Folder(), Script("next", steps), Options());
    ASSERT_EQ(next.Wait(), 0) << steps << "\n" << Log();
    const Accounts after = ReadAccounts();
    EXPECT_THAT(ReadDevice().openPurchases, testing::IsEmpty()) << "a purchase paid at the store is left open";
    // What the next start may still send: the battle's end, or the receipt that the store has paid for, whose grant
    // the sandbox may have stored already. A battle that only the sandbox knows is given up.
    const bool mayEndTheBattle = HasText(steps, "確認重啟戰鬥");
    const bool mayPay = !device.openPurchases.empty();
    std::string_view road = mayPay ? "the paid receipt sent again" : "the home";
    const bool continuesAgain = mayEndTheBattle && OffersTheContinueAgain(device);
    if (continuesAgain) {
      road = device.continueSent ? "the battle resumed and its continue sent again by itself"
                                 : "the battle resumed and its continue taken again";
    } else if (mayEndTheBattle) {
      road = device.battle->battleEndStatus == kCleared ? "the battle resumed at its clear"
             : device.battle->wave > 0                  ? "the battle resumed at its turn and played to its end"
                                                        : "the battle started over and played to its end";
    }
    ++found_[fmt::format("{} of {} sends applied, then {}", *state, flow().sends.size(), road)];
    if (!mayEndTheBattle && IsBattleRunning(killed)) {
      EXPECT_EQ(after, WithTheBattleGivenUp(killed)) << Differences(after, WithTheBattleGivenUp(killed));
      return;
    }
    const std::optional<std::size_t> then = StateOf(after, *state);
    ASSERT_TRUE(then) << "after the next start, " << NoStateMessage(after);
    if (continuesAgain) {
      EXPECT_EQ(*then, flow().continued) << "the continue was not paid for once";
    } else if (mayEndTheBattle || mayPay) {
      EXPECT_EQ(*then, states_.size() - 1) << "the next start did not finish the flow";
    } else {
      EXPECT_EQ(*then, *state) << "the next start changed the accounts";
    }
  }

  TemporaryFolder folder_;
  std::vector<Accounts> states_;
  // How long the flow lasts in the game's own time, which goes the same in every run, in milliseconds.
  std::int64_t flowLength_ = 0;
  // What the kills left, and how many left it.
  std::map<std::string, int> found_;
};

TEST_P(FlowKillTest, EveryAccountStaysWholeWhenEitherSideIsKilled) {
  PlayCleanRuns();
  ASSERT_FALSE(HasFailure());
  const auto start = Clock::now();
  std::mt19937 random(Seed());
  std::uniform_real_distribution<double> share(0, 1);
  for (const Victim victim : {Victim::kClient, Victim::kSandbox}) {
    const std::string_view side = NameOf(victim);
    // Seeded points in time within the flow, from the end of its reach to the end of its last answer.
    for (std::size_t count = 0; flow().isKilledAtRandom && count < RandomMoments(); ++count) {
      const double at = share(random);
      const std::unique_ptr<Drive> drive = FirstRun(ScriptOf(flow(), flow().sends.size()));
      std::optional<GameMoment> when;
      KillWhen(*drive, victim, [&] {
        if (!when && HasText(Log(), kFlowBegins)) {
          when.emplace(*drive,
                       static_cast<double>(drive->GameTime().value_or(0)) + static_cast<double>(flowLength_) * at);
        }
        return when && when->HasCome();
      });
      ExpectWholeAfterTheKill(fmt::format("{} killed at {:.0f}% of the flow", side, at * 100));
    }
    // The moment that a kill test cannot hit by chance: the request has reached the sandbox, and its answer has not
    // gone out; the sandbox has applied it (`hold`) or not (`timeout`). Stopped by the log line of the fault.
    for (std::size_t index = 0; index < flow().sends.size(); ++index) {
      const Send& send = flow().sends[index];
      for (const std::string_view fault : {"timeout", "hold"}) {
        const std::unique_ptr<Drive> drive = FirstRun(ScriptOf(flow(), index, fault));
        const bool came = KillWhen(*drive, victim, [&] { return IsWithheld(send); });
        ASSERT_TRUE(came) << "the flow did not reach " << send.command << "\n" << Log();
        ExpectWholeAfterTheKill(
            fmt::format("{} killed as {} reached the sandbox, {}", side, send.command,
                        fault == "hold" ? "applied and not answered" : "neither applied nor answered"),
            fault == "hold" ? index + 1 : index);
      }
    }
  }
  int kills = 0;
  for (const auto& [what, count] : found_) kills += count;
  RecordProperty("kills", kills);
  fmt::print("{}: {} kills in {} s, after the runs without kills\n", flow().name, kills,
             std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count());
  for (const auto& [what, count] : found_) fmt::print("  {} x {}\n", count, what);
}

INSTANTIATE_TEST_SUITE_P(Flows, FlowKillTest, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<const Flow*>& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace robustness
