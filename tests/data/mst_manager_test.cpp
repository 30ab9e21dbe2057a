/*
 * Checks the loading of master tables, from the version list through download and cache to typed
 * rows. Refresh starts a load, and frames then run until it finishes or a window asks the player
 * something. A table whose stored file still matches its version is read from disk, and others are
 * downloaded. The last tests cover the conversion of JSON to rows and the choice of an appearance
 * by time.
 */
#include <gmock/gmock.h>

#include "data/mst/game_appearance_utill.h"
#include "data/mst/mst_cache.h"
#include "data/mst/mst_class.h"
#include "data/mst/mst_records.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "tests/support/data/data_test.h"
#include "tests/support/net/real_sandbox.h"

namespace {

using Protocol::MstVersion;
using testing::EndsWith;

// The second row lacks a name and has an unknown key, and neither may make the table unusable.
const std::string kNpcs = Gzip(R"([{"id":1,"name":"船夫"},{"id":2,"extra":true}])");
// The version is the MD5 of the packed bytes, exactly as they are stored, so a file can be checked
// without unpacking it.
const MstVersion kNpcVersion{"NPC_DATA", Md5Hex(kNpcs)};

class MstManagerTest : public DataTest {
 protected:
  void Serve(const std::string& unit) { server.Answer<MstDataCmd>({.data = ToBase64(unit)}); }
  // True when the load has finished, false when it asks something.
  bool Load(const std::vector<MstVersion>& versions) {
    // Answers every time, because a test may refresh again with the same versions.
    server.AlwaysAnswer<MstVersionCmd>({.mst_ver = versions});
    mst.Refresh();
    return Continue();
  }
  bool Continue() {
    // A window ends the wait too, since the load cannot go on without a reply. The expectation
    // fails if neither happens.
    EXPECT_TRUE(RunUntil([this] { return mst.IsLoadFinish() || shell.window; }));
    return mst.IsLoadFinish();
  }
  int Downloads() const { return Count(server.Requests<MstDataCmd>()); }
  static std::string Stored(const std::string& key) { return platform::Preferences::Current().GetString(key); }
};

TEST_F(MstManagerTest, DownloadsOnceAndThenReadsTheCache) {
  Serve(kNpcs);
  ASSERT_TRUE(Load({kNpcVersion}));
  EXPECT_EQ(ReadFile(MstCache::CacheBasePath() / "NPC_DATA.d"), kNpcs);
  EXPECT_EQ(Stored("corvel_mst_version_NPC_DATA"), kNpcVersion.version);
  EXPECT_FALSE(mst.HasMst(MstType::CHARA_DATA));
  // Kept across the later replacement of the table: the row must stay readable after its table is
  // gone.
  const MstRow<MstNpcData> kept = mst.GetMst<MstNpcData>().at(0);

  mst.Refresh();
  // A new load sets the count back to 0 at once, before any answer.
  EXPECT_EQ(mst.GetMstCount().cnt, 0);
  ASSERT_TRUE(Continue());
  EXPECT_EQ(mst.GetMstCount().cnt, 1);
  EXPECT_EQ(Downloads(), 1);
  EXPECT_EQ(mst.GetMst<MstNpcData>().size(), 2);

  Serve(Gzip("[]"));
  ASSERT_TRUE(Load({{"NPC_DATA", Md5Hex(Gzip("[]"))}}));
  EXPECT_TRUE(mst.GetMst<MstNpcData>().empty());
  EXPECT_EQ(kept->name, "船夫");
}

TEST_F(MstManagerTest, ADamagedOrMissingFileIsFetchedWithinTheSameLoad) {
  server.AlwaysAnswer<MstDataCmd>({.data = ToBase64(kNpcs)});
  ASSERT_TRUE(Load({kNpcVersion}));
  // The file is valid gzip and valid JSON, so only its MD5 gives it away.
  WriteFile(MstCache::PathOf("NPC_DATA"), Gzip("[]"));
  ASSERT_TRUE(Load({kNpcVersion}));
  EXPECT_EQ(mst.GetMst<MstNpcData>().size(), 2);
  std::filesystem::remove(MstCache::PathOf("NPC_DATA"));
  ASSERT_TRUE(Load({kNpcVersion}));
  // One for the first load, one for the changed file and one for the removed file.
  EXPECT_EQ(Downloads(), 3);
}

TEST_F(MstManagerTest, AfterThreeUnusableDownloadsThePlayerIsAsked) {
  // Each of the three fails at a later step: Base64, gzip, then the type of a field.
  server.Answer<MstDataCmd>({.data = "not Base64!"});
  Serve("not gzip");
  Serve(Gzip(R"([{"id":"no number"}])"));
  ASSERT_FALSE(Load({kNpcVersion}));
  EXPECT_THAT(shell.window->message, EndsWith("CODE:60004"));
  EXPECT_FALSE(mst.HasMst(MstType::NPC_DATA));
  // Without a usable table no version is stored, so a later load will not take the table for
  // present.
  EXPECT_EQ(Stored("corvel_mst_version_NPC_DATA"), "");

  Serve(kNpcs);
  shell.Press(1);
  EXPECT_TRUE(Continue());
}

TEST_F(MstManagerTest, ATableThatCannotBeSavedEndsInTheQuestionToo) {
  // A directory with content stands where the file belongs, so the table cannot be written there.
  std::filesystem::create_directories(MstCache::PathOf("NPC_DATA") / "in the way");
  server.AlwaysAnswer<MstDataCmd>({.data = ToBase64(kNpcs)});
  ASSERT_FALSE(Load({kNpcVersion}));
  EXPECT_EQ(Downloads(), 3);
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneDataInitialize);
}

