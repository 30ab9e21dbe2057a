// The battle's lines: a speaker's own line, or a pair whose partner answers once the first line has ended; worked out
// by hand on silent cue sheets whose lengths are known.
#include "battle/view/voice/battle_voice.h"

#include <set>

#include <gmock/gmock.h>

#include "battle/rules/state/buff.h"
#include "battle/view/field/field_upkeep.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "engine/audio/mixer.h"
#include "render/chara/chara_model_handle.h"
#include "tests/support/data/data_test.h"
#include "tests/support/engine/audio/silent_sheet.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sit = CharaVoiceCombi::SitType;
using Type = CharaDef::Type;

// The speaker and her partners: 1, 29 and 4 in the party, 5 on the opponent's side, and enemy 20001.
class BattleVoiceTest : public DataTest {
 protected:
  BattleVoiceTest() {
    Node::Create("Sound").Add<SoundManager>().Initialize();
    // The listener fills played with the cue names the mixer reports, in order. No test here runs
    // frames, so what it holds was started within the call under test.
    audio::Mixer::Current().cuePlayed.Add(Unowned([this](const std::string& cue) { played.push_back(cue); }));
    state.battle = std::make_unique<Battle>(random, silent);
    // The order fixes the indexes that the tests use: Member(0) is 1, Member(1) is 29 and
    // Member(2) is 4.
    for (const int id : {1, 29, 4}) Fighter(state.b().player, id, Type::FRIENDS);
    Fighter(state.b().versus, 5, Type::INVALID);
    enemy = &state.b().NewChara<Enemy>();
    // The id clashes with the first party member's on purpose, so a pair looked up by id alone
    // would match the enemy too.
    enemy->charaId = 1;
    enemy->type = Type::ENEMY;
    enemy->nowHp = 100;
    Model(*enemy, "cv_20001");
  }

  Friends& Fighter(std::vector<Friends*>& side, int id, Type type) {
    Friends& member = state.b().NewChara<Friends>();
    member.charaId = id;
    member.type = type;
    member.nowHp = 100;
    side.push_back(&member);
    Model(member, SoundManager::CharaIdToSheet(id));
    return member;
  }
  // The sheet name is held by the model, not worked out from the id: the enemy has charaId 1 and
  // still speaks from cv_20001.
  void Model(const Chara& chr, const std::string& sheet) {
    CharaModelHandle& model = Node::Create(sheet).Add<CharaModelHandle>();
    model.loadVoiceCueSheetName = sheet;
    state.fighters.Of(chr).model = model;
  }
  // Every sheet has each of its cues at the given length.
  void Sheet(const std::string& sheet, const std::vector<std::pair<std::string, int>>& cues) {
    // The bank must be on disk under the sheet's own name before LoadCueSheet asks for it. Lengths
    // are in milliseconds, while the queue's delays are in seconds.
    WriteSilentCueBank(sounds.AssetPath() / "assets" / (sheet + ".acb"), cues, "VOICE");
    SoundManager::LoadCueSheet(sheet);
  }
  // Call this before the voice is asked to speak, since the tables are built from the added rows.
  // A row gives speaker, partner, situation, the speaker's cue and the partner's cue, the cues
  // without their prd_cv_0001_ part.
  void Pairs(const std::vector<ORVFW::Mst::MstCharaVoiceComboData>& rows) {
    AddRows(rows);
    BuildTables();
  }
  Friends& Member(int k) const { return *state.b().player.at(k); }

  SoundAssets& sounds = Upcall<SoundAssets>::Wire<SoundAssets>();
  SeededRandom random{1};
  Presenter silent;
  // Declared after random and silent, which the battle is built with, so it is destroyed before
  // them.
  BattleSceneState state;
  Enemy* enemy = nullptr;
  std::vector<CombiVoice> queue;
  // The voice writes its answers into this same queue, so state and queue must be declared before
  // it and outlive it.
  BattleVoice voice{state, queue};
  std::vector<std::string> played;
};

// Delays are sums of float seconds, so they are compared within a tolerance; the names must match
// exactly.
MATCHER_P3(Queued, delay, sheet, cue, "") {
  return std::abs(arg.delay - delay) < 1e-4F && arg.sheet == sheet && arg.voice == cue;
}

