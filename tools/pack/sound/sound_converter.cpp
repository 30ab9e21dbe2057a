// "<sheet>.sound.yaml": cue sheets and project files, as docs/content-sound.md describes them.

#include "engine/audio/mixer.h"
#include "engine/base/codecs.h"
#include "engine/base/text.h"
#include "tools/pack/converter.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/sound/mixdown.h"

namespace pack::sound {
namespace {

NAMED_ENUM(Category, BGM, SE, VOICE);

// A bare text is a cue with that one track and the default settings.
CueDescription ReadCue(const Yaml& yaml, const Theme& theme) {
  if (yaml.IsScalar()) return {.tracks = {yaml.Text()}};
  CueDescription cue = ReadYaml<CueDescription>(yaml, theme);
  if (cue.variants.empty()) yaml.Fail("a cue needs a variant");
  return cue;
}

struct Recording {
  std::string bytes;
  int milliseconds = 0;
};

// By a cue's key and its pitch. Many titles share one piece of music, and making it takes a second.
using Recordings = std::map<std::pair<std::string, double>, Recording>;

// Builds one cue sheet. Each cue's variants point into `waves_`, the encoded recordings laid end
// to end, so AddFilesTo comes after the last AddCues. `recordings_` belongs to the caller and is
// shared by the sheets of one file.
class SheetBuilder {
 public:
  SheetBuilder(std::string name, Category category, double transpose, Recordings& recordings)
      : name_(std::move(name)), category_(category), transpose_(transpose), recordings_(recordings) {}

  void AddCues(const Yaml& entry, const CueDescription& description) {
    for (const std::string& name : description.names) {
      audio::Cue cue{Replace(Replace(entry.key, "{sheet}", name_), "{name}", name), EnumName(category_)};
      if (std::ranges::count(bank_.cues, cue.name, &audio::Cue::name) > 0) entry.Fail("{} is repeated", cue.name);
      for (const double variant : description.variants) {
        CueDescription shifted = description;
        // The cue's own transposition, the sheet's and the variant's add up, and the sum is half
        // of the key under which Record stores the result.
        shifted.transpose += transpose_ + variant;
        try {
          // Music uses the key before "{sheet}" is filled in, so sheets with the same pitch share
          // one recording. Other categories use the finished cue name, which also gives each its
          // own seed.
          cue.variants.push_back(AddWave(Record(shifted, category_ == Category::BGM ? entry.key + name : cue.name)));
        } catch (const Error& error) {
          entry.Fail("{}", error.what());
        }
      }
      bank_.cues.push_back(std::move(cue));
    }
  }

  void AddFilesTo(Job& job) const {
    std::string listing = "<cues>\n";
    for (const audio::Cue& cue : bank_.cues) {
      // NeedCue in the story converter searches the listing for name="..." in just this form.
      listing += fmt::format("  <cue name=\"{}\" milliseconds=\"{}\"/>\n", cue.name, cue.Milliseconds());
    }
    const std::string path = job.Folder() + name_;
    job.Add(path + ".acb", kRawFile, ToJson(bank_));
    job.Add(path + ".awb", kRawFile, waves_);
    job.Add(path + "_acb_info.xml", kRawFile, listing + "</cues>\n");
  }

 private:
  // Empty bytes mean that the entry is new. The reference stays good while others are added, as a
  // std::map does not move its elements.
  const Recording& Record(const CueDescription& description, const std::string& key) {
    Recording& recording = recordings_[{key, description.transpose}];
    if (!recording.bytes.empty()) return recording;
    const audio::Samples samples = MixDown(description, category_ == Category::BGM ? 2 : 1, Crc32Of(key));
    // 64 bits, because 300 seconds at 32000 frames, times 1000, is 9.6 billion.
    const std::int64_t frames = std::ssize(samples.values) / samples.channels;
    // Rounds up, so that the stated time is not shorter than the sound: 32001 frames at 32000 give
    // 1001 ms.
    return recording = {audio::EncodeWave(samples),
                        static_cast<int>((frames * 1000 + samples.rate - 1) / samples.rate)};
  }

  audio::Wave AddWave(const Recording& recording) {
    // The offset is the size before the bytes are appended, so this must come before the next
    // line.
    const audio::Wave wave{static_cast<std::uint32_t>(waves_.size()),
                           static_cast<std::uint32_t>(recording.bytes.size()), recording.milliseconds};
    waves_ += recording.bytes;
    return wave;
  }

  std::string name_;
  Category category_;
  double transpose_;
  Recordings& recordings_;
  audio::CueBank bank_;
  std::string waves_;
};

void ConvertSound(Job& job) {
  const Yaml file = job.ReadYaml();
  const Theme noTheme;
  // A file with "categories" is a project file and has no cues to render.
  if (file.Find("categories")) {
    return job.Add(job.Path() + ".acf", kRawFile, ToJson(ReadYaml<audio::Project>(file, noTheme)));
  }

  file.RequireOnly({"category", "sheets", "cues"});
  const auto category = ReadYaml<Category>(file.At("category"), noTheme);
  auto sheets = ReadYaml<std::map<std::string, double>>(file["sheets"], noTheme);
  // Without a list of sheets the file makes one, named after itself and not transposed.
  if (sheets.empty()) sheets[job.Path().substr(job.Folder().size())] = 0;
  Recordings recordings;
  for (const auto& [name, transpose] : sheets) {
    SheetBuilder sheet(name, category, transpose, recordings);
    for (const Yaml& entry : file.At("cues").Entries()) sheet.AddCues(entry, ReadCue(entry, noTheme));
    sheet.AddFilesTo(job);
  }
}

REGISTER_CONVERTER(".sound.yaml", kCostly, &ConvertSound);

}  // namespace
}  // namespace pack::sound
