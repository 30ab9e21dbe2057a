/*
 * Plays a client's requests against the sandbox server and then compares the answers with the
 * account that Stored() reads back. A test sets its options, restarts where it changed them, and
 * registers before it asks for anything else. Send makes and delivers a request in one step, while
 * Compose and Deliver part the two, so that one envelope can be delivered twice as a retry. A
 * story-only quest runs from a start, which hands out a hash, to an end that must bring that hash
 * back.
 */
#include "data/item/item_def.h"
#include "net/protocol/player.h"
#include "net/protocol/quest.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/new_player.h"
#include "sandbox/rules/quests.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

class TutorialTest : public SandboxTest {
 protected:
  LoginResponse Login() { return Send<LoginDescriptor>({.uuid = me.uuid, .secure_id = SecureId()}); }
  // Starts from the stored player and changes the name alone, so the tutorial step and the other
  // fields go back as they were and only the name is judged.
  PlayerInfoChangeResponse Name(const std::string& name) {
    PlayerInfo wanted = Stored().holdings.player;
    wanted.player_name = name;
    return Send<PlayerInfoChangeDescriptor>({.playerInfo = wanted});
  }
};

TEST_F(TutorialTest, ANewPlayerStartsNamelessAndOneStartedLaterHasGivenAName) {
  const struct {
    PlayerKind kind;
    // Left empty, the kind's own step stands: 1 for New, 23 for Starter. A given step overrides
    // it, so a Starter with 21 is stored at 21.
    std::optional<int> step;
    int stored;
    std::string name;
  } cases[] = {{PlayerKind::New, {}, 1, ""},
               {PlayerKind::New, 2, 2, ""},
               {PlayerKind::New, 19, 19, "旅人"},
               {PlayerKind::Starter, {}, 23, "旅人"},
               {PlayerKind::Starter, 21, 21, "旅人"}};
  for (const auto& [kind, step, stored, name] : cases) {
    options.player = kind;
    options.tutorialStep = step;
    // The restart comes after the options are set and before the registration, so the new account
    // is made under this row's options.
    Restart();
    Register();
    const PlayerInfo player = *Login().assets.player_info;
    EXPECT_EQ(std::pair(player.tutorial_step, player.player_name), std::pair(stored, name)) << EnumName(kind);
    // Only step 23 counts as finished: the Starter put back to 21 has no finishing time, although
    // it has a name.
    EXPECT_EQ(Stored().profile.tutorial_finished_at != 0, stored == 23) << EnumName(kind);
  }
}

TEST_F(TutorialTest, ANameMustBeShortPlainFullWidthAndNoneOfTheStaffs) {
  options.player = PlayerKind::New;
  Restart();
  Register();
  // The step's save of a nameless player keeps its blank name.
  PlayerInfo step = Stored().holdings.player;
  step.tutorial_step = 2;
  // The stored name travels back unchanged with the new step, and the answer is still 1. Were it
  // refused, a player could not save a step before choosing a name.
  EXPECT_EQ(Send<PlayerInfoChangeDescriptor>({.playerInfo = step}).result_name, 1);

  const struct {
    std::string name;
    bool taken;
  } cases[] = {{"   ", false},
               {"　　", false},
               {"　阿　明", true},
               {"新人", true},
               {"十個字的名字剛剛好吧", true},
               {"十一個字的名字太長了吧", false},
               {"<b>", false},
               {"官方小幫手", false},
               {"gm阿明", false},
               {"GM阿明", false},
               {"Quorrel隊長", false},
               {"阿明", true},
               {"Mia", false},
               {"Ｍｉａ", true},
               {"阿明2", false},
               {"阿明２", true},
               {"阿 明", false},
               {"ﾐｱ", false},
               {"ミア", true},
               {"阿明！", true},
               {"阿明!", false},
               {"", false}};
  for (const auto& [name, taken] : cases) {
    // Read anew in each round, since the names taken build on one another: after the refused name
    // of eleven characters, the name of ten from the row before must still be stored.
    const std::string before = Stored().holdings.player.player_name;
    EXPECT_EQ(Name(name).result_name, taken) << name;
    EXPECT_EQ(Stored().holdings.player.player_name, taken ? name : before) << name;
  }
}

