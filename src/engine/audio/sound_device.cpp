#include <cmath>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include "engine/audio/output.h"
#include "engine/audio/samples.h"
#include "engine/base/diagnostics.h"

namespace audio {
namespace {

// A decoded wave on the device.
class Buffer {
 public:
  explicit Buffer(const Samples& samples) {
    alGenBuffers(1, &name_);
    alBufferData(name_, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.values.data(),
                 static_cast<ALsizei>(std::span(samples.values).size_bytes()), samples.rate);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name_); }

  ALuint Name() const { return name_; }

 private:
  ALuint name_ = 0;
};

class SoundDevice final : public Output {
 public:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    // The mixer has worked the distance into the gain.
    alDistanceModel(AL_NONE);
  }

  ~SoundDevice() override {
    while (!voices_.empty()) Stop(voices_.begin()->first);
    decoded_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Start(std::uint32_t voice, const Shared<CueSheet>& sheet, const Wave& wave, bool loop, Mix mix) override {
    const std::shared_ptr<Buffer> buffer = BufferOf(sheet, wave);
    if (!buffer) return;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return;
    voices_[voice] = {source, buffer};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name()));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(voice, mix);
    alSourcePlay(source);
  }

  bool StartStream(std::uint32_t voice, const Shared<Stream>& stream, Mix mix) override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    Voice& started = voices_[voice] = {source, nullptr, stream.Pointer()};
    started.queued.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, started.queued.data());
    started.free = started.queued;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(voice, mix);
    return true;
  }

  bool IsStreamPlaying(std::uint32_t voice) const override {
    const auto found = voices_.find(voice);
    if (found == voices_.end() || !found->second.stream) return false;
    ALint state = 0;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
  }

  void Adjust(std::uint32_t voice, Mix mix) override {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    if (found->second.stream) Refill(found->second);
    alSourcef(found->second.source, AL_GAIN, mix.gain);
    // The device's space is right-handed.
    alSource3f(found->second.source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  void Stop(std::uint32_t voice) override {
    const auto stopped = voices_.extract(voice);
    if (!stopped) return;
    alSourceStop(stopped.mapped().source);
    alDeleteSources(1, &stopped.mapped().source);
    const std::vector<ALuint>& buffers = stopped.mapped().queued;
    if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
  }

  void PauseVoice(std::uint32_t voice, bool paused) override {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    found->second.held = paused;
    ALint state = 0;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(found->second.source);
    if (!paused && state == AL_PAUSED) alSourcePlay(found->second.source);
  }

  void SetPaused(bool paused) override {
    for (const auto& [id, voice] : voices_) {
      if (voice.held) continue;
      ALint state = 0;
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      if (paused && state == AL_PLAYING) alSourcePause(voice.source);
      if (!paused && state == AL_PAUSED) alSourcePlay(voice.source);
    }
  }

 private:
  // A streamed voice keeps a few short buffers queued and refills each one that has been played.
  static constexpr int kStreamBuffers = 4;
  static constexpr double kStreamBufferSeconds = 0.05;

  struct Voice {
    ALuint source = 0;
    std::shared_ptr<Buffer> buffer;
    std::shared_ptr<Stream> stream;
    // All the buffers of a streamed voice, and those that wait for samples.
    std::vector<ALuint> queued;
    std::vector<ALuint> free;
    // Paused on its own, and not resumed with the others.
    bool held = false;
  };

  static void Refill(Voice& voice) {
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      voice.free.push_back(buffer);
    }
    Stream& stream = *voice.stream;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(kStreamBufferSeconds * stream.Rate())) *
                                      stream.Channels());
    while (!voice.free.empty()) {
      const std::size_t count = stream.Take(samples);
      if (count == 0) break;
      const ALuint buffer = voice.free.back();
      voice.free.pop_back();
      alBufferData(buffer, stream.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(count * sizeof(std::int16_t)), stream.Rate());
      alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    // A source that ran dry stops, and goes on once it has samples again.
    ALint state = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    ALint waiting = 0;
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &waiting);
    if (state != AL_PLAYING && state != AL_PAUSED && waiting > 0) alSourcePlay(voice.source);
  }
  struct DecodedSheet {
    std::weak_ptr<CueSheet> sheet;
    std::map<std::uint32_t, std::shared_ptr<Buffer>> bufferAtOffset;
  };

  // A wave is decoded at its first playing and kept as long as its sheet.
  std::shared_ptr<Buffer> BufferOf(const Shared<CueSheet>& sheet, const Wave& wave) {
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.sheet.expired(); });
    DecodedSheet& decoded = decoded_[sheet.Get()];
    decoded.sheet = sheet.Pointer();
    const auto [entry, isNew] = decoded.bufferAtOffset.try_emplace(wave.offset);
    if (isNew) {
      if (const std::optional<Samples> samples = DecodeWave(sheet->BytesOf(wave))) {
        entry->second = std::make_shared<Buffer>(*samples);
      } else {
        LogLine("A sound cannot be decoded and stays silent");
      }
    }
    return entry->second;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::uint32_t, Voice> voices_;
  std::unordered_map<const CueSheet*, DecodedSheet> decoded_;
};

}  // namespace

namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// The device library tries one back end after another and prints why each failed; on a machine without
// sound that is a screenful for one fact, which the caller says in a line of its own. A variable that the
// player has set stays as it is.
class QuietDeviceSearch {
 public:
  QuietDeviceSearch() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&IgnoreAlsaError);
  }
  QuietDeviceSearch(const QuietDeviceSearch&) = delete;
  ~QuietDeviceSearch() { snd_lib_error_set_handler(nullptr); }
};

ALCdevice* OpenDefaultDevice() {
  const QuietDeviceSearch quiet;
  return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<Output> OpenSoundDevice() {
  if (ALCdevice* device = OpenDefaultDevice()) {
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<SoundDevice>(device, context);
    alcCloseDevice(device);
  }
  LogLine("Sound is off: this machine has no sound device that can be opened");
  return nullptr;
}

}  // namespace audio
