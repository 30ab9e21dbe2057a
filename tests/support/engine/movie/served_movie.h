// ServedMovie: a catalogue of one test movie, a raw file of category "movie", served from this machine to a device
// folder of its own.
#pragma once

#include <string>

#include "assets/ab/manager.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "tests/support/engine/movie/test_movie.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/temporary_folder.h"

struct ServedMovie {
  // `file` is the catalogue's name for it, such as "film.enc".
  ServedMovie(std::string file, TestMovie movie) : film(movie), fileName(std::move(file)) {
    EXPECT_TRUE(film.Write(folder / "film.mp4"));
    bytes = ReadFile(folder / "film.mp4").value_or("");
    platform::Folders::Current().MoveTo(folder / "device");
  }

  // The asset layer reads the catalogue from here; it still has to be initialised.
  void StartCatalogue() {
    ORVFW::Ab::Manager::Initialize(host.Url("/AssetBundles"), "1", ORVFW::Ab::Define::Language::ja);
  }

  LocalServer::Answer Serve(const LocalServer::Request& request) const {
    if (request.target.ends_with(fileName)) return {bytes};
    return {fmt::format("1\n{}\t1\tRaw\tmovie\t\t{}\t{:X}\n[EOF]\n", fileName, bytes.size(), Crc32Of(bytes))};
  }

  TemporaryFolder folder;
  TestMovie film;
  std::string fileName;
  std::string bytes;
  LocalServer host{[this](const LocalServer::Request& request) { return Serve(request); }};
};