TEST_F(TutorialTest, AStoryOnlyQuestEndsOnceAndOnlyWithTheHashOfItsStart) {
  Register();
  // Composes a new envelope at each call, so a second end with the same hash counts as a new
  // request and not as a retry.
  const auto end = [&](int questId, std::int64_t hash) {
    return Compose<QuestEndDescriptor>({.quest_id = questId, .end_type = 1, .eval = 7, .hash_id = hash});
  };
  // No quest has been started yet, so an end with hash 0 has no start to answer to.
  EXPECT_TRUE(IsRefused<QuestEndDescriptor>({.quest_id = 21, .end_type = 1, .hash_id = 0}));
  EXPECT_TRUE(IsRefused<QuestStartDescriptor>({.quest_id = 987654, .deck_id = 1}));

  const QuestStartResponse started = Send<QuestStartDescriptor>({.quest_id = 21, .deck_id = 1});
  // Zero must stay free to mean no start, as the refused end above shows. The ends below build on
  // this hash, so the test stops here without one.
  ASSERT_NE(started.hash_id, 0);
  // One end has the right quest with a wrong hash, the next the right hash with a wrong quest.
  // Neither may spend the start, for the matching end after them is still taken.
  EXPECT_TRUE(Deliver(end(21, started.hash_id + 1)).IsError());
  EXPECT_TRUE(Deliver(end(10, started.hash_id)).IsError());
  const auto ended = Deliver<QuestEndResponse>(end(21, started.hash_id));
  EXPECT_FALSE(ended.IsError());
  const Quest* cleared = FindWhere(ended.quests, [](const Quest& quest) { return quest.quest_id == 21; });
  // FindWhere gives a pointer that is null when nothing matches, so it is checked before it is
  // read.
  ASSERT_TRUE(cleared);
  EXPECT_EQ(std::pair(cleared->clear_num, cleared->eval), std::pair(1, 7));
  EXPECT_EQ(ended.item_presentbox, 0);

  // The same end again, as a new request, is refused: the start is spent.
  EXPECT_TRUE(Deliver(end(21, started.hash_id)).IsError());
  // Read from the store after the refused repeat: a count of 2 here would mean that the refusal
  // had still recorded a clear.
  const Account stored = Stored();
  EXPECT_EQ(FindWhere(stored.quest.progress, [](const Quest& quest) { return quest.quest_id == 21; })->clear_num, 1);
}

// An answer lost on the way is asked for again with the same envelope: it is answered again, and nothing is granted
// twice.
TEST_F(TutorialTest, ARetriedStoryOnlyQuestEndIsAnsweredAgainAndGrantsOnce) {
  Register();
  const QuestStartResponse started = Send<QuestStartDescriptor>({.quest_id = 21, .deck_id = 1});
  // Composed once and delivered twice: composing it again would make a new request, which is
  // refused once the start is spent.
  const auto end = Compose<QuestEndDescriptor>({.quest_id = 21, .end_type = 1, .eval = 7, .hash_id = started.hash_id});
  const auto first = Deliver<QuestEndResponse>(end);
  ASSERT_FALSE(first.IsError());
  // Taken between the two deliveries, so whatever the second one grants shows as a difference from
  // it.
  const Account afterFirst = Stored();
  const auto again = Deliver<QuestEndResponse>(end);
  ASSERT_FALSE(again.IsError());
  EXPECT_EQ(again.item_presentbox, first.item_presentbox);
  const Account afterAgain = Stored();
  // Compared as JSON text, which covers the holdings as a whole and shows what differs when the
  // check fails.
  EXPECT_EQ(ToJson(afterAgain.holdings), ToJson(afterFirst.holdings));
  EXPECT_EQ(afterAgain.presents.size(), afterFirst.presents.size());
  EXPECT_EQ(FindWhere(afterAgain.quest.progress, [](const Quest& quest) { return quest.quest_id == 21; })->clear_num,
            1);
}

