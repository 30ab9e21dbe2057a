#include "core/capture/auth_movie_capture.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/base/scope_guard.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"
#include "tests/support/temporary_folder.h"

namespace {

using AuthMovieCaptureTest = WorldTest;

TEST_F(AuthMovieCaptureTest, RecordsOneFrameForEachPictureAndReportsAFailureOnce) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "game");
  const ScopeGuard back([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
  std::filesystem::current_path(folder / "game");
  gfx::Display::Get().SetTarget({160, 90});
  Node& node = Node::Create("Camera");
  node.Add<gfx::Camera>();
  auto& capture = node.Add<AuthMovieCapture>();
  capture.width = 64;
  capture.height = 48;
  const auto record = [&] {
    for (const bool on : {true, false}) {
      capture.m_recording = on;
      RunFrames(5);
    }
  };

  record();
  AVFormatContext* movie = nullptr;
  ASSERT_EQ(avformat_open_input(&movie, "../PelkanoArts/AuthMovieCapture.m4v", nullptr, nullptr), 0);
  EXPECT_EQ(movie->streams[0]->codecpar->codec_id, AV_CODEC_ID_H264);
  EXPECT_EQ(movie->streams[0]->codecpar->width, 64);
  EXPECT_EQ(movie->streams[0]->nb_frames, 5);
  avformat_close_input(&movie);

  const ExpectedProblems problems;
  capture.filePath = "no/such/folder.m4v";
  record();
  EXPECT_THAT(problems.texts, testing::ElementsAre(testing::HasSubstr("AuthMovieCapture: Start failed. hr=FFFFFFFE")));
}

}  // namespace