TEST_F(MstManagerTest, UnknownAndRepeatedNamesNeitherBlockNorReachAPath) {
  const auto outside = MstCache::CacheBasePath() / "../precious.d";
  WriteFile(outside, "keep");
  // This stored name would lead to the file above if the removal built a path from it unchecked.
  platform::Preferences::Current().SetString("corvel_mst_type_list", "TIPS_DATA,../precious");
  WriteFile(MstCache::PathOf("TIPS_DATA"), "no longer listed");
  Serve(kNpcs);
  // The name is recognised in lower case. Its repetition with version 2 is dropped, and so is the
  // unknown name.
  ASSERT_TRUE(Load({{"../other", "1"}, {"npc_data", kNpcVersion.version}, {"npc_data", "2"}}));
  EXPECT_TRUE(mst.HasMst(MstType::NPC_DATA));
  EXPECT_EQ(Stored("corvel_mst_type_list"), "TIPS_DATA,../precious,npc_data");

  MstManager::RemoveMstDataCaches();
  EXPECT_TRUE(std::filesystem::is_empty(MstCache::CacheBasePath()));
  EXPECT_EQ(Stored("corvel_mst_version_npc_data") + Stored("corvel_mst_type_list"), "");
  EXPECT_EQ(ReadFile(outside), "keep");
}

TEST_F(MstManagerTest, AFirstDownloadAboveOneMegabyteNeedsAYes) {
  server.AlwaysAnswer<MstDataCmd>({.data = ToBase64(kNpcs)});
  // The size shown is cut and not rounded: 1'299'999 reads as 1.2.
  for (const auto& [bytes, shown] : {std::pair{1'000'001, "(約1MB)"}, {1'299'999, "(約1.2MB)"}}) {
    ASSERT_FALSE(Load({{"NPC_DATA", kNpcVersion.version, bytes}}));
    EXPECT_THAT(shell.window->message, EndsWith(shown));
    shell.Press(0);
    ASSERT_FALSE(Continue());
    shell.window.reset();
  }
  EXPECT_EQ(Downloads(), 0);
  // Exactly 1'000'000 bytes is still within the limit and loads without a question.
  EXPECT_TRUE(Load({{"NPC_DATA", kNpcVersion.version, 1'000'000}}));

  // An earlier load does not waive the question. The data sent does not hash to "newer", and the
  // load finishes all the same.
  ASSERT_FALSE(Load({{"NPC_DATA", "newer", 2'000'000}}));
  shell.Press(1);
  EXPECT_TRUE(Continue());
}

