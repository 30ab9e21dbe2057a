// Mixer: the loaded cue sheets, the category volumes and every voice that is playing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/output.h"
#include "engine/audio/playback.h"
#include "engine/base/event.h"
#include "engine/base/random.h"

namespace audio {

class Listener;
class Source;

// The project file (JSON): how loud each category is at full volume.
struct Project {
  std::map<std::string, float> categories;
  RECORD(categories);
};

struct PlayOptions {
  bool loop = false;
  int delayMilliseconds = 0;
  int fadeInMilliseconds = 0;
  // Gives the sound its place, and picks the variant.
  Ref<Source> source;
};

// Silent until it is given an output.
class Mixer : public Tracked {
 public:
  static Mixer& Current();
  Mixer();

  // In all three, a relative path starts in the package folder. False for a file that is missing or damaged.
  bool RegisterProject(const std::filesystem::path& file);
  void UnregisterProject() { project_ = {}; }
  // Replaces a sheet of the same name. Empty when the bank is missing or damaged. `waves` may be empty.
  Shared<CueSheet> AddCueSheet(const std::string& name, const std::filesystem::path& bank,
                               const std::filesystem::path& waves);
  // Also stops what is playing from it.
  void RemoveCueSheet(const std::string& name);
  Shared<CueSheet> FindCueSheet(const std::string& name) const;

  // From 0 to 1, and 1 at first. The game's categories are "BGM", "SE" and "VOICE".
  float CategoryVolume(const std::string& category) const;
  void SetCategoryVolume(const std::string& category, float volume);

  // The id is 0 when the sheet is empty or has no such cue.
  Playback Play(const Shared<CueSheet>& sheet, std::string_view cue, const PlayOptions& options = {});
  // A voice that plays the stream's samples as they come, until it is stopped or the stream is over.
  Playback PlayStream(const Shared<Stream>& stream, const std::string& category, int fadeInMilliseconds = 0);
  // The cues that have not ended, oldest first.
  std::vector<std::string> PlayingCues() const;
  Event<const std::string&> cuePlayed;

  void SetOutput(std::unique_ptr<Output> output) { output_ = std::move(output); }
  // Holds every voice where it is.
  void SetPaused(bool paused);

  // The files that ship with the client.
  std::filesystem::path packageFolder;

 private:
  friend struct Playback;
  friend class Listener;

  // Times are seconds on the mixer's own clock.
  struct Voice {
    Shared<CueSheet> sheet;
    // Null for a streamed voice.
    const Cue* cue = nullptr;
    Shared<Stream> stream;
    std::string category;
    bool streamHeard = false;
    Wave wave;
    PlayOptions options;
    double start = 0;
    std::optional<double> stopTime;
    // While the voice is held by Playback::Pause.
    std::optional<double> pausedAt;
    double fadeOut = 0;
    bool started = false;
  };

  void Advance();
  void StartIfDue(std::uint32_t id, Voice& voice);
  void Stop(std::uint32_t id, int fadeOutMilliseconds);
  void Pause(std::uint32_t id, bool paused);
  bool IsOver(std::uint32_t id, const Voice& voice) const;
  Output::Mix MixOf(const Voice& voice) const;

  Project project_;
  std::map<std::string, Shared<CueSheet>> sheets_;
  std::map<std::string, float> volumes_;
  std::map<std::uint32_t, Voice> voices_;
  std::vector<Ref<Listener>> listeners_;
  std::unique_ptr<Output> output_;
  SeededRandom random_{1};
  std::uint32_t lastId_ = 0;
  double now_ = 0;
  bool paused_ = false;
  bool justResumed_ = false;
};

}  // namespace audio
