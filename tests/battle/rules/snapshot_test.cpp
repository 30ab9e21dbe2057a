// The resume snapshot: what it stores, how it checks itself, and that a battle continues from it unchanged.
#include <gmock/gmock.h>

#include "battle/rules/snapshot/restart_args.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace battle {
namespace {

// It is not 0, so it can be told from the 0 that the stored record carries in its place.
constexpr std::int64_t kBattleId = 987654321;

class Snapshot : public testing::Test {
 protected:
  // The preferences belong to a world.
  const World world_;

  static SceneBattleArgs Start() {
    SceneBattleArgs args;
    args.hash_id = kBattleId;
    args.questOneId = 10010303;
    return args;
  }

  // One battle with everything it needs, so that two can run side by side. The order of the
  // members matters: b is built on random and silent, and built and driver work on b, so each must
  // be declared after what it uses. Because b draws from random itself, assigning a new generator
  // to it changes the battle's further draws.
  struct Played {
    explicit Played(std::uint64_t seed) : random(seed), built(b), driver(b) {}
    SeededRandom random;
    Presenter silent;
    Battle b{random, silent};
    HandBuiltBattle built;
    BattleDriver driver;
  };
};

TEST_F(Snapshot, StoresTheStartWithoutItsIdAndGivesTheIdBack) {
  // The returned record keeps the id for the running battle, while the stored one holds 0 and only
  // lets the id be worked out again from its contents.
  SceneBattleRestartArgs args = SetRestart(Start(), "1.2.3");
  EXPECT_EQ(args.battleArgs.hash_id, kBattleId);
  EXPECT_EQ(args.getHash(), kBattleId);
  const std::optional<SceneBattleRestartArgs> stored = GetRestart();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->battleArgs.hash_id, 0);
  SceneBattleRestartArgs read = *stored;
  // The table versions take part in that calculation, so the reader has to supply those it runs
  // with. The id comes back only if they equal the ones given to SetRestart.
  read.tableVersions = "1.2.3";
  EXPECT_EQ(read.getHash(), kBattleId);
  read.tableVersions = "1.2.4";
  EXPECT_NE(read.getHash(), kBattleId) << "new wave or enemy tables";
}

TEST_F(Snapshot, SurvivesItsRoundTripAndTheBattleGoesOnAsBefore) {
  Played original(21);
  original.driver.PlayOut(2);
  SceneBattleRestartArgs args(Start());
  // What the command selection saves: the piles topped up and the target set, before the buffs count down.
  ReadyTurn(original.b);
  SaveRestart(original.b, args);
  const SceneBattleRestartArgs stored = GetRestart().value();
  // Writing the record that was read gives the stored text again, character for character, so no
  // field is lost or changed on the way.
  EXPECT_EQ(ToJson(stored), platform::Preferences::Current().GetString(std::string(battleRestartKey)));
  EXPECT_EQ(stored.getHash(), kBattleId);

  // The same start, with its own random numbers from then on; both continue with the same seed.
  Played resumed(99);
  InitWave(resumed.b, 1);
  ASSERT_TRUE(RestoreRestart(resumed.b, stored));
  EXPECT_EQ(resumed.b.turnCount, original.b.turnCount);
  EXPECT_EQ(resumed.b.lastDamageFriends, original.b.lastDamageFriends);
  for (int k = 0; k < Count(original.b.player); ++k) {
    EXPECT_EQ(resumed.b.player[k]->nowHp, original.b.player[k]->nowHp);
    EXPECT_EQ(resumed.b.player[k]->buff.size(), original.b.player[k]->buff.size());
  }
  // Each battle owns its card objects, so the piles are compared by card id and order instead of
  // by pointer.
  const auto cids = [](const CardPile& pile) { return Select(pile, [](const auto& card) { return card->cid; }); };
  EXPECT_EQ(cids(resumed.b.stackCard), cids(original.b.stackCard));
  // The state of the random numbers is not carried over by this test, so both battles get the same
  // fresh seed; otherwise the next turn's draws would differ and the HP could not be compared.
  original.random = SeededRandom(5);
  resumed.random = SeededRandom(5);
  // The snapshot was taken between ReadyTurn and OpenTurn, so both battles still have to open the
  // turn before they can play it.
  for (Battle* b : {&original.b, &resumed.b}) ASSERT_EQ(OpenTurn(*b, {}), TurnOutcome::kTurnStarts);
  original.driver.PlayTurn();
  resumed.driver.PlayTurn();
  for (int k = 0; k < Count(original.b.enemy); ++k) EXPECT_EQ(resumed.b.enemy[k]->nowHp, original.b.enemy[k]->nowHp);
  for (int k = 0; k < Count(original.b.player); ++k) EXPECT_EQ(resumed.b.player[k]->nowHp, original.b.player[k]->nowHp);
}

