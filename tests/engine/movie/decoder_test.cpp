#include "engine/movie/decoder.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "tests/support/engine/audio/stream_output.h"
#include "tests/support/engine/movie/test_movie.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace movie {
namespace {

using testing::ElementsAreArray;

class DecoderTest : public WorldTest {
 protected:
  DecoderTest() {
    EXPECT_TRUE(film.Write(file));
    decoder.SetFile(file);
  }

  // A frame of the game at the movie's own rate, as the stepped clock runs it.
  Status Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Decoder::AwaitAll();
      RunFrames();
      if (decoder.Update(1.0 / film.framesPerSecond)) shown.push_back(TestMovie::FrameOf(decoder.Picture()));
    }
    return decoder.GetStatus();
  }

  // Steps until the status is one of those that end a play, and gives it.
  Status PlayOut(int most = 200) {
    for (int i = 0; i < most; ++i) {
      if (const Status status = Step(); status == Status::kPlayEnd || status == Status::kError) return status;
    }
    return decoder.GetStatus();
  }

  static std::vector<int> Range(int first, int end) {
    std::vector<int> numbers;
    for (int number = first; number < end; ++number) numbers.push_back(number);
    return numbers;
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "film.enc";
  TestMovie film;
  Decoder decoder;
  std::vector<int> shown;
};

TEST_F(DecoderTest, ShowsEveryFrameOnceInTimeAndTheLastBeforeItEnds) {
  EXPECT_EQ(decoder.GetStatus(), Status::kStop);
  decoder.Start();
  EXPECT_EQ(decoder.GetStatus(), Status::kDechead);
  EXPECT_EQ(PlayOut(), Status::kPlayEnd);
  EXPECT_THAT(shown, ElementsAreArray(Range(0, film.frames)));
  EXPECT_EQ(decoder.CurrentFrame(), film.frames - 1);
  ASSERT_TRUE(decoder.Info());
  EXPECT_EQ(decoder.Info()->totalFrames, film.frames);
  EXPECT_EQ(decoder.Info()->size, film.size);
  EXPECT_DOUBLE_EQ(decoder.Info()->framesPerSecond, film.framesPerSecond);
}

// The scaler writes whole blocks of pixels: a picture whose rows are no multiple of them (the gacha's centre, twice
// over) still comes whole, and nothing is written beyond it.
TEST_F(DecoderTest, APictureOfAnySizeComesWholeFromCornerToCorner) {
  for (const Vec2Int& size : {Vec2Int{1256, 648}, Vec2Int{50, 36}}) {
    film.size = size;
    film.frames = 4;
    ASSERT_TRUE(film.Write(file));
    decoder.SetFile(file);
    shown.clear();
    decoder.Start();
    EXPECT_EQ(PlayOut(), Status::kPlayEnd) << size.x;
    EXPECT_THAT(shown, ElementsAreArray(Range(0, film.frames))) << size.x;
    const gfx::Picture& last = decoder.Picture();
    ASSERT_EQ(last.size, size);
    for (const Vec2Int& corner : {Vec2Int{0, 0}, Vec2Int{size.x - 1, 0}, Vec2Int{0, size.y - 1}, size - 1}) {
      EXPECT_NEAR(last.At(corner.x, corner.y).r * 255, TestMovie::GreyOf(film.frames - 1), TestMovie::kStep / 2.0)
          << size.x << " " << corner.x << "," << corner.y;
    }
  }
}

