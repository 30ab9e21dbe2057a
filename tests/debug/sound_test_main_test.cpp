// The sound test's sheet list from a folder, and how a cue's name decides the way it plays.
#include "debug/sound/sound_test_main.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/support/temporary_folder.h"

namespace {

using PlayAs = SoundTestMain::PlayAs;

// The two fixed sheets come first, then the folder's .acb files, sorted and without their
// extension; the .awb and .txt files are passed over. A folder that does not exist adds nothing
// and is no failure.
TEST(SoundTestMain, OffersTheCommonSheetsAndEveryAcbOfTheFolder) {
  const TemporaryFolder folder;
  for (const char* name : {"cv_0002.acb", "bgm_title.acb", "cv_0001.awb", "notes.txt"}) WriteFile(folder / name, "");
  EXPECT_THAT(SoundTestMain::MakeCueSheetList(folder.Path()),
              testing::ElementsAre("se_common", "cv_dojo", "bgm_title", "cv_0002"));
  EXPECT_THAT(SoundTestMain::MakeCueSheetList(folder / "missing"), testing::ElementsAre("se_common", "cv_dojo"));
}

// The start of the name decides, and whatever matches nothing counts as an effect: bgm_title lacks
// the leading prd_, and prd_cv has nothing after it, so they are neither music nor voice.
TEST(SoundTestMain, ACuesNameSaysWhetherItIsMusicVoiceOrEffect) {
  const std::pair<const char*, PlayAs> cases[] = {{"prd_bgm0063", PlayAs::Music},
                                                  {"prd_cv_dojo_tamberlo_lefty_sunday_1", PlayAs::Voice},
                                                  {"prd_se_tap", PlayAs::Effect},
                                                  {"bgm_title", PlayAs::Effect},
                                                  {"prd_cv", PlayAs::Effect}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(SoundTestMain::PlayKindOf(name), kind) << name;
}

}  // namespace
