// A movie as it is downloaded, played by the movie decoder from its file: no file may crash the decoder or its worker,
// nor keep it from ending or failing once its frames are taken, nor from stopping at once when told.
//
// Input: the bytes of the movie file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/movie/decoder.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The frame loop's steps: a tenth of a second each, so that a short movie ends within them and a long one is stopped.
constexpr double kStep = 0.1;
constexpr int kMostSteps = 80;
// Each of these steps hands its picture to a texture, as the movie player does.
constexpr int kExchangeEvery = 3;

std::filesystem::path MovieFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz-movie-" + std::to_string(getpid()) + ".enc");
  return file;
}

bool Settled(movie::Status status) { return status == movie::Status::kPlayEnd || status == movie::Status::kError; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(MovieFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  movie::Decoder decoder;
  decoder.SetFile(MovieFile());
  decoder.Start();
  gfx::Picture texture;
  for (int step = 0; step < kMostSteps && !Settled(decoder.GetStatus()); ++step) {
    movie::Decoder::AwaitAll();
    if (decoder.Update(kStep) && step % kExchangeEvery == 0) decoder.ExchangePicture(texture);
    const gfx::Picture& shown = decoder.Picture();
    FuzzExpect(shown.bytes.size() == static_cast<std::size_t>(shown.size.x) * shown.size.y * shown.channels,
               "a decoded picture does not fill its size");
    if (const auto info = decoder.Info()) {
      FuzzExpect(info->framesPerSecond > 0, "a movie's header reads to no frame rate");
      FuzzExpect(info->totalFrames >= 0, "a movie's header reads to fewer than no frames");
    }
  }
  decoder.Stop();
  FuzzExpect(decoder.GetStatus() == movie::Status::kStop, "a stopped movie is not stopped");
  return 0;
}