// The delay is the length of the call, 1200 ms or 1.2 s. The speaker's own bst01 lasts 900 ms, so
// taking the wrong cue would show as 0.9.
TEST_F(BattleVoiceTest, APairPlaysTheFirstLineAndQueuesTheAnswerForItsLength) {
  Sheet("cv_0001", {{"prd_cv_0001_bst01", 900}, {"prd_cv_0001_cmb_call01", 1200}});
  Sheet("cv_0029", {{"prd_cv_0029_cmb_answer01", 800}});
  Pairs({{1, 29, ToInt(Sit::BATTLE_START), "cmb_call01", "cmb_answer01"}});
  voice.PlayVoice(Member(0), Sit::BATTLE_START, VOICE_TYPE::BST01);
  EXPECT_THAT(played, ElementsAre("prd_cv_0001_cmb_call01"));
  EXPECT_THAT(queue, ElementsAre(Queued(1.2F, "cv_0029", "prd_cv_0029_cmb_answer01")));
}

// No sheet is loaded for 29, but that is not what silences her: an answer is queued even when its
// cue is missing. Only her state differs from the test before.
TEST_F(BattleVoiceTest, APartnerWhoCannotAnswerLeavesTheSpeakerHerOwnLine) {
  Sheet("cv_0001", {{"prd_cv_0001_bst01", 900}, {"prd_cv_0001_cmb_call01", 1200}});
  Pairs({{1, 29, ToInt(Sit::BATTLE_START), "cmb_call01", "cmb_answer01"}});
  struct Case {
    const char* what;
    int nowHp;
    BuffType ailment;
  };
  const Case cases[] = {
      {"down", 0, BuffType::INVALID}, {"stunned", 50, BuffType::STUN}, {"asleep", 50, BuffType::SLEEP}};
  for (const Case& c : cases) {
    Friends& partner = Member(1);
    partner.nowHp = c.nowHp;
    // The same partner serves each case, so her buffs are emptied first; otherwise the stun would
    // still be there in the case for sleep.
    partner.buff.clear();
    if (c.ailment != BuffType::INVALID)
      partner.buff.push_back(Share(Buff{.buffType = c.ailment, .rate = 1, .turn = 2}));
    voice.PlayVoice(Member(0), Sit::BATTLE_START, VOICE_TYPE::BST01);
    // The exchange empties played, so each case sees its own cue alone.
    EXPECT_THAT(std::exchange(played, {}), ElementsAre("prd_cv_0001_bst01")) << c.what;
    EXPECT_THAT(queue, IsEmpty()) << c.what;
  }
}

TEST_F(BattleVoiceTest, EnemiesAndTheOtherSideNeverAnswer) {
  Sheet("cv_20001", {{"prd_cv_20001_dmg01", 500}});
  Sheet("cv_0005", {{"prd_cv_0005_wcl01", 500}});
  // The enemy shares the speaker's id, and the opponent's pair names a party member.
  Pairs({{1, 29, ToInt(Sit::CHARA_ATTACK), "cmb_call01", "cmb_answer01"},
         {5, 1, ToInt(Sit::WAVE_CLEAR), "cmb_call01", "cmb_answer01"}});
  voice.PlayVoice(*enemy, Sit::CHARA_ATTACK, VOICE_TYPE::DMG01);
  voice.PlayVoice(*state.b().versus.at(0), Sit::WAVE_CLEAR, VOICE_TYPE::WCL01);
  EXPECT_THAT(played, ElementsAre("prd_cv_20001_dmg01", "prd_cv_0005_wcl01"));
  EXPECT_THAT(queue, IsEmpty());
}

TEST_F(BattleVoiceTest, APairWithoutCuesFallsBackToTheVoiceTypes) {
  Sheet("cv_0001", {{"prd_cv_0001_phd01", 700}});
  Sheet("cv_0004", {{"prd_cv_0004_phd01", 600}});
  Pairs({{1, 4, ToInt(Sit::CHARA_POISON), "", ""}});
  // The poisoned one cries out through the rules' tale.
  voice.SayPoisoned(Member(0));
  EXPECT_THAT(played, ElementsAre("prd_cv_0001_phd01"));
  // The answer waits for the 700 ms of the poisoned member's cry, not for the 600 ms of the
  // partner's own.
  EXPECT_THAT(queue, ElementsAre(Queued(0.7F, "cv_0004", "prd_cv_0004_phd01")));
}

TEST_F(BattleVoiceTest, WithoutAFirstCueThePartnerAnswersAtOnce) {
  Sheet("cv_0029", {{"prd_cv_0029_cmb_answer02", 800}});
  Pairs({{1, 29, ToInt(Sit::CHARA_DEAD), "", "cmb_answer02"}});
  // With no line to play there is no length to wait for, so the delay is 0.
  voice.PlayVoice(Member(0), Sit::CHARA_DEAD, VOICE_TYPE::NONE);
  EXPECT_THAT(played, IsEmpty());
  EXPECT_THAT(queue, ElementsAre(Queued(0, "cv_0029", "prd_cv_0029_cmb_answer02")));
}

