// Who answers a fighter's line, and which voice pairs may be drawn, on cases worked out by hand.
#include "battle/view/voice/voice_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/rules/state/buff.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = CharaDef::Type;

// A battle without a screen, with helpers to fill its sides and commands by hand. random and
// silent stand before b because b is built from them.
struct Sides {
  SeededRandom random{1};
  Presenter silent;
  Battle b{random, silent};

  // The battle makes the member and side just points to it. With 100 HP over an escape line of 0
  // it is able to answer.
  Friends& Member(std::vector<Friends*>& side, int charaId, Type type) {
    Friends& member = b.NewChara<Friends>();
    member.charaId = charaId;
    member.type = type;
    member.nowHp = 100;
    member.escapeHp = 0;
    side.push_back(&member);
    return member;
  }
  // chain is negative for the head of a chain, above 0 for a command chained to the one before it,
  // and 0 for a command on its own.
  void Command(std::vector<Shared<FriendsCommand>>& commands, Friends& member, int chain) {
    auto cmd = Share(FriendsCommand{});
    cmd->chara = &member;
    cmd->chain = chain;
    commands.push_back(cmd);
  }
};

TEST(VoiceRules, EachSideAnswersItselfAndEnemiesHaveNoPartners) {
  Sides s;
  Friends& party = s.Member(s.b.player, 1, Type::FRIENDS);
  s.Member(s.b.player, 2, Type::FRIENDS);
  Friends& versus = s.Member(s.b.versus, 3, Type::INVALID);
  Enemy& enemy = s.b.NewChara<Enemy>();
  enemy.type = Type::ENEMY;
  Enemy& boss = s.b.NewChara<Enemy>();
  boss.type = Type::BOSS;

  // The speaker is among the partners. The versus member has the type INVALID and still gets its
  // own side.
  EXPECT_EQ(PartnersOf(s.b, party), std::vector<const Friends*>(s.b.player.begin(), s.b.player.end()));
  EXPECT_EQ(PartnersOf(s.b, versus), std::vector<const Friends*>{&versus});
  EXPECT_THAT(PartnersOf(s.b, enemy), IsEmpty());
  EXPECT_THAT(PartnersOf(s.b, boss), IsEmpty());
}

TEST(VoiceRules, APartnerAnswersWhileUpAndNeitherStunnedNorAsleep) {
  struct Case {
    const char* what;
    int nowHp;
    int escapeHp;
    BuffType ailment;
    bool answers;
  };
  // HP has to be above the escape line, not on it: 31 over 30 answers, 30 does not. Poison is an
  // ailment too but does not silence.
  const Case cases[] = {
      {"up", 10, 0, BuffType::INVALID, true},
      {"at its escape line", 30, 30, BuffType::INVALID, false},
      {"one above an enemy's escape line", 31, 30, BuffType::INVALID, true},
      {"down", 0, 0, BuffType::INVALID, false},
      {"stunned", 10, 0, BuffType::STUN, false},
      {"asleep", 10, 0, BuffType::SLEEP, false},
      {"poisoned", 10, 0, BuffType::POISON, true},
  };
  for (const Case& c : cases) {
    Friends partner;
    partner.nowHp = c.nowHp;
    partner.escapeHp = c.escapeHp;
    // INVALID stands for no ailment, so the partner is left without buffs.
    if (c.ailment != BuffType::INVALID)
      partner.buff.push_back(Share(Buff{.buffType = c.ailment, .rate = 1, .turn = 2}));
    EXPECT_EQ(CanAnswer(partner), c.answers) << c.what;
  }
}

TEST(VoiceRules, TheComingChainIsTheChainedCommandsAfterThePresentOne) {
  Sides s;
  Friends& a = s.Member(s.b.player, 1, Type::FRIENDS);
  Friends& b = s.Member(s.b.player, 2, Type::FRIENDS);
  Friends& c = s.Member(s.b.player, 3, Type::FRIENDS);
  Friends& d = s.Member(s.b.player, 4, Type::FRIENDS);
  // A chain of three (the head holds minus its length), then a command of its own and one chained again.
  s.Command(s.b.plyCmd, a, -3);
  s.Command(s.b.plyCmd, b, 2);
  s.Command(s.b.plyCmd, c, 1);
  s.Command(s.b.plyCmd, d, 0);
  s.Command(s.b.plyCmd, a, 1);
  struct Case {
    int current;
    std::vector<int> coming;
  };
  // Reads on from the command after the present one for as long as chain is above 0. From command
  // 0 that takes 2 and 1 and stops at the 0 of command 3, giving members 2 and 3; from command 3
  // it finds the last one, which is member 1 again. At command 4 nothing follows.
  const Case cases[] = {{0, {2, 3}}, {1, {3}}, {2, {}}, {3, {1}}, {4, {}}};
  for (const Case& k : cases) {
    s.b.plyCmdCtr = k.current;
    // The speaker is the same in each case: it tells whose commands to read, not where to start.
    EXPECT_EQ(ComingChainIds(s.b, a), k.coming) << "at command " << k.current;
  }

  // The opponent's side counts its own commands.
  Friends& v = s.Member(s.b.versus, 9, Type::INVALID);
  Friends& w = s.Member(s.b.versus, 8, Type::INVALID);
  s.Command(s.b.vssCmd, v, -2);
  s.Command(s.b.vssCmd, w, 1);
  s.b.vssCmdCtr = 0;
  // The party's counter stands on its last command, where nothing follows, so reading it by
  // mistake would give an empty list instead of 8.
  s.b.plyCmdCtr = 4;
  EXPECT_THAT(ComingChainIds(s.b, v), ElementsAre(8));
  Enemy& enemy = s.b.NewChara<Enemy>();
  enemy.type = Type::ENEMY;
  EXPECT_THAT(ComingChainIds(s.b, enemy), IsEmpty());
}

TEST(VoiceRules, OnlyPairsWithAnAnsweringPartnerAreDrawnAndAChainPrefersItsOwn) {
  struct Case {
    const char* what;
    std::vector<int> secondIds;
    std::vector<int> answering;
    std::vector<int> coming;
    std::vector<std::size_t> drawable;
  };
  // The results are positions in secondIds, not ids: with 7 and 2, where just 2 answers, position
  // 1 is left. A coming chain narrows the choice to its own members, and an id that occurs twice
  // keeps both positions. When none of the chain can answer, the choice falls back to whoever
  // does.
  const Case cases[] = {
      {"no pairs", {}, {2, 3}, {}, {}},
      {"every partner answers", {2, 3}, {2, 3}, {}, {0, 1}},
      {"a partner who is down", {2, 3}, {3}, {}, {1}},
      {"a pair with someone not in the party", {7, 2}, {2, 3}, {}, {1}},
      {"nobody answers", {2, 3}, {}, {}, {}},
      {"the chain's next member", {2, 3, 4}, {2, 3, 4}, {4}, {2}},
      {"two of the chain", {2, 3, 4, 3}, {2, 3, 4}, {3, 4}, {1, 2, 3}},
      {"a chain without any pair's partner", {2, 3}, {2, 3}, {5}, {0, 1}},
      {"the chain's member is down", {2, 3}, {2}, {3}, {0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawablePairs(c.secondIds, c.answering, c.coming), c.drawable) << c.what;
  }
}

}  // namespace
}  // namespace battle
