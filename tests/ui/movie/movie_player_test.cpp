/*
 * Drives the movie player frame by frame through its static calls on a picture node, and checks
 * its steps, its texture and its alpha. A film of 30 frames at 60 per second is served locally,
 * and each frame can be told by its colour, so a test knows which one is on show. A test calls
 * StartAssets before it expects a movie to load, then Play, and advances time with Step or Steps.
 * Playing is true from the request on, so tests wait for a later state before they look at frames.
 */
#include "ui/movie/movie_player.h"

#include <gmock/gmock.h>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine/movie/served_movie.h"
#include "tests/support/engine/ui/pointer_test.h"

namespace {

using STEP = MoviePlayer::STEP;

// A catalogue of one movie, served from this machine; the picture lies on a canvas.
class MoviePlayerTest : public PointerTest {
 protected:
  MoviePlayerTest() {
    Node& assets = Node::Create("Assets");
    assets.Add<ORVFW::Ab::Manager>();
    assets.Add<AssetManager>();
    canvas.Add<ui::Canvas>();
    picture.Add<ui::RawImage>();
    picture.GetRect().SetSizeDelta({1280, 720});
  }

  // Kept out of the constructor so that a test can ask for a movie while there is no catalogue
  // yet.
  void StartAssets() {
    served.StartCatalogue();
    AssetManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil(AssetManager::IsFinishInitialize));
  }

  // The movie's worker has its frames ready before each frame, as on the driver's clock.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      movie::Decoder::AwaitAll();
      RunFrames();
    }
  }
  // Returns how many steps ran before the condition held: 0 if it holds at once, the limit if it
  // was not seen. A caller's bound below 300 therefore fails for a movie that is too slow as well
  // as for one that never gets there.
  int Steps(const std::function<bool()>& condition, int most = 300) {
    for (int steps = 0; steps < most; ++steps) {
      if (condition()) return steps;
      Step();
    }
    return most;
  }
  // The frame on show, by its colour.
  int Shown() {
    const auto& texture = picture.Require<ui::RawImage>().GetTexture();
    return texture ? TestMovie::FrameOf(texture->Edit()) : -1;
  }
  float Alpha() { return picture.Require<ui::RawImage>().GetColor().a; }
  MoviePlayer& Player() { return picture.Require<MoviePlayer>(); }
  Ref<Node> Picture() { return picture; }

  // Members are built in the order declared, so served must come before film, which refers into
  // it, and canvas before picture, which hangs under it.
  ServedMovie served{"film.enc", {.frames = 30, .framesPerSecond = 60}};
  const TestMovie& film = served.film;
  Node& canvas = Node::CreatePanel("Canvas");
  Node& picture = Node::CreatePanel("movie", &canvas);
};