TEST_F(MstManagerTest, StartsFiveTablesInAFrame) {
  std::vector<MstVersion> versions;
  for (int i = 0; i < 12; ++i) versions.push_back({fmt::format("FUTURE_{}", i), "1"});
  server.Answer<MstVersionCmd>({.mst_ver = versions});
  mst.Refresh();
  ASSERT_TRUE(RunUntil([this] { return mst.GetMstCount().cnt > 0; }));
  // Twelve tables take three frames: 5, 10, then 12. Two more frames are therefore enough to leave
  // only the waiting.
  EXPECT_EQ(mst.GetMstCount().cnt, 5);
  RunFrames(2);
  EXPECT_EQ(mst.GetState(), MstManager::State::LOAD_WAIT);
}

TEST_F(MstManagerTest, TheAnswersToAnAbandonedLoadAreIgnored) {
  server.Answer<MstVersionCmd>({.mst_ver = {{"TIPS_DATA", "old"}}});
  mst.Refresh();
  RunFrames();
  Serve(kNpcs);
  ASSERT_TRUE(Load({kNpcVersion}));
  // Only one table answer is queued, and a download for the old list would have raised the count
  // to 2.
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(MstManagerTest, LoadsEveryTableOfTheSandbox) {
  const RealSandbox sandbox;
  mst.Refresh();
  // The sandbox's tables may be large enough for the size question, which is answered with yes.
  if (!Continue()) shell.Press(1);
  ASSERT_TRUE(Continue());
  for (const Protocol::MstVersion& table : mst.MstVersionList()) {
    EXPECT_EQ(Md5Hex(ReadFile(MstCache::PathOf(table.type)).value()), table.version);
  }
  for (const MstType type : EnumValues<MstType>()) EXPECT_TRUE(mst.HasMst(type)) << EnumName(type);
}

TEST(MstClassTest, ReadsNestedRowsAndKnowsNoFurtherKind) {
  const MstTable table = MstClass::cnv(MstType::QUEST_REWARDGROUP_DATA, R"([{"id":{"groupId":7}},{"num":2}])");
  EXPECT_EQ(table.Rows<MstQuestRewardgroupData>().at(0)->id.value().groupId, 7);
  // A missing nested object reads as an empty optional and not as one with default values.
  EXPECT_FALSE(table.Rows<MstQuestRewardgroupData>().at(1)->id);
  EXPECT_THROW(table.Rows<MstNpcData>(), Error);
  // A number outside the enum gives an empty table, while asking a table for the wrong row type
  // throws.
  EXPECT_FALSE(MstClass::cnv(static_cast<MstType>(127), "[]"));
}

TEST_F(MstManagerTest, TheFirstAppearanceInForceWins) {
  const std::int64_t noon = ServerTime(Noon());
  AddRows<MstGameAppearanceData>({{.id = 1, .endTime = noon}, {.id = 2, .startTime = noon, .endTime = noon + 1000}});
  const auto idAt = [](int seconds) {
    return GameAppearanceUtill::GetMstGameAppearanceData(Noon().AddSeconds(seconds))->id;
  };
  // Both ends are inclusive: at noon both rows are in force and the first wins, and a second later
  // row 2 is at its very end. After that the result is a record with id 0 and not null.
  EXPECT_THAT((std::array{idAt(0), idAt(1), idAt(2)}), testing::ElementsAre(1, 2, 0));
}

}  // namespace
