/*
 * Packs a small movie from YAML and SVG sources in a temporary folder, then checks its bytes, its
 * playback and its faults. The fixture writes the pictures; each of its tests writes the movie
 * file before it calls Run, which returns the faults, and the result is read from the output
 * folder. The last test needs neither folder nor packing and works one pixel of the painter by
 * hand.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/frame_time.h"
#include "engine/base/text.h"
#include "engine/movie/decoder.h"
#include "engine/scene/world.h"
#include "tests/support/engine/audio/stream_output.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack/movie/shot_painter.h"
#include "tools/pack/packer.h"
#include "tools/pack/sound/instruments.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kMovie = "sample/assets/Movie/Movie_Test.movie.yaml";
constexpr const char* kPacked = "out/server/assets/assets/movie_test.enc";

// Two shots of 0.6 s and 0.4 s at 10 frames a second, with a friend walking in over the first, and a score.
constexpr const char* kGood = R"(
size: 64 36
framesPerSecond: 10
sources: [Texture2D/Test/sky.svg, Texture2D/Test/friend.svg]
thumbnail: {path: Texture2D/Memories/thumb_test, at: 0.5, size: 32 18}
score: {tracks: [pad c4 e4], step: 0.25, loop: true}
shots:
  - seconds: 0.6
    picture: Texture2D/Test/sky
    portraits: [{picture: Texture2D/Test/friend, at: 32 36, height: 30, slide: 20}]
    caption: 出發
  - seconds: 0.4
    picture: Texture2D/Test/sky
    zoom: 1.1 1
)";

class MoviePacking : public testing::Test {
 protected:
  MoviePacking() {
    Write("builtin/theme.yaml", "colors: {}");
    Write("sample/assets/Texture2D/Test/sky.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36"><rect width="64" height="36" )"
          R"(fill="#7fb8e8"/></svg>)");
    Write("sample/assets/Texture2D/Test/friend.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30"><circle cx="10" cy="15" r="9" )"
          R"(fill="#f2a0b0"/></svg>)");
  }

  void Write(const std::string& file, const std::string& text) { WriteFile(folder / "in" / file, text); }
  std::vector<std::string> Run() { return Pack({folder / "in", folder / "out"}); }
  // Empty when no movie was packed, so the tests assert it before they use the bytes.
  std::optional<std::string> Packed() const { return ReadFile(folder / kPacked); }

  TemporaryFolder folder;
};

TEST_F(MoviePacking, PackedTwiceItIsTheSameBytes) {
  Write(kMovie, kGood);
  ASSERT_THAT(Run(), IsEmpty());
  const std::optional<std::string> first = Packed();
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->empty());
  // With the first output gone, the second packing has to make the file again rather than leave it
  // in place.
  std::filesystem::remove_all(folder / "out");
  ASSERT_THAT(Run(), IsEmpty());
  const std::optional<std::string> second = Packed();
  ASSERT_TRUE(second);
  // Compared as a plain truth, so that a failure does not print both movies byte by byte.
  EXPECT_TRUE(*first == *second) << "the movie's bytes differ between two packings";
}

TEST_F(MoviePacking, HasTheFramesAndTheSoundThatItsShotsAndScoreSay) {
  Write(kMovie, kGood);
  ASSERT_THAT(Run(), IsEmpty());
  ASSERT_TRUE(Packed());
  EXPECT_TRUE(std::filesystem::exists(folder / "out/server/assets/assets/thumb_test.png")) << "its thumbnail";

  // Packing makes a world of its own; the movie plays in another, on a stepped clock.
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
  // The mixer owns the output; this pointer is kept to read what was heard.
  auto* output = new StreamOutput;
  audio::Mixer::Current().SetOutput(std::unique_ptr<audio::Output>(output));
  movie::Decoder decoder;
  decoder.soundCategory = "BGM";
  decoder.SetFile(folder / kPacked);
  decoder.Start();
  int shown = 0;
  // Capped at 200 frames, so that a movie that never ends fails instead of hanging. Each round
  // waits for the decoder before the clock moves on, so the count of frames shown does not hang on
  // how fast the machine decodes.
  for (int frame = 0;
       frame < 200 && decoder.GetStatus() != movie::Status::kPlayEnd && decoder.GetStatus() != movie::Status::kError;
       ++frame) {
    movie::Decoder::AwaitAll();
    clock.AdvanceFrame();
    world.RunFrame();
    shown += decoder.Update(FrameTime::UnscaledDelta()) ? 1 : 0;
  }
  ASSERT_EQ(decoder.GetStatus(), movie::Status::kPlayEnd);
  const std::optional<movie::MovieInfo> info = decoder.Info();
  ASSERT_TRUE(info);
  // 0.6 s and 0.4 s at 10 frames a second are 6 and 4 frames, and as many must be shown in
  // playing.
  EXPECT_EQ(info->totalFrames, 10);
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(info->size, Vec2Int(64, 36));
  EXPECT_DOUBLE_EQ(info->framesPerSecond, 10);
  ASSERT_TRUE(info->hasSound);
  // A second of the score in two channels, give or take a codec frame.
  EXPECT_NEAR(output->Taken(), 2 * pack::sound::kSampleRate, 2 * 1024);
  // The projection compares by size but the sample itself is returned, which may be negative,
  // hence the second abs.
  const auto loudest = std::ranges::max(output->heard, {}, [](std::int16_t value) { return std::abs(value); });
  EXPECT_GT(std::abs(loudest), 1000) << "the score is heard";
}

TEST_F(MoviePacking, FailsWithTheFileAndThePictureThatIsMissing) {
  struct Case {
    const char* from;
    const char* to;
    const char* fault;
  };
  const Case cases[] = {
      {"picture: Texture2D/Test/sky\n    portraits", "picture: Texture2D/Test/sea\n    portraits",
       "no source makes the picture Texture2D/Test/sea"},
      {"picture: Texture2D/Test/friend", "picture: Texture2D/Test/foe",
       "no source makes the picture Texture2D/Test/foe"},
      {"Texture2D/Test/friend.svg]", "Texture2D/Test/friends.svg]",
       "there is no source sample/assets/Texture2D/Test/friends.svg"},
      {"sources: [Texture2D/Test/sky.svg, ", "sources: [", "no source makes the picture Texture2D/Test/sky"},
  };
  // Each case changes one place in the good movie. The first takes in the line below the picture,
  // because the second shot uses the same sky. In the last, sky.svg is still on disk but no longer
  // listed, which is enough to fail.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.to);
    const std::string movie = Replace(kGood, test.from, test.to);
    // Stops the test if the text to replace is no longer in the movie, which would then be packed
    // unchanged.
    ASSERT_NE(movie, kGood);
    Write(kMovie, movie);
    const std::vector<std::string> faults = Run();
    EXPECT_THAT(faults,
                Contains(AllOf(HasSubstr("content/sample/assets/Movie/Movie_Test.movie.yaml"), HasSubstr(test.fault))));
  }
}

// A frame of twice a background's size, at the middle of a shot that neither zooms nor pans: its second pixel from the
// lower left lies a quarter of the way to the background's second column and row, worked by hand from the four corners
// (red, blue below; green, clear above), laid on black and rounded; painted into an earlier frame's picture, the same.
TEST(ShotPainting, APixelIsItsCornersMixedLaidOnBlackAndRoundedInAFreshPictureOrAnUsedOne) {
  gfx::Picture background = gfx::Picture::Blank({2, 2});
  background.Set(0, 0, Color::FromBytes(255, 0, 0));
  background.Set(1, 0, Color::FromBytes(0, 0, 255));
  background.Set(0, 1, Color::FromBytes(0, 255, 0));
  background.Set(1, 1, Color::Clear());
  const pack::movie::Shot shot{.seconds = 4, .zoom = {1, 1}};
  const pack::movie::ShotPainter painter({4, 4}, {{.shot = shot, .background = background}});
  gfx::Picture fresh;
  // Too small and white all over, so a missed resize or a pixel left unpainted shows.
  gfx::Picture used = gfx::Picture::Filled({4, 2}, Color::White());
  painter.Paint(2, fresh);
  painter.Paint(2, used);
  ASSERT_EQ(fresh.size, Vec2Int(4, 4));
  const std::size_t second = ((1 * 4) + 1) * 4;
  // The weights are 9/16 red, 3/16 blue, 3/16 green and 1/16 clear: 255 * 9/16 is 143.4 and 255 *
  // 3/16 is 47.8. The clear corner just adds nothing; multiplying once more by the mixed opacity,
  // 15/16, would give 134 for red.
  EXPECT_THAT(std::vector(fresh.bytes.begin() + second, fresh.bytes.begin() + second + 4),
              testing::ElementsAre(143, 48, 48, 255));
  EXPECT_TRUE(used.bytes == fresh.bytes) << "a picture painted before keeps some of its pixels";
}

}  // namespace