TEST_F(MoviePlayerTest, FetchesTheMoviePlaysItOnceAndTurnsClearAgain) {
  StartAssets();
  EXPECT_FALSE(MoviePlayer::Playing(Picture()));
  MoviePlayer::Play(Picture(), "Film", false);
  EXPECT_TRUE(MoviePlayer::Playing(Picture())) << "from the request on";
  EXPECT_FALSE(MoviePlayer::Loading(Picture()));
  Step();
  EXPECT_TRUE(MoviePlayer::Loading(Picture()));
  EXPECT_LT(Steps([&] { return Player().step == STEP::PLAY; }), 100);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_THAT(Player().path, testing::EndsWith("assets/film.enc"));
  Step(3);
  EXPECT_EQ(Player().length, film.frames);
  EXPECT_GT(Shown(), 0);
  EXPECT_GT(MoviePlayer::GetTime(Picture()), 0);
  EXPECT_LT(Steps([&] { return !MoviePlayer::Playing(Picture()); }), film.frames + 5);
  EXPECT_EQ(Shown(), film.frames - 1) << "the last frame came";
  // Playing ends with frame 29 still on the texture; the picture turns clear one step later.
  Step();
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(MoviePlayerTest, AMovieOutsideTheCatalogueOrBeforeItIsNotPlayed) {
  MoviePlayer::Play(Picture(), "Film", false);
  EXPECT_LT(Steps([&] { return !MoviePlayer::Playing(Picture()); }), 5) << "before the catalogue";
  StartAssets();
  MoviePlayer::Play(Picture(), "Unknown", false);
  EXPECT_LT(Steps([&] { return !MoviePlayer::Playing(Picture()); }), 5);
  EXPECT_FALSE(Player().player);
  EXPECT_EQ(MoviePlayer::GetTime(Picture()), 0);
}

TEST_F(MoviePlayerTest, ALoopingMovieStartsAgainAndNeverEnds) {
  StartAssets();
  MoviePlayer::Play(Picture(), "Film", true);
  Steps([&] { return Player().step == STEP::PLAY; });
  std::vector<int> shown;
  for (int i = 0; i < 3 * film.frames; ++i) {
    Step();
    shown.push_back(Shown());
  }
  EXPECT_TRUE(MoviePlayer::Playing(Picture()));
  // Of the 3 * 30 = 90 steps recorded, at least two must show frame 0.
  EXPECT_GE(std::ranges::count(shown, 0), 2);
}

TEST_F(MoviePlayerTest, SeeksToAFractionOnlyWhileItPlaysWithAKnownLength) {
  StartAssets();
  MoviePlayer::SetTime(Picture(), 0.5F);
  EXPECT_EQ(MoviePlayer::GetTime(Picture()), 0) << "without the component";
  MoviePlayer::Play(Picture(), "Film", false);
  Step();
  MoviePlayer::SetTime(Picture(), 0.5F);
  EXPECT_EQ(Player().step, STEP::LOAD) << "while loading";
  Steps([&] { return Player().length > 0; });
  MoviePlayer::SetTime(Picture(), 0.5F);
  EXPECT_EQ(Player().step, STEP::SEEK);
  // Half of 30 frames is frame 15. The later request for 0.9 would be frame 27, but it is dropped
  // while the first is pending.
  EXPECT_EQ(Player().seek, film.frames / 2);
  MoviePlayer::SetTime(Picture(), 0.9F);
  EXPECT_EQ(Player().seek, film.frames / 2) << "while a seek is pending";
  Step(2);
  EXPECT_EQ(Player().step, STEP::PLAY);
  EXPECT_EQ(Shown(), film.frames / 2);
  MoviePlayer::SetTime(Picture(), 7);
  // 7 * 30 would be frame 210; the seek is cut to 30, the length itself, and the movie then runs
  // out.
  EXPECT_EQ(Player().seek, film.frames) << "held to the end";
  EXPECT_LT(Steps([&] { return !MoviePlayer::Playing(Picture()); }), 10);
}

TEST_F(MoviePlayerTest, PausesHoldThePictureAndANewRequestReplacesTheMovie) {
  StartAssets();
  MoviePlayer::Play(Picture(), "Film", false);
  Steps([&] { return Player().step == STEP::PLAY; });
  Step(3);
  MoviePlayer::Pause(Picture(), true);
  const int held = Shown();
  Step(10);
  EXPECT_EQ(Shown(), held);
  MoviePlayer::Pause(Picture(), false);
  Step(2);
  EXPECT_GT(Shown(), held);

  MoviePlayer::Play(Picture(), "Film", false);
  Step();
  // The old movie is given up first: the step is back at IDLE while Playing stays true, so whoever
  // polls Playing sees no gap between the two movies.
  EXPECT_EQ(Player().step, STEP::IDLE);
  EXPECT_TRUE(MoviePlayer::Playing(Picture()));
  Steps([&] { return Player().step == STEP::PLAY; });
  Step(2);
  EXPECT_LT(Shown(), 4) << "the new one starts from the beginning";
}

TEST_F(MoviePlayerTest, TellsATouchAndForgetsTheMovieWhenHidden) {
  StartAssets();
  MoviePlayer::Play(Picture(), "Film", false);
  Step();
  EXPECT_FALSE(MoviePlayer::Touch(Picture()));
  Press(CentreOf(picture));
  EXPECT_TRUE(MoviePlayer::Touch(Picture()));
  Release(CentreOf(picture));
  EXPECT_FALSE(MoviePlayer::Touch(Picture()));

  Steps([&] { return Player().step == STEP::PLAY; });
  picture.SetActive(false);
  Step();
  EXPECT_FALSE(MoviePlayer::Playing(Picture()));
  EXPECT_FALSE(Player().player) << "its controller goes with it";
  picture.SetActive(true);
  Step();
  // Showing the picture again does not resume the movie; that takes a new request.
  EXPECT_FALSE(MoviePlayer::Playing(Picture()));
  EXPECT_EQ(Alpha(), 0);
}

}  // namespace