TEST_F(Snapshot, ASnapshotThatTheDiskRefusesSaysSoAndIsWrittenByTheNextSave) {
  // Shorter than any snapshot.
  constexpr rlim_t kFull = 64;
  const TemporaryFolder folder;
  platform::Preferences& preferences = platform::Preferences::Current();
  // The preferences are moved to a file in the temporary folder, so that there is a real file for
  // the size limit to act on.
  preferences.Open(folder / "preferences");
  Played battle(4);
  battle.driver.PlayOut(1);
  {
    // The limit holds until the end of this block, and the saves after it can write again.
    const FileSizeLimit full(kFull);
    SceneBattleRestartArgs args(Start());
    // Constructing the record from the start arguments already stores a snapshot, so the first
    // failure is there before SaveRestart is called.
    EXPECT_TRUE(preferences.SaveFailed()) << "the first snapshot";
    EXPECT_FALSE(SaveRestart(battle.b, args));
    EXPECT_EQ(GetRestart().value().turn, battle.b.turnCount) << "kept in memory";
  }
  // This writes what was kept in memory. Opening the file again then drops that memory, so the
  // check after it reads what really reached the disk.
  ASSERT_TRUE(preferences.TrySave());
  preferences.Open(folder / "preferences");
  EXPECT_EQ(GetRestart().value().turn, battle.b.turnCount);

  SceneBattleRestartArgs args(Start());
  EXPECT_TRUE(SaveRestart(battle.b, args));
}

TEST_F(Snapshot, ChangesItsIdWhenTheTextIsAltered) {
  Played battle(4);
  battle.driver.PlayOut(1);
  SceneBattleRestartArgs args(Start());
  SaveRestart(battle.b, args);
  SceneBattleRestartArgs altered = GetRestart().value();
  altered.player.front().hp += 1;
  // The id is worked out from the whole text, so a single HP more yields another number.
  EXPECT_NE(altered.getHash(), kBattleId);
}

TEST_F(Snapshot, EncodesTheGiveUpsWithTheTactics) {
  Played battle(4);
  SceneBattleRestartArgs args(Start());
  battle.b.giveupPlayer = 2;
  battle.b.tacticsPlayer = false;
  battle.b.tacticsVersus = true;
  SaveRestart(battle.b, args);
  // With the tactics on, the number of give-ups is stored as it is; with them off it is stored as
  // its negative less one, so 2 becomes -3. The extra one keeps no give-ups with the tactics off,
  // -1, apart from no give-ups with them on, 0.
  EXPECT_EQ(args.giveupPlayer, -3);
  EXPECT_EQ(args.giveupVersus, 0);
  EXPECT_FALSE(args.vssCard) << "a quest battle has no opponent's pile";
  // No turn was readied, so no target has been set, and -1 stands for none.
  EXPECT_EQ(args.target, -1);
  ASSERT_EQ(args.enemy.size(), 3U);
  EXPECT_EQ(args.enemy.front().inBack, 1);
}

