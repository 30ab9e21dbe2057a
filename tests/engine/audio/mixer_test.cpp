/*
 * Drives the mixer with sources, music, streams and cue sheets on a test clock and checks what
 * reaches the output device. Most tests listen through an output that plays nothing and keeps the
 * latest mix of each voice under the playback's id. The tests of streams and of the real device
 * put another output in its place first. Frame counts stand for time at 30 frames a second, so 15
 * frames are half a second.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include "engine/audio/music_player.h"
#include "engine/audio/samples.h"
#include "engine/audio/source.h"
#include "engine/base/frame_time.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "tests/support/engine/audio/stream_output.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace audio {
namespace {

using testing::ElementsAre;

// Stop removes the voice, so an empty map means that nothing sounds any more. Adjust looks the
// voice up with at(), which throws if the mixer adjusts one that was not started or has been
// stopped.
struct RecordingOutput final : Output {
  void Start(std::uint32_t voice, const Shared<CueSheet>&, const Wave& wave, bool, Mix mix) override {
    heard[voice] = mix;
    lengths.insert(wave.milliseconds);
  }
  void Adjust(std::uint32_t voice, Mix mix) override { heard.at(voice) = mix; }
  void Stop(std::uint32_t voice) override { heard.erase(voice); }
  void PauseVoice(std::uint32_t voice, bool paused) override {
    if (paused) {
      held.insert(voice);
    } else {
      held.erase(voice);
    }
  }
  void SetPaused(bool) override {}

  std::map<std::uint32_t, Mix> heard;
  std::set<std::uint32_t> held;
  // A set, so repeated plays leave each wave length once and in rising order.
  std::set<int> lengths;
};

class MixerTest : public WorldTest {
 protected:
  // The package folder has to be set before the sheet is added, because the sheet is named
  // relative to it.
  MixerTest() {
    mixer.packageFolder = folder.Path();
    WriteSilentCueBank(folder / "a.acb", {{"second", 1000}, {"other", 1000}});
    sheet = mixer.AddCueSheet("a", "a.acb", "");
    source.sheetName = "a";
    // Ownership passes to the mixer here; the fixture keeps only a plain pointer for reading the
    // record.
    mixer.SetOutput(std::unique_ptr<Output>(output));
  }

  float GainOf(Playback playback) const { return output->heard.at(playback.id).gain; }

  TemporaryFolder folder;
  Mixer& mixer = Mixer::Current();
  RecordingOutput* output = new RecordingOutput;
  Shared<CueSheet> sheet;
  Source& source = Node::Create("source").Add<Source>();
};

TEST_F(MixerTest, ACueLastsItsLengthInRealTimeThatIsNotPaused) {
  // With the scale at zero, game time stands still, and the cue must run out all the same.
  FrameTime::SetScale(0);
  const Playback once = source.Play("second");
  source.loop = true;
  const Playback looping = source.Play("other");
  EXPECT_EQ(source.Play("unknown").id, 0U);
  RunFrames(29);
  mixer.SetPaused(true);
  // This minute passes while the mixer is paused and must not count: the one-second cue still
  // plays after the 30th frame and is gone after the next.
  clock.Advance(TimeSpan::FromMinutes(1));
  mixer.SetPaused(false);
  RunFrames();
  EXPECT_EQ(once.GetStatus(), Playback::Status::kPlaying);
  RunFrames();
  EXPECT_EQ(once.GetStatus(), Playback::Status::kRemoved);
  EXPECT_TRUE(looping.IsPlaying());
  // The looping cue would not end by itself; removing its sheet stops it.
  mixer.RemoveCueSheet("a");
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_TRUE(output->heard.empty());
}

TEST_F(MixerTest, APausedVoiceIsHeldOnTheDeviceAndEndsAsLateAsItWasHeld) {
  const Playback once = source.Play("second");
  RunFrames(14);
  once.Pause(true);
  EXPECT_TRUE(output->held.contains(once.id));
  // The 60 frames held are added to the end. The voice has run 14 + 15 = 29 frames when it is
  // still playing, and the 30th ends it.
  RunFrames(60);
  EXPECT_EQ(once.GetStatus(), Playback::Status::kPlaying);
  once.Pause(false);
  EXPECT_FALSE(output->held.contains(once.id));
  RunFrames(15);
  EXPECT_EQ(once.GetStatus(), Playback::Status::kPlaying);
  RunFrames();
  EXPECT_EQ(once.GetStatus(), Playback::Status::kRemoved);
}

TEST_F(MixerTest, AStreamedVoiceEndsOnceTheDeviceHasPlayedWhatItQueued) {
  auto* device = new StreamOutput;
  mixer.SetOutput(std::unique_ptr<Output>(device));
  const auto stream = MakeShared<Stream>(8000, 2);
  // Half a second.
  stream->Put(std::vector<std::int16_t>(8000, 100));
  stream->End();
  const Playback voice = mixer.PlayStream(stream, "BGM");
  // By now the stream is empty, but its half second takes 15 frames to play, so the voice must
  // wait for the device and not for the stream.
  RunFrames(10);
  EXPECT_TRUE(stream->IsOver()) << "the device has taken it all";
  EXPECT_TRUE(voice.IsPlaying());
  RunFrames(7);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(device->heard.size(), 8000U);
  EXPECT_EQ(device->dropped, 0);
}

TEST_F(MixerTest, MusicFadesFromOneCueToTheNext) {
  MusicPlayer player;
  const Playback first = player.Start(sheet, "second");
  player.fadeOutMilliseconds = 1000;
  player.fadeInMilliseconds = 2000;
  player.fadeInStartOffset = 500;
  const Playback next = player.Start(sheet, "other");
  EXPECT_EQ(next.GetStatus(), Playback::Status::kPreparing);
  // The first cue is half way through its fade of 1000 ms, while the next has only reached its
  // offset of 500 ms and is still silent.
  RunFrames(15);
  EXPECT_NEAR(GainOf(first), 0.5, 0.01);
  EXPECT_EQ(GainOf(next), 0);
  // After 45 frames, 1500 ms, the next cue is 1500 - 500 = 1000 ms into its fade of 2000 ms. The
  // offset therefore counts from Start, not from the end of the fade-out.
  RunFrames(30);
  EXPECT_NEAR(GainOf(next), 0.5, 0.01);
  EXPECT_THAT(mixer.PlayingCues(), ElementsAre("other"));
}

TEST_F(MixerTest, TheGainFollowsCategoryAndDistance) {
  WriteFile(folder / "game.acf", R"({"categories": {"SE": 0.8}})");
  ASSERT_TRUE(mixer.RegisterProject("game.acf"));
  const Playback playback = source.Play("second");
  // The project's volume and the one set here multiply, 0.8 * 0.5 = 0.4. The silenced BGM category
  // must leave this SE cue alone.
  mixer.SetCategoryVolume("SE", 0.5F);
  mixer.SetCategoryVolume("BGM", 0);
  RunFrames();
  EXPECT_FLOAT_EQ(GainOf(playback), 0.4F);

  // The listener is turned to face along x, which puts the source on its left: the direction is
  // relative to the listener. Distance 5 of 10 halves the gain to 0.2.
  Node::Create("camera").Add<Listener>().GetNode().SetEuler({0, 90, 0});
  source.use3d = true;
  source.maxDistance = 10;
  source.GetNode().SetPosition({0, 0, 5});
  RunFrames();
  EXPECT_FLOAT_EQ(GainOf(playback), 0.2F);
  EXPECT_NEAR(output->heard.at(playback.id).direction.x, -1, 1e-4);
  source.GetNode().DestroyNow();
  EXPECT_FALSE(playback.IsPlaying());
}

TEST_F(MixerTest, VariantsArePickedAtRandom) {
  const auto varied = MakeShared<CueSheet>(CueBank{{{"step", "SE", {{0, 0, 100}, {0, 0, 300}}}}}, "");
  // Twenty plays make it very unlikely that one of the two variants never comes up.
  for (int i = 0; i < 20; ++i) mixer.Play(varied, "step");
  EXPECT_THAT(output->lengths, ElementsAre(100, 300));
  EXPECT_EQ(varied->Find("step")->Milliseconds(), 300);
}

TEST_F(MixerTest, DamagedFilesAreRefused) {
  WriteFile(folder / "bad.acb", "{\"cues\": [");
  EXPECT_FALSE(mixer.AddCueSheet("bad", "bad.acb", ""));
  EXPECT_FALSE(mixer.AddCueSheet("missing", "missing.acb", ""));
  EXPECT_EQ(sheet->BytesOf({.offset = 0xFFFFFFFF, .size = 2}), "");
  // A sheet's last wave ends where its file does; one that would run past the file is refused. So it is for a bank in
  // memory and for one that stays in its file.
  WriteFile(folder / "a.awb", "abcdef");
  const CueSheet inMemory(CueBank{}, "abcdef");
  const Shared<CueSheet> inFile = CueSheet::Load(folder / "a.acb", folder / "a.awb");
  // The span 4+2 ends exactly at the file's 6 bytes, 4+3 runs one past them, and 7+0 starts beyond
  // them. In 32 bits, 0xFFFFFFFF + 2 would wrap round to 1 and seem to fit.
  const std::tuple<std::uint32_t, std::uint32_t, const char*> spans[] = {
      {0, 6, "abcdef"}, {4, 2, "ef"}, {6, 0, ""}, {4, 3, ""}, {7, 0, ""}, {0xFFFFFFFF, 2, ""}};
  for (const CueSheet* waves : std::initializer_list<const CueSheet*>{&inMemory, inFile.Get()}) {
    for (const auto& [offset, size, bytes] : spans) {
      EXPECT_EQ(waves->BytesOf({.offset = offset, .size = size}), bytes) << offset << "+" << size;
    }
  }

  Samples samples{8000, 2, std::vector<std::int16_t>(20'000)};
  // The values run from -9000 to 10999, all different and of both signs, so a lost or swapped
  // sample would show.
  std::iota(samples.values.begin(), samples.values.end(), -9000);
  const std::string bytes = EncodeWave(samples);
  EXPECT_EQ(DecodeWave(bytes).value().values, samples.values);
  EXPECT_FALSE(DecodeWave(bytes.substr(0, bytes.size() - 20)));
}

TEST_F(MixerTest, ASheetReadsItsWavesFromTheirFileAsTheyArePlayed) {
  // A loaded sheet holds its cues, not its wave bank: what is read is what the file holds when a wave is wanted, and
  // a file that has since lost the stretch gives silence.
  WriteFile(folder / "a.awb", "abcdef");
  const Shared<CueSheet> loaded = CueSheet::Load(folder / "a.acb", folder / "a.awb");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Cues().size(), 2U);
  WriteFile(folder / "a.awb", "ghijkl");
  EXPECT_EQ(loaded->BytesOf({.offset = 1, .size = 3}), "hij");
  WriteFile(folder / "a.awb", "gh");
  EXPECT_EQ(loaded->BytesOf({.offset = 1, .size = 3}), "");
  // Without a wave bank the sheet keeps time in silence.
  EXPECT_EQ(CueSheet::Load(folder / "a.acb", folder / "none.awb")->BytesOf({.offset = 0, .size = 1}), "");
}

TEST_F(MixerTest, TheSoundDeviceOutlastsASheet) {
  // Selects OpenAL Soft's null driver, so that no sound card is needed. It has to be set before
  // the device is opened.
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::unique_ptr<Output> device = OpenSoundDevice();
  ASSERT_TRUE(device);
  mixer.SetOutput(std::move(device));
  const std::string wave = EncodeWave({8000, 1, std::vector<std::int16_t>(8000, 99)});
  const CueBank bank{{{"tone", "SE", {{0, static_cast<std::uint32_t>(wave.size()), 1000}}}}};
  // The test keeps no reference to either sheet after Play. The first voice loops and the second
  // ends within the 31 frames, so one "tone" must remain while the other voice and its sheet are
  // done with.
  for (int i = 0; i < 2; ++i) mixer.Play(MakeShared<CueSheet>(bank, wave), "tone", {.loop = i == 0});
  RunFrames(31);
  EXPECT_THAT(mixer.PlayingCues(), ElementsAre("tone"));
}

}  // namespace
}  // namespace audio