TEST_F(BattleVoiceTest, AMissingCueIsSilent) {
  Sheet("cv_0001", {});
  Pairs({{1, 29, ToInt(Sit::CHARA_ARTS_END), "cmb_call03", "cmb_answer03"}});
  voice.PlayVoice(Member(0), Sit::CHARA_ARTS_END, VOICE_TYPE::JMF01);
  // No row has 4 as the speaker, so this call adds nothing to the queue, and the one answer
  // expected below comes from the first call.
  voice.PlayVoice(Member(2), Sit::INVALID, VOICE_TYPE::CHA01);
  EXPECT_THAT(played, IsEmpty());
  // The answer is queued all the same: its sheet decides when it plays whether it is heard.
  EXPECT_THAT(queue, ElementsAre(Queued(0, "cv_0029", "prd_cv_0029_cmb_answer03")));
}

TEST_F(BattleVoiceTest, AChainPrefersThePartnerWhoActsNextInIt) {
  Sheet("cv_0001", {{"prd_cv_0001_cmb_call02", 400}});
  Pairs({{1, 29, ToInt(Sit::CHARA_CHAIN), "cmb_call02", "cmb_answer02"},
         {1, 4, ToInt(Sit::CHARA_CHAIN), "cmb_call02", "cmb_answer03"}});
  Battle& b = state.b();
  // The commands stand in the order 1, 4, 29. With the counter at 0 the speaker's own command is
  // current and 4 comes straight after her, though the row for 29 was added first.
  for (const auto& [member, chain] : {std::pair{0, -2}, {2, 1}, {1, 0}}) {
    auto cmd = Share(FriendsCommand{});
    cmd->chara = &Member(member);
    cmd->chain = chain;
    b.plyCmd.push_back(cmd);
  }
  b.plyCmdCtr = 0;
  // One draw could name 4 by luck; repeated draws show that 29 is left out.
  for (int draw = 0; draw < 8; ++draw) voice.PlayVoice(Member(0), Sit::CHARA_CHAIN, VOICE_TYPE::CHA01);
  for (const CombiVoice& answer : queue) EXPECT_EQ(answer.sheet, "cv_0004");
  // Outside the chain either partner may answer.
  queue.clear();
  b.plyCmdCtr = 2;
  // Many draws are needed here for the opposite reason: both partners have to turn up at least
  // once.
  for (int draw = 0; draw < 32; ++draw) voice.PlayVoice(Member(0), Sit::CHARA_CHAIN, VOICE_TYPE::CHA01);
  std::set<std::string> sheets;
  // The set drops repeats and sorts the names, so the check does not depend on the order of the
  // draws.
  for (const CombiVoice& answer : queue) sheets.insert(answer.sheet);
  EXPECT_THAT(sheets, ElementsAre("cv_0004", "cv_0029"));
}

TEST_F(BattleVoiceTest, TheTrainingHostsSpeakOneAfterTheOther) {
  Sheet(BattleVoice::trainingVoiceSheet, {{"prd_cv_dojo_tamberlo_right_battle_start", 1500},
                                          {"prd_cv_dojo_tamberlo_lefty_battle_start", 1100},
                                          {"prd_cv_dojo_tamberlo_right_highscore", 700}});
  // The second host starts when the first has ended: 0.3 s plus 1500 ms gives 1.8 s.
  voice.SetTrainingVoice(BattleVoice::kTrainingStart, 0.3F);
  // This call counts from its own delay, not from the end of the lines already queued, so its
  // hosts get 0 and 0.7 s. The second host's highscore cue is not in the sheet and is queued all
  // the same.
  voice.SetTrainingVoice(BattleVoice::kTrainingHighScore, 0);
  EXPECT_THAT(queue, ElementsAre(Queued(0.3F, "cv_dojo", "prd_cv_dojo_tamberlo_right_battle_start"),
                                 Queued(1.8F, "cv_dojo", "prd_cv_dojo_tamberlo_lefty_battle_start"),
                                 Queued(0, "cv_dojo", "prd_cv_dojo_tamberlo_right_highscore"),
                                 Queued(0.7F, "cv_dojo", "prd_cv_dojo_tamberlo_lefty_highscore")));
  // Even the line with a delay of 0 goes through the queue instead of straight to the mixer.
  EXPECT_THAT(played, IsEmpty());
}

}  // namespace
}  // namespace battle