// A start whose answer was lost is asked for again: the same hash comes back, so the end that follows is taken, and
// a start sent anew after the game started again spends the hash of the first.
TEST_F(TutorialTest, ARetriedStoryOnlyQuestStartKeepsItsHashAndItsEndClearsOnce) {
  Register();
  const auto start = Compose<QuestStartDescriptor>({.quest_id = 21, .deck_id = 1});
  const auto first = Deliver<QuestStartResponse>(start);
  const auto again = Deliver<QuestStartResponse>(start);
  ASSERT_FALSE(first.IsError());
  ASSERT_FALSE(again.IsError());
  EXPECT_EQ(again.hash_id, first.hash_id);

  // Send makes a new envelope, so this is a new start with its own hash, unlike the second
  // delivery above.
  const QuestStartResponse anew = Send<QuestStartDescriptor>({.quest_id = 21, .deck_id = 1});
  const auto end = [&](std::int64_t hash) {
    return Compose<QuestEndDescriptor>({.quest_id = 21, .end_type = 1, .eval = 7, .hash_id = hash});
  };
  ASSERT_NE(anew.hash_id, first.hash_id);
  // The older hash is tried first, while the newer start is still open. Its refusal therefore
  // comes from the newer start and not from an end already taken.
  EXPECT_TRUE(Deliver(end(first.hash_id)).IsError());
  EXPECT_FALSE(Deliver(end(anew.hash_id)).IsError());
  const Account stored = Stored();
  EXPECT_EQ(FindWhere(stored.quest.progress, [](const Quest& quest) { return quest.quest_id == 21; })->clear_num, 1);
}

TEST_F(TutorialTest, AFirstClearsRewardThatWouldOverfillItsStackGoesToThePresentBox) {
  Register();
  // The two rows at five below the limit mark the edge: 5 more fill the stack exactly and fit, 6
  // go one over and do not.
  const struct {
    int itemId;
    int held;
    int count;
    bool fits;
  } cases[] = {{ItemDef::ITEM_ID_T_COIN, 0, 5, true},
               {ItemDef::ITEM_ID_T_COIN, ItemDef::kUnlimitedStack - 5, 5, true},
               {ItemDef::ITEM_ID_T_COIN, ItemDef::kUnlimitedStack - 5, 6, false},
               {21, 1, 1, true}};
  for (const auto& [itemId, held, count, fits] : cases) {
    Apply([&](Call& call) {
      const int now = CountOf(call.GetHoldings(), itemId);
      // Only tops up to the wanted count and takes nothing away, so the rows of one item must
      // stand in rising order of held.
      if (held > now) Grant(call, itemId, held - now);
      EXPECT_EQ(Fits(call.GetHoldings(), itemId, count), fits) << itemId << " " << count;
    });
  }
  // After what a new account finds waiting.
  const std::size_t waiting = Stored().presents.size();
  Apply([](Call& call) { SendToPresentBox(call, ItemDef::ITEM_ID_T_COIN, 6, "初次通關獎勵"); });
  // An assertion that ends the test, since back() below may not be called on an empty list.
  ASSERT_EQ(Stored().presents.size(), waiting + 1);
  EXPECT_EQ(std::pair(Stored().presents.back().itemId, Stored().presents.back().itemNum),
            std::pair(ItemDef::ITEM_ID_T_COIN, 6));
}

TEST_F(TutorialTest, AStorySkipNeedsAQuestAndAKindOfStory) {
  Register();
  EXPECT_FALSE(IsRefused<StorySkipDescriptor>({.quest_id = 11, .story_type = 1}));
  EXPECT_FALSE(IsRefused<StorySkipDescriptor>({.quest_id = 11, .story_type = 2}));
  // Quest 11 passes with types 1 and 2 above, so the kind of story alone is refused here; the next
  // line keeps a good type and changes only the quest.
  EXPECT_TRUE(IsRefused<StorySkipDescriptor>({.quest_id = 11, .story_type = 3}));
  EXPECT_TRUE(IsRefused<StorySkipDescriptor>({.quest_id = 987654, .story_type = 1}));
}

}  // namespace
}  // namespace sandbox
