/*
 * Turns FLAC bytes into 16-bit samples and back through libsndfile, without touching the disk.
 * Both functions wrap a string in a MemoryFile, whose callbacks let the library read, write and
 * seek in it. The open handle keeps a bare pointer to that MemoryFile, so the MemoryFile must stay
 * in place until the handle is closed.
 */
#include "engine/audio/samples.h"

#include <sndfile.h>

#include "engine/base/error.h"

namespace audio {
namespace {

// Ten minutes at 48 kHz; a damaged header may claim any length.
constexpr sf_count_t kMaxFrames = sf_count_t{48'000} * 600;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// A file in memory, as libsndfile wants to see one.
struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  SoundFile Open(int mode, SF_INFO& info) {
    static SF_VIRTUAL_IO operations{
        .get_filelen = [](void* self) -> sf_count_t { return std::ssize(Of(self).bytes); },
        .seek = [](sf_count_t offset, int whence, void* self) { return Of(self).Seek(offset, whence); },
        .read = [](void* into, sf_count_t count, void* self) { return Of(self).Read(into, count); },
        .write = [](const void* from, sf_count_t count, void* self) { return Of(self).Write(from, count); },
        .tell = [](void* self) { return Of(self).position; }};
    return {sf_open_virtual(&operations, mode, &info, this), sf_close};
  }

  // Clamping keeps the position between 0 and the size, as copy and replace throw beyond the end.
  // With 100 bytes, SEEK_END and -10 give 90; SEEK_CUR and 50 from there stop at 100.
  sf_count_t Seek(sf_count_t offset, int whence) {
    const sf_count_t base = whence == SEEK_CUR ? position : whence == SEEK_END ? std::ssize(bytes) : 0;
    return position = std::clamp<sf_count_t>(base + offset, 0, std::ssize(bytes));
  }
  sf_count_t Read(void* into, sf_count_t count) {
    count = static_cast<sf_count_t>(bytes.copy(static_cast<char*>(into), count, position));
    position += count;
    return count;
  }
  sf_count_t Write(const void* from, sf_count_t count) {
    // Overwrites what lies at the position and grows the string past its end.
    bytes.replace(position, count, static_cast<const char*>(from), count);
    position += count;
    return count;
  }

  std::string bytes;
  sf_count_t position = 0;
};

}  // namespace

std::optional<Samples> DecodeWave(std::string_view bytes) {
  if (!bytes.starts_with("fLaC")) return std::nullopt;
  MemoryFile memory{std::string(bytes)};
  SF_INFO info{};
  const SoundFile file = memory.Open(SFM_READ, info);
  // The length is checked before the vector below is sized by it.
  if (!file || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) return std::nullopt;
  Samples samples{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
  if (sf_readf_short(file.get(), samples.values.data(), info.frames) != info.frames) return std::nullopt;
  return samples;
}

std::string EncodeWave(const Samples& samples) {
  MemoryFile memory;
  SF_INFO info{.samplerate = samples.rate, .channels = samples.channels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  SoundFile file = memory.Open(SFM_WRITE, info);
  if (!file) Fail("cannot encode a sound: {}", sf_strerror(nullptr));
  sf_write_short(file.get(), samples.values.data(), std::ssize(samples.values));
  // Closing writes out what the encoder still holds, so it must come before the bytes are taken.
  file.reset();
  return std::move(memory.bytes);
}

}  // namespace audio
