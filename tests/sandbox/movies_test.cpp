// The viewing of a story movie.
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

class MoviesTest : public SandboxTest {};

TEST_F(MoviesTest, OnlyAMovieOfTheTablesCanBeWatched) {
  Register();
  // Taken before the accepted viewing as well, so the last comparison shows that neither it nor
  // the two refusals changes the holdings.
  const Account before = Stored();
  Send<PlayVideoDescriptor>({.video_id = 2});
  EXPECT_TRUE(IsRefused<PlayVideoDescriptor>({.video_id = 0}));
  EXPECT_TRUE(IsRefused<PlayVideoDescriptor>({.video_id = 99}));
  EXPECT_EQ(ToJson(Stored().holdings), ToJson(before.holdings));
}

}  // namespace
}  // namespace sandbox
