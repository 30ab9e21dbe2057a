/*
 * Runs every voice against a clock of its own, now_, which Advance moves on each frame unless the
 * mixer is paused. Play and PlayStream enter a voice under a new id, StartIfDue hands it to the
 * output once its time has come, and Advance then updates its mix or removes it when it is over.
 * All of this goes on without an output too, so voices still start and end on time. A Playback
 * holds only the id, which is looked up at each call, so one whose voice is gone does nothing.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/source.h"
#include "engine/base/files.h"
#include "engine/base/frame_time.h"
#include "engine/base/json.h"
#include "engine/scene/world.h"

namespace audio {
namespace {

double ToSeconds(int milliseconds) { return std::max(milliseconds, 0) / 1000.0; }

// A length of 0 counts as complete, so a voice without a fade-in has its full gain at once.
float FractionOf(double elapsed, double whole) { return whole > 0 ? Clamp01(static_cast<float>(elapsed / whole)) : 1; }

// A category that is not listed has level 1.
float LevelOf(const std::map<std::string, float>& levels, const std::string& category) {
  const auto found = levels.find(category);
  return found == levels.end() ? 1 : found->second;
}

}  // namespace

Playback::Status Playback::GetStatus() const {
  if (id == 0) return Status::kRemoved;
  const auto& voices = Mixer::Current().voices_;
  const auto found = voices.find(id);
  if (found == voices.end()) return Status::kRemoved;
  return found->second.started ? Status::kPlaying : Status::kPreparing;
}

void Playback::Stop(int fadeOutMilliseconds) const {
  // A handle may outlive the world, for example in an object destroyed late, and the mixer is
  // reached through the world.
  if (id != 0 && World::Exists()) Mixer::Current().Stop(id, fadeOutMilliseconds);
}

void Playback::Pause(bool paused) const {
  if (id != 0 && World::Exists()) Mixer::Current().Pause(id, paused);
}

Mixer& Mixer::Current() { return World::System<Mixer>(); }

Mixer::Mixer() : packageFolder(ProgramFolder() / "content" / "builtin") {
  World::Current().On(FramePhase::kInput).Add(this, &Mixer::Advance);
}

bool Mixer::RegisterProject(const std::filesystem::path& file) {
  try {
    // The old project is replaced only once the new one has been read, so a failed call keeps it.
    project_ = FromJson<Project>(ReadFile(packageFolder / file).value_or(""));
    return true;
  } catch (const Error&) {
    return false;
  }
}

Shared<CueSheet> Mixer::AddCueSheet(const std::string& name, const std::filesystem::path& bank,
                                    const std::filesystem::path& waves) {
  // An empty path is passed on as it is; joined to the folder, it would name the folder and no
  // longer count as empty.
  const Shared<CueSheet> sheet = CueSheet::Load(packageFolder / bank, waves.empty() ? waves : packageFolder / waves);
  if (!sheet) return nullptr;
  // Only after the new sheet has loaded, so a failure leaves the old one and its voices alone.
  RemoveCueSheet(name);
  return sheets_[name] = sheet;
}

void Mixer::RemoveCueSheet(const std::string& name) {
  const auto removed = sheets_.extract(name);
  if (!removed) return;
  // The ids are gathered first, because Stop erases from the map that this loop walks.
  std::vector<std::uint32_t> playing;
  for (const auto& [id, voice] : voices_) {
    if (voice.sheet == removed.mapped()) playing.push_back(id);
  }
  for (const std::uint32_t id : playing) Stop(id, 0);
}

Shared<CueSheet> Mixer::FindCueSheet(const std::string& name) const {
  const auto found = sheets_.find(name);
  return found == sheets_.end() ? nullptr : found->second;
}

float Mixer::CategoryVolume(const std::string& category) const { return LevelOf(volumes_, category); }

void Mixer::SetCategoryVolume(const std::string& category, float volume) { volumes_[category] = Clamp01(volume); }

Playback Mixer::Play(const Shared<CueSheet>& sheet, std::string_view cueName, const PlayOptions& options) {
  const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
  if (!cue || cue->variants.empty()) return {};
  RandomSource& random = options.source ? options.source->Random() : random_;
  // Counted up before use, so the first id is 1 and 0 stays free to mean no voice.
  const std::uint32_t id = ++lastId_;
  // The voice shares the sheet, which keeps `cue` valid after the sheet has been removed or
  // replaced, as that pointer leads into it.
  voices_[id] = {.sheet = sheet,
                 .cue = cue,
                 .category = cue->category,
                 .wave = random.Pick(cue->variants),
                 .options = options,
                 .start = now_ + ToSeconds(options.delayMilliseconds)};
  // A voice without a delay starts now and does not wait for the next frame.
  StartIfDue(id, voices_[id]);
  cuePlayed(cue->name);
  return {id};
}

Playback Mixer::PlayStream(const Shared<Stream>& stream, const std::string& category, int fadeInMilliseconds) {
  const std::uint32_t id = ++lastId_;
  voices_[id] = {
      .stream = stream, .category = category, .options = {.fadeInMilliseconds = fadeInMilliseconds}, .start = now_};
  StartIfDue(id, voices_[id]);
  return {id};
}

std::vector<std::string> Mixer::PlayingCues() const {
  std::vector<std::string> names;
  for (const auto& [id, voice] : voices_) {
    if (voice.cue) names.push_back(voice.cue->name);
  }
  return names;
}

void Mixer::SetPaused(bool paused) {
  // A repeated call changes nothing, so it cannot set justResumed_ a second time and cost another
  // frame.
  if (std::exchange(paused_, paused) == paused) return;
  justResumed_ = !paused;
  if (output_) output_->SetPaused(paused);
}

void Mixer::Advance() {
  // The first frame after a pause is as long as the pause.
  if (paused_ || std::exchange(justResumed_, false)) return;
  now_ += FrameTime::UnscaledDelta();
  // Voices that are over are removed after the loop, since Stop erases from the map.
  std::vector<std::uint32_t> over;
  for (auto& [id, voice] : voices_) {
    if (voice.pausedAt) continue;
    StartIfDue(id, voice);
    // A stream that no device plays is moved on by the frame's time, so that its samples are still
    // used up.
    if (voice.stream && !voice.streamHeard) voice.stream->Skip(FrameTime::UnscaledDelta());
    if (IsOver(id, voice)) {
      over.push_back(id);
    } else if (output_ && voice.started) {
      output_->Adjust(id, MixOf(voice));
    }
  }
  for (const std::uint32_t id : over) Stop(id, 0);
}

void Mixer::StartIfDue(std::uint32_t id, Voice& voice) {
  if (voice.started || now_ + FrameTime::kTolerance < voice.start) return;
  voice.started = true;
  // Fades and length count from the frame that really starts the voice: one due at 0.10 that is
  // first seen at 0.12 gets a start of 0.12.
  voice.start = now_;
  if (!output_) return;
  if (voice.stream) {
    voice.streamHeard = output_->StartStream(id, voice.stream, MixOf(voice));
  } else {
    output_->Start(id, voice.sheet, voice.wave, voice.options.loop, MixOf(voice));
  }
}

void Mixer::Stop(std::uint32_t id, int fadeOutMilliseconds) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return;
  Voice& voice = found->second;
  // A voice that is still waiting has nothing to fade, so it is dropped at once, and the output,
  // which has not heard of it, is not told.
  if (fadeOutMilliseconds <= 0 || !voice.started) {
    if (output_ && voice.started) output_->Stop(id);
    voices_.erase(found);
  } else if (!voice.stopTime) {
    // Only the first fade counts: a later call with a fade does not restart it, but one with 0
    // still cuts the voice off.
    voice.stopTime = now_;
    voice.fadeOut = ToSeconds(fadeOutMilliseconds);
  }
}

void Mixer::Pause(std::uint32_t id, bool paused) {
  const auto found = voices_.find(id);
  // Pausing a held voice again must not move pausedAt, or the time held so far would be lost.
  if (found == voices_.end() || found->second.pausedAt.has_value() == paused) return;
  Voice& voice = found->second;
  if (paused) {
    voice.pausedAt = now_;
  } else {
    // Its times move on by the pause, so that it neither ends nor fades while it is held.
    const double held = now_ - *std::exchange(voice.pausedAt, std::nullopt);
    // With a start of 10, a pause at 12 and a resume at 15, the start becomes 13, so the voice is
    // still 2 seconds in.
    voice.start += held;
    if (voice.stopTime) *voice.stopTime += held;
  }
  if (output_ && voice.started) output_->PauseVoice(id, paused);
}

bool Mixer::IsOver(std::uint32_t id, const Voice& voice) const {
  const double now = now_ + FrameTime::kTolerance;
  // Checked first, so that a fade-out also ends looped voices and streams.
  if (voice.stopTime && now >= *voice.stopTime + voice.fadeOut) return true;
  // The device still plays what it took from the stream before the stream ran out.
  if (voice.stream) return voice.stream->IsOver() && !(output_ && voice.streamHeard && output_->IsStreamPlaying(id));
  return voice.started && !voice.options.loop && now >= voice.start + ToSeconds(voice.wave.milliseconds);
}

Output::Mix Mixer::MixOf(const Voice& voice) const {
  const std::string& category = voice.category;
  Output::Mix mix{.gain = LevelOf(project_.categories, category) * CategoryVolume(category)};
  // The fade-in stops rising when the fade-out begins, so the sound falls from the level it had
  // reached. Stopped 0.25 s into a fade-in of 1000 ms, it stays at 0.25 of its gain, and halfway
  // through the fade-out it is at 0.125.
  mix.gain *= FractionOf(voice.stopTime.value_or(now_) - voice.start, ToSeconds(voice.options.fadeInMilliseconds));
  if (voice.stopTime) mix.gain *= 1 - FractionOf(now_ - *voice.stopTime, voice.fadeOut);

  const Ref<Source>& source = voice.options.source;
  if (source && source->use3d && !listeners_.empty()) {
    // The last listener in the list is the one that hears.
    const Node& ear = listeners_.back()->GetNode();
    const Vec3 offset = source->GetNode().Position() - ear.Position();
    // Full gain at minDistance, falling evenly to none at maxDistance: with 2 and 10, a sound 4
    // away has 0.75.
    mix.gain *= 1 - InverseLerp(source->minDistance, source->maxDistance, glm::length(offset));
    // Undoing the listener's rotation turns the offset from world axes to its own.
    mix.direction = Normalized(glm::inverse(ear.Rotation()) * offset);
  }
  return mix;
}

}  // namespace audio
