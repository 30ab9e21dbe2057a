/*
 * Checks SoundManager against a real mixer with silent cue sheets written to the asset folder.
 * Requests go in through its static calls, frames let the loading proceed, and the tests read back
 * what the mixer plays or which sheets it still holds. A download double stands behind the
 * manager, so that a sheet missing on disk leads to a counted download that brings no file.
 */
#include "core/sound/sound_manager.h"

#include "core/upcall.h"
#include "engine/audio/mixer.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::ElementsAre;

struct Downloads : SoundAssets {
  void Download(const std::string& /*name*/) override { ++started; }
  bool IsDownloadFinished(const std::string& /*name*/) override { return finished; }
  int started = 0;
  // While true, a download counts as done at once although no file has appeared, so the sheet
  // still cannot be loaded.
  bool finished = true;
};

class SoundManagerTest : public WorldTest {
 protected:
  SoundManagerTest() {
    Node::Create("Root").Add<SoundManager>().Initialize();
    for (const char* title : {"a", "b", "c"}) AddSheet(title, title);
    mixer.cuePlayed.Add(Unowned([this](const std::string& cue) { played.push_back(cue); }));
  }

  void AddSheet(const std::string& sheet, const std::string& cue) {
    // 2500 is the length in milliseconds, which GetVoiceLength later reports as 2.5 seconds.
    WriteSilentCueBank(assets.AssetPath() / "assets" / (sheet + ".acb"), {{cue, 2500}});
  }
  void PlayMusic(const std::string& title, int startOffset = 0) {
    // Music starts over several frames, not in the call, so the helper runs a few before a test
    // looks.
    SoundManager::PlayBGM(title, 0, 0, startOffset);
    RunFrames(3);
  }

  audio::Mixer& mixer = audio::Mixer::Current();
  Downloads& assets = Upcall<SoundAssets>::Wire<Downloads>();
  std::vector<std::string> played;
};

TEST_F(SoundManagerTest, TheCommonSheetShipsWithTheClientAndStays) {
  SoundManager::UnloadCueSheetAll();
  // Plays even though everything was just unloaded: the common sheet is exempt from that.
  const audio::Playback loop = SoundManager::Play("prd_se_click", true);
  RunFrames(120);
  EXPECT_TRUE(loop.IsPlaying());
  SoundManager::Stop("se_common");
  RunFrames();
  EXPECT_FALSE(loop.IsPlaying());
  // An id of 0 means that nothing was started.
  EXPECT_EQ(SoundManager::Play("unknown").id, 0);
}

TEST_F(SoundManagerTest, AVoiceSheetStaysUntilItsLastUnload) {
  const std::string sheet = SoundManager::CharaIdToSheet(12);
  AddSheet("cv_0012", "prd_cv_0012_win01");
  SoundManager::LoadCueSheet(sheet);
  // Loads are counted: two loads need two unloads, so the voice still plays after the first unload
  // and is gone after the second.
  SoundManager::LoadCueSheet(sheet);
  SoundManager::UnloadCueSheet(sheet);
  EXPECT_NE(SoundManager::PlayVoice(sheet, VOICE_TYPE::WIN01).id, 0);
  EXPECT_EQ(SoundManager::PlayVoice(sheet, VOICE_TYPE::NONE).id, 0);
  EXPECT_EQ(SoundManager::PlayVoice(SoundManager::CharaIdToSheet(13), "prd_cv_0012_win01").id, 0)
      << "a sheet that is not loaded plays no voice, not even one of another sheet";
  EXPECT_FLOAT_EQ(SoundManager::GetVoiceLength(sheet, VOICE_TYPE::WIN01), 2.5F);
  SoundManager::UnloadCueSheet(sheet);
  EXPECT_EQ(SoundManager::Play("prd_cv_0012_win01").id, 0);
}

TEST_F(SoundManagerTest, ASheetNameCannotLeaveItsFolder) {
  // The file really exists outside the folder, so the refusal below must come from the name and
  // not from a missing sheet.
  AddSheet("../outside", "secret");
  EXPECT_EQ(SoundManager::LoadCueSheet("../outside"), "");
  PlayMusic("../outside");
  // The refused name must not reach the downloader either.
  EXPECT_EQ(assets.started, 0);
}

TEST_F(SoundManagerTest, PlaysTheLastTitleAskedForAndKeepsTwoSheets) {
  // No frame runs before the next title is asked for, so this request is replaced and "c" does not
  // head the list of played cues.
  SoundManager::PlayBGM("c");
  PlayMusic("a");
  PlayMusic("a");
  PlayMusic("a", -1);
  PlayMusic("b");
  PlayMusic("c");
  EXPECT_THAT(played, ElementsAre("a", "a", "b", "c"));
  EXPECT_THAT(mixer.PlayingCues(), ElementsAre("c"));
  // The current sheet and the one before it are kept; loading "c" pushed out "a".
  EXPECT_FALSE(mixer.FindCueSheet("a"));
  EXPECT_TRUE(mixer.FindCueSheet("b"));
}

TEST_F(SoundManagerTest, ATitleThatCannotBeLoadedIsDownloadedOnceAndHoldsNoOtherBack) {
  PlayMusic("missing");
  RunFrames(30);
  // The count stays at three over thirty further frames, so the failed title is not fetched again
  // and again.
  EXPECT_EQ(assets.started, 3);

  // Keeps the download pending. The later title waits for it to finish, then plays without the
  // missing one getting in its way.
  assets.finished = false;
  PlayMusic("missing");
  PlayMusic("a");
  EXPECT_TRUE(played.empty());
  assets.finished = true;
  RunFrames(3);
  EXPECT_THAT(played, ElementsAre("a"));
}

TEST_F(SoundManagerTest, LowersTheMusicForAWhile) {
  SoundManager::SetCategoryVolume(std::vector{0.5F, 1.0F, 1.0F});
  // Has two values where three are expected and must be ignored; had it been taken, the music
  // volume would be 0.
  SoundManager::SetCategoryVolume(std::vector{0.0F, 0.0F});
  SoundManager::SetTempVolume(0.2F);
  // The temporary volume is a factor on the stored one: 0.5 * 0.2 = 0.1. The stored 0.5 survives
  // and comes back below.
  EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(SoundCategory::BGM), 0.1F);
  SoundManager::ReturnOrgVolume();
  EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(SoundCategory::BGM), 0.5F);
}

}  // namespace