TEST_F(DecoderTest, AtHalfTheRateEachFrameShowsForTwoSteps) {
  decoder.Start();
  std::vector<int> frames;
  for (int i = 0; i < 12; ++i) {
    Decoder::AwaitAll();
    decoder.Update(0.5 / film.framesPerSecond);
    frames.push_back(decoder.CurrentFrame());
  }
  EXPECT_THAT(frames, ElementsAreArray({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
}

TEST_F(DecoderTest, StartsAtTheSeekPositionBetweenKeyFramesAndThenFromTheStart) {
  decoder.SetSeekPosition(17);
  decoder.Start();
  EXPECT_EQ(PlayOut(), Status::kPlayEnd);
  EXPECT_THAT(shown, ElementsAreArray(Range(17, film.frames)));

  shown.clear();
  decoder.Start();
  EXPECT_EQ(PlayOut(), Status::kPlayEnd);
  EXPECT_EQ(shown.front(), 0);
}

TEST_F(DecoderTest, ALoopRunsOnIntoTheFirstFrameAndNeverEnds) {
  decoder.SetLoop(true);
  decoder.Start();
  EXPECT_EQ(Step(2 * film.frames + 5), Status::kPlaying);
  std::vector<int> expected = Range(0, film.frames);
  for (const int lap : {1, 2}) {
    const std::vector<int> more = Range(0, lap == 1 ? film.frames : 5);
    expected.insert(expected.end(), more.begin(), more.end());
  }
  // The frame of the first step shows the movie's first frame, so one more is due at the end.
  EXPECT_THAT(shown, ElementsAreArray(std::vector<int>(expected.begin(), expected.begin() + shown.size())));
  EXPECT_GE(shown.size(), expected.size() - 1);
}

// A still that loops (a backdrop) has one frame in each lap, and still never ends.
TEST_F(DecoderTest, ALoopOfOneFrameNeverEndsEither) {
  film.frames = 1;
  ASSERT_TRUE(film.Write(file));
  decoder.SetFile(file);
  decoder.SetLoop(true);
  decoder.Start();
  EXPECT_EQ(Step(10), Status::kPlaying);
  EXPECT_THAT(shown, testing::Each(0));
}

TEST_F(DecoderTest, APauseHoldsThePictureAndStopComesBackAtOnce) {
  decoder.Start();
  Step(5);
  const int held = decoder.CurrentFrame();
  decoder.Pause(true);
  Step(20);
  EXPECT_EQ(decoder.CurrentFrame(), held);
  EXPECT_EQ(decoder.GetStatus(), Status::kPlaying);
  decoder.Pause(false);
  Step();
  EXPECT_EQ(decoder.CurrentFrame(), held + 1);
  decoder.Stop();
  EXPECT_EQ(decoder.GetStatus(), Status::kStop);
}

TEST_F(DecoderTest, AFileThatIsNoMovieOrIsMissingEndsInAnError) {
  for (const std::string& bytes : {std::string(5000, 'x'), ReadFile(file).value().substr(0, 400)}) {
    SCOPED_TRACE(bytes.size());
    WriteFile(folder / "broken.enc", bytes);
    decoder.SetFile(folder / "broken.enc");
    decoder.Start();
    EXPECT_EQ(PlayOut(), Status::kError);
  }
  decoder.SetFile(folder / "missing.enc");
  decoder.Start();
  EXPECT_EQ(PlayOut(), Status::kError);
  EXPECT_TRUE(decoder.Picture().bytes.empty());
}

// A damaged or hostile header may count more frames than an int holds: the count stops at the most, never below none.
TEST_F(DecoderTest, AHeaderCountingMoreFramesThanAnIntHoldsReadsAsTheMost) {
  std::string bytes = ReadFile(file).value();
  // The first run of each track's table of sample times, after the box's type, version and flags, and its length.
  constexpr std::size_t kFirstCount = 12;
  for (std::size_t at = bytes.find("stts"); at != std::string::npos; at = bytes.find("stts", at + 1)) {
    bytes.replace(at + kFirstCount, 4, "\xff\xff\xff\xff");
  }
  WriteFile(folder / "counted.enc", bytes);
  decoder.SetFile(folder / "counted.enc");
  decoder.Start();
  for (int i = 0; i < 20 && !decoder.Info() && decoder.GetStatus() != Status::kError; ++i) Step();
  ASSERT_TRUE(decoder.Info());
  EXPECT_EQ(decoder.Info()->totalFrames, std::numeric_limits<int>::max());
}

TEST_F(DecoderTest, ItsSoundIsAStreamedVoiceOfItsCategoryWhileThePictureMoves) {
  auto* output = new StreamOutput;
  audio::Mixer::Current().SetOutput(std::unique_ptr<audio::Output>(output));
  audio::Mixer::Current().SetCategoryVolume("BGM", 0.5F);
  decoder.soundCategory = "BGM";
  decoder.Start();
  Step(10);
  ASSERT_EQ(output->voices.size(), 1U);
  EXPECT_FLOAT_EQ(output->voices.begin()->second.gain, 0.5F);
  decoder.Pause(true);
  ASSERT_EQ(output->voices.size(), 1U);
  EXPECT_TRUE(output->voices.begin()->second.paused);
  decoder.Pause(false);
  EXPECT_EQ(PlayOut(), Status::kPlayEnd);
  Step(2);
  EXPECT_TRUE(output->voices.empty()) << "the voice ends with its stream";
  // A second of a tone in two channels, give or take a codec frame.
  EXPECT_NEAR(output->Taken(), 2 * film.soundRate, 2 * 1024);
}

TEST_F(DecoderTest, APausedSoundGoesOnWhereItStoodWithWhatTheDeviceHadQueued) {
  auto* output = new StreamOutput;
  audio::Mixer::Current().SetOutput(std::unique_ptr<audio::Output>(output));
  decoder.soundCategory = "BGM";
  decoder.Start();
  Step(10);
  ASSERT_EQ(output->voices.size(), 1U);
  const std::uint32_t voice = output->voices.begin()->first;
  ASSERT_FALSE(output->voices.at(voice).queued.empty());
  const std::size_t heard = output->heard.size();
  decoder.Pause(true);
  Step(15);
  EXPECT_EQ(output->heard.size(), heard) << "nothing is heard while it is paused";
  decoder.Pause(false);
  Step(5);
  ASSERT_EQ(output->voices.size(), 1U);
  EXPECT_EQ(output->voices.begin()->first, voice) << "the same voice goes on";
  EXPECT_EQ(output->dropped, 0) << "no queued sound is lost over the pause";
  EXPECT_GT(output->heard.size(), heard);
}

TEST_F(DecoderTest, AMovieWithoutSoundPlaysSilently) {
  film.soundRate = 0;
  ASSERT_TRUE(film.Write(file));
  decoder.soundCategory = "BGM";
  decoder.Start();
  EXPECT_EQ(PlayOut(), Status::kPlayEnd);
  EXPECT_FALSE(decoder.Info()->hasSound);
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(film.frames));
}

}  // namespace
}  // namespace movie
