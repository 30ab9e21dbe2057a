/*
 * Checks sound at two levels: scores and mixed samples in memory, then whole cue sheets packed
 * from YAML and read back. The sample tests measure pitch, peaks and steps between neighbouring
 * values, so they do not depend on exact waveforms.
 */
#include <gmock/gmock.h>

#include "engine/audio/cue_sheet.h"
#include "engine/base/files.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack/packer.h"
#include "tools/pack/sound/mixdown.h"

namespace pack::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The 16-bit values are widened to int before the subtraction, so the full range cannot overflow;
// fewer than two values give 0.
int LargestJump(const std::vector<std::int16_t>& values) {
  int largest = 0;
  for (std::size_t i = 1; i < values.size(); ++i) largest = std::max(largest, std::abs(values[i] - values[i - 1]));
  return largest;
}

TEST(SoundTest, TracksFollowTheChordsAndRepeatUnderThem) {
  const Score score = ReadScore({.tracks = {"harp 1 - | 2 4"}, .step = 0.5, .chords = "C Am", .bar = 4}, 1);
  std::vector<double> pitches;
  for (const Note& note : score.notes) pitches.push_back(note.pitch);
  // Numbers pick chord tones, and 4 wraps to the root an octave up: C gives 60, 64, 72 and Am
  // gives 57, 60, 69. The dash holds a note for another step, and the bar line takes no time, so
  // four steps of 0.5 fill the 2 seconds of each chord.
  EXPECT_THAT(pitches, ElementsAre(60, 64, 72, 57, 60, 69));
  EXPECT_EQ(score.notes.at(3).start, 2);
  EXPECT_EQ(score.notes.at(3).length, 1);
  EXPECT_EQ(score.length, 4);
}

TEST(SoundTest, ANoteHasItsPitch) {
  const audio::Samples samples = MixDown({.tracks = {"bass a4"}, .step = 1.2, .reverb = 0}, 1, 1);
  int risings = 0;
  // Counts upward zero crossings over one second, one for each period; the note lasts 1.2 seconds,
  // so it covers the whole count.
  for (int i = 1; i < samples.rate; ++i) risings += samples.values.at(i - 1) < 0 && samples.values.at(i) >= 0;
  EXPECT_NEAR(risings, 440, 2);
}

TEST(SoundTest, NoInstrumentClicksOrClips) {
  for (const std::string name : {"marimba", "bell", "harp", "piano", "flute", "horn", "pad", "bass", "pop", "wood",
                                 "kick", "thud", "brush", "shaker", "wind", "voice"}) {
    const std::vector<std::int16_t> values = MixDown({.tracks = {name + " c4 g4>c5"}, .gain = 9}, 1, 1).values;
    EXPECT_EQ(values.front(), 0) << name;
    EXPECT_EQ(values.back(), 0) << name;
    const auto [least, most] = std::ranges::minmax(values);
    // Even a gain of 9 must end at the same peak of 0.6 of full scale, far from clipping.
    EXPECT_NEAR(std::max<int>(most, -least), 0.6 * INT16_MAX, 2) << name;
  }
}

TEST(SoundTest, ALoopJoinsItsStart) {
  const audio::Samples loop = MixDown({.tracks = {"pad c3 e3", "bell . c4"}, .step = 0.25, .loop = true}, 1, 1);
  EXPECT_EQ(loop.values.size(), loop.rate / 2);
  EXPECT_LE(std::abs(loop.values.front() - loop.values.back()), LargestJump(loop.values));
  // The bell starts on the last step and outlasts the loop, so its tail must be mixed into the
  // beginning, which would otherwise start almost silent.
  EXPECT_GT(LargestJump({loop.values.begin(), loop.values.begin() + 20}), 10) << "the last notes ring on";
}

class SoundFileTest : public testing::Test {
 protected:
  std::vector<std::string> PackSound(const std::string& yaml, const std::string& output = "out") {
    WriteFile(folder / "content/builtin/theme.yaml", "");
    WriteFile(folder / "content/builtin/voices.sound.yaml", yaml);
    return Pack({folder / "content", folder / output});
  }

  TemporaryFolder folder;
};

TEST_F(SoundFileTest, OneFileGivesSeveralSheetsAndAlwaysTheSameBytes) {
  const std::string yaml = R"(
category: VOICE
sheets: {cv_1: 0, cv_2: 5}
cues:
  prd_{sheet}_{name}: {names: [joy, sad], variants: [0, 2], tracks: ["voice ?*3"]}
)";
  ASSERT_THAT(PackSound(yaml), testing::IsEmpty());
  const auto sheet = audio::CueSheet::Load(folder / "out/builtin/cv_2.acb", folder / "out/builtin/cv_2.awb");
  const audio::Cue* cue = sheet->Find("prd_cv_2_sad");
  ASSERT_TRUE(cue);
  EXPECT_EQ(cue->category, "VOICE");
  const audio::Wave& wave = cue->variants.at(1);
  const audio::Samples samples = audio::DecodeWave(sheet->BytesOf(wave)).value();
  EXPECT_NEAR(wave.milliseconds, samples.values.size() * 1000.0 / samples.rate, 1);

  // Packs into a fresh folder, so nothing from the first output can be reused.
  PackSound(yaml, "again");
  EXPECT_EQ(ReadFile(folder / "again/builtin/cv_2.awb"), ReadFile(folder / "out/builtin/cv_2.awb"));
}

TEST_F(SoundFileTest, AMistakeIsNamedWithItsLine) {
  // The cue is on the third line; a bare 1 fails as there are no chords to take it from.
  for (const std::string cue : {"tuba c4", "harp h4", "harp c4 loud=2", "harp 1", "harp", "{trakcs: []}"}) {
    EXPECT_THAT(PackSound("category: SE\ncues:\n  a: " + cue), ElementsAre(HasSubstr("voices.sound.yaml:3"))) << cue;
  }
}

}  // namespace
}  // namespace pack::sound