TEST_F(Snapshot, LeavesTheLiveScheduledSkillsTheirPresentation) {
  CharaBuffParam later;
  later.actionEffect.effectName = "Ef_later";
  const BuffList live{Share(Buff{.buffType = BuffType::SCHEDULED, .scheduledBuffParam = Share(later)})};
  // Copying a buff copies only the pointer to its scheduled parameters. The function must
  // therefore copy the parameters too before it blanks the effect, or the live skill would lose
  // its effect as well.
  const std::vector<Buff> stored = omitRestartParam(live);
  EXPECT_TRUE(stored.front().scheduledBuffParam->actionEffect.effectName.empty());
  EXPECT_EQ(live.front()->scheduledBuffParam->actionEffect.effectName, "Ef_later");
}

TEST_F(Snapshot, IsDiscardedWhenItNamesWhatTheBattleLacks) {
  Played battle(4);
  SceneBattleRestartArgs args(Start());
  SaveRestart(battle.b, args);
  const int hp = battle.b.player.front()->nowHp;
  // Besides the change under test, the broken record sets the first member's HP to 1. The result
  // is true only if the restore is refused and that HP has not arrived, so a record must be
  // checked completely before any of it is applied.
  const auto refused = [&](auto change) {
    SceneBattleRestartArgs broken = args;
    change(broken);
    broken.player.front().hp = 1;
    return !RestoreRestart(battle.b, broken) && battle.b.player.front()->nowHp == hp;
  };
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.player.back().idx = 7; }));
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.enemy.back().idx = -2; }));
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.target = 42; }));
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.plyCard.push_back(4242); }));
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.wave = 9; }));
  // The member who struck last speaks at the clear, so it must be one of the five.
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.lastDamageFriends = 5; }));
  EXPECT_TRUE(refused([](SceneBattleRestartArgs& s) { s.lastDamageFriends = -1; }));
  // A buff names its giver by side and place: a quest battle has no opponent, and no sixth party member.
  const auto givenBy = [](CharaDef::Type side, int place) {
    // Both values are captured by copy, because the returned function runs after givenBy has
    // ended.
    return [side, place](SceneBattleRestartArgs& s) {
      s.player.front().buff.push_back({.buffType = BuffType::STUN, .turn = 2, .chrTyp = side, .chrIdx = place});
    };
  };
  EXPECT_TRUE(refused(givenBy(CharaDef::Type::INVALID, 1)));
  EXPECT_TRUE(refused(givenBy(CharaDef::Type::FRIENDS, 5)));
  EXPECT_TRUE(refused(givenBy(CharaDef::Type::ENEMY, -1)));
  // This record is accepted and so does change the battle, which is why it comes after all the
  // refused ones.
  EXPECT_FALSE(refused(givenBy(CharaDef::Type::ENEMY, 2))) << "the third enemy is there";
}

TEST_F(Snapshot, IsNeverStoredForATutorial) {
  SceneBattleArgs start = Start();
  start.tutorialSequence = TutorialUtil::Sequence::BATTLE_00;
  // For an ordinary battle this constructor would store the start at once; for a tutorial it must
  // leave the preferences alone.
  const SceneBattleRestartArgs args(start);
  EXPECT_FALSE(IsRestart());
  EXPECT_NE(args.getHash(), kBattleId);
  EXPECT_NE(args.getHash(), 0);
}

// Text that is no record, and a record without the start record of its battle, hold no battle to resume: the start-up
// would otherwise ask the server about a session that the record's defaults make up.
TEST_F(Snapshot, ForgetsTextThatIsNoSnapshot) {
  // In turn: text that does not parse, an empty record, a start record that is null, and a record
  // with a field of its own but no start.
  for (const std::string text : {"{not json", "{}", R"({"battleArgs":null,"version":7})", R"({"turn":3})"}) {
    SCOPED_TRACE(text);
    platform::Preferences::Current().SetString(std::string(battleRestartKey), text);
    EXPECT_FALSE(GetRestart());
    EXPECT_FALSE(IsRestart());
  }
}

}  // namespace
}  // namespace battle
