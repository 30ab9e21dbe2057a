// What the story archive tells the server: the movies watched and the replays skipped, neither of which changes
// anything.
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

class ArchiveTest : public SandboxTest {};

TEST_F(ArchiveTest, OnlyAMovieOfTheTablesCanBeWatched) {
  Register();
  const Account before = Stored();
  Send<PlayVideoDescriptor>({.video_id = 2});
  EXPECT_TRUE(IsRefused<PlayVideoDescriptor>({.video_id = 0}));
  EXPECT_TRUE(IsRefused<PlayVideoDescriptor>({.video_id = 99}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
}

TEST_F(ArchiveTest, AReplaySkipsAQuestsStoryAsOfNeitherStory) {
  Register();
  const Account before = Stored();
  Send<StorySkipDescriptor>({.quest_id = 11, .story_type = 0});
  EXPECT_TRUE(IsRefused<StorySkipDescriptor>({.quest_id = 987654, .story_type = 0}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
}

}  // namespace
}  // namespace sandbox
