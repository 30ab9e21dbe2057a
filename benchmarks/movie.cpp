// One frame of a 1280x720 movie as the player shows it: decoded on the worker, turned into RGBA, and sent to the
// graphics device.
#include <benchmark/benchmark.h>

#include "engine/movie/decoder.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "tests/support/engine/movie/test_movie.h"
#include "tests/support/temporary_folder.h"

namespace {

void Frame(benchmark::State& state) {
  const World world;
  gfx::Display::Get().SetTarget({1280, 720});
  const TemporaryFolder folder;
  const TestMovie film{.frames = 120, .framesPerSecond = 30, .size = {1280, 720}, .soundRate = 0, .gopLength = 30};
  if (!film.Write(folder / "film.enc")) return state.SkipWithError("the codec refuses");
  movie::Decoder decoder;
  decoder.SetFile(folder / "film.enc");
  decoder.SetLoop(true);
  decoder.Start();
  const auto texture = MakeShared<gfx::Texture>(gfx::Picture::Blank({1, 1}));
  for (auto _ : state) {
    movie::Decoder::AwaitAll();
    if (decoder.Update(1.0 / film.framesPerSecond)) decoder.ExchangePicture(texture->Edit());
    texture->Bind(0);
    gfx::Display::Get().Finish();
  }
}
BENCHMARK(Frame)->Name("Movie/Frame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
