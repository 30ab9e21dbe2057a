// The opening movie scene on the stepped clock: its download, its bar, stop, play, seek and skip, and where it leads.
#include "account/tutorial/scene_opening.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/scene_args/scene_home_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "net/protocol/assets.h"
#include "tests/support/engine/movie/served_movie.h"
#include "tests/support/ui/shell_test.h"
#include "ui/movie/movie_player.h"

namespace {

using STEP = SceneOpening::STEP;
using Sequence = TutorialUtil::Sequence;

// A catalogue that holds a three-second opening movie, served from this machine.
class SceneOpeningTest : public ShellTest {
 protected:
  // The catalogue must be served before the asset manager initialises from it. Title and home are
  // registered as plain BaseScenes, since the tests only ask which of them is reached. The player
  // starts at step 21, the opening's own.
  SceneOpeningTest() {
    server.AlwaysAnswer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
    SceneTable::Current().Add<SceneOpening>(SceneName::SceneOpening);
    SceneTable::Current().Add<BaseScene>(SceneName::SceneTitle);
    SceneTable::Current().Add<BaseScene, SceneHomeArgs>(SceneName::SceneHome);
    served.StartCatalogue();
    AssetManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil(AssetManager::IsFinishInitialize));
    AtStep(21);
  }

  // Sets the tutorial step in the local user data by passing in a PlayerInfo, without a request to
  // the server.
  static void AtStep(int step) {
    DataManager::UpdateUserAssetByAssets({Share(Protocol::PlayerInfo{.player_name = "阿澄", .tutorial_step = step})});
  }

  // The movie's worker has its frames ready before each frame, as on the driver's clock.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      movie::Decoder::AwaitAll();
      RunFrames();
    }
  }
  void Open() {
    SceneManager::Instance()->SetNextScene(SceneName::SceneOpening);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneOpening; }));
    // The cast throws if another kind of scene is current. Each Open sets the pointer anew, so a
    // test that opens twice does not go on with the earlier scene.
    scene = &dynamic_cast<SceneOpening&>(*SceneManager::Instance()->CurrentScene().Get());
  }
  // Opens the scene and takes the download that it offers, until the movie shows.
  void OpenAndFetch() {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Choose("ButtonR"));
    ASSERT_NO_FATAL_FAILURE(Choose("ButtonC"));
    // The PLAY step alone is not enough: Shown gives -1 until a texture is there, so this waits
    // for the first picture too.
    ASSERT_TRUE(StepUntil([this] { return scene->step == STEP::PLAY && Shown() >= 0; }));
  }
  // As RunUntil, with the movie's worker ready before each frame.
  template <class Condition>
  [[nodiscard]] bool StepUntil(Condition condition, int most = 3600) {
    // The condition is asked before each frame, so one that already holds costs no frame, and it
    // is not asked again after the last. The default of 3600 frames is 120 seconds at 30 frames a
    // second.
    for (int i = 0; i < most; ++i) {
      movie::Decoder::AwaitAll();
      if (condition()) return true;
      RunFrames();
    }
    return false;
  }
  // Press and release fall in separate frames, so a tap takes two; the test of the bar's hiding
  // counts on that.
  void TapStep(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    Step();
    platform::Input::Current().ReleaseTouch(point);
    Step();
  }
  // The name alone is not enough, as the change may still be under way, so its end is awaited as
  // well.
  bool Arrived(SceneName name) {
    return RunUntil([name] {
      return SceneManager::Instance()->CurrentSceneName() == name && !SceneManager::Instance()->IsSceneChange();
    });
  }

  static Node& Bar() { return *FindNode("GUI_Movie(Clone)"); }
  // Searches the roots in order and gives the first match, or null. Callers that dereference the
  // result need the node to exist.
  static Ref<Node> FindNode(std::string_view name) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (const Ref<Node> found = root->FindDescendant(EnginePath(name))) return found;
    }
    return nullptr;
  }
  static Node& Button(std::string_view name) { return Bar().At(EnginePath(fmt::format("All/{}", name))); }
  // Shown means that the START clip is the animator's current one; whether the node is active is
  // not asked.
  static bool BarShown() { return Bar().Require<ExAnimator>().ExIsCurrent(ExCguiStatus::START); }
  // The number of the movie's frame, read from the texture's picture itself, or -1 while there is
  // no movie node or no texture.
  static int Shown() {
    const Ref<Node> movie = FindNode("movie");
    if (!movie) return -1;
    const auto& texture = movie->Require<ui::RawImage>().GetTexture();
    return texture ? TestMovie::FrameOf(texture->Edit()) : -1;
  }
  // A share of the movie's length, not seconds: the seek to 0.8 of the bar is checked against 0.7.
  static float MovieTime() { return MoviePlayer::GetTime(FindNode("movie")); }

  ServedMovie served{"openingmovie_m.enc", {.frames = 30, .framesPerSecond = 10}};
  SceneOpening* scene = nullptr;
};

TEST_F(SceneOpeningTest, AMovieAlreadyFetchedStartsAtOnceWithoutAWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  TapStep(Button("Btn_Skip"));
  ASSERT_TRUE(Arrived(SceneName::SceneHome));

  // The first visit has moved on to the home scene, so the player is put back at the step from
  // which the opening leads there.
  AtStep(21);
  ASSERT_NO_FATAL_FAILURE(Open());
  Step(3);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle()) << "no download is offered";
  EXPECT_EQ(scene->step, STEP::PLAY);
}

TEST_F(SceneOpeningTest, ARefusedDownloadSkipsTheMovieAndTheTutorialGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(Choose("ButtonL"));
  ASSERT_TRUE(Arrived(SceneName::SceneHome));
  // Refusing the movie must still save the next step of the tutorial, or the player would meet the
  // opening again.
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().back().playerInfo.tutorial_step, ToInt(Sequence::QUEST_GUIDE));
}

TEST_F(SceneOpeningTest, StopPausesTheMovieAndShowsPlayInsteadUntilPlayResumesIt) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  TapStep(*FindNode("movie"));
  ASSERT_TRUE(BarShown());
  EXPECT_TRUE(Button("Btn_Stop").IsActive());
  EXPECT_FALSE(Button("Btn_Play").IsActive());

  TapStep(Button("Btn_Stop"));
  EXPECT_EQ(scene->step, STEP::STOP);
  const int held = Shown();
  // Ten frames are a third of a second, in which a running movie of ten pictures a second would
  // move on by about three.
  Step(10);
  EXPECT_EQ(Shown(), held) << "the picture holds";
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(Button("Btn_Play").IsActive());
  EXPECT_FALSE(Button("Btn_Stop").IsActive());

  TapStep(Button("Btn_Play"));
  EXPECT_EQ(scene->step, STEP::PLAY);
  // Five frames are a sixth of a second, enough for at least one new picture.
  Step(5);
  EXPECT_GT(Shown(), held);
}

TEST_F(SceneOpeningTest, WithoutATouchTheBarHidesAfterItsTimeByItsEndClipOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  EXPECT_FALSE(BarShown()) << "the movie starts without its bar";
  TapStep(*FindNode("movie"));
  ASSERT_TRUE(BarShown());
  // Two frames of the tap, then the bar's time runs down: 1.5 s, 45 frames.
  Step(40);
  EXPECT_TRUE(BarShown());
  // With the tap's two frames, 42 had passed at the check above, short of 45; these six make 48,
  // so the END clip must have taken over while the movie plays on.
  Step(6);
  EXPECT_TRUE(Bar().Require<ExAnimator>().ExIsCurrent(ExCguiStatus::END));
  EXPECT_EQ(scene->step, STEP::PLAY);
}

TEST_F(SceneOpeningTest, ASeekWhilePausedJumpsThereAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  TapStep(*FindNode("movie"));
  TapStep(Button("Btn_Stop"));
  ASSERT_EQ(scene->step, STEP::STOP);
  // The movie has to be near its start, so that a late position further down can only come from
  // the seek.
  ASSERT_LT(MovieTime(), 0.3F);

  const Rect track = ui::ScreenRect(Button("SeekBar"));
  const Vec2 from = track.Center();
  // The drag runs from the middle of the bar to 0.8 of its width.
  const Vec2 to{track.x + (track.width * 0.8F), from.y};
  platform::Input::Current().PressTouch(from);
  Step();
  platform::Input::Current().MoveTouch(to);
  Step(3);
  EXPECT_EQ(scene->step, STEP::STOP) << "nothing moves while the bar is held";
  platform::Input::Current().ReleaseTouch(to);
  // Ten frames of playing add only about 0.11 of the three seconds, so from below 0.3 the movie
  // could not pass 0.7 without the jump. Frame 21 of 30 is that same 0.7.
  Step(10);
  EXPECT_EQ(scene->step, STEP::PLAY);
  EXPECT_GT(MovieTime(), 0.7F);
  EXPECT_GE(Shown(), 21);
}

TEST_F(SceneOpeningTest, SkipEndsTheMovieAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  TapStep(*FindNode("movie"));
  const Vec2 skip = ui::ScreenRect(Button("Btn_Skip")).Center();
  platform::Input::Current().PressTouch(skip);
  Step();
  platform::Input::Current().ReleaseTouch(skip);
  // A single frame after the release must be enough to reach END, so the step is read before
  // waiting for the next scene.
  RunFrames();
  EXPECT_EQ(scene->step, STEP::END);
  ASSERT_TRUE(Arrived(SceneName::SceneHome));
}

TEST_F(SceneOpeningTest, ItGoesOnInTheTutorialOnlyAtTheOpeningStepElseToTheTitle) {
  const struct {
    int step;
    SceneName next;
  } cases[] = {{21, SceneName::SceneHome}, {22, SceneName::SceneTitle}, {20, SceneName::SceneTitle}};
  for (const auto& [step, next] : cases) {
    SCOPED_TRACE(step);
    AtStep(step);
    // Requests pile up over the three cases, so each compares with the count before it: only step
    // 21 saves progress, while 20 and 22 go to the title and send nothing.
    const std::size_t saved = server.Requests<PlayerInfoChangeCmd>().size();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Choose("ButtonL"));
    ASSERT_TRUE(Arrived(next));
    EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().size(), saved + (step == 21 ? 1 : 0));
  }
}

TEST_F(SceneOpeningTest, AMovieThatEndsHandsTheTutorialOn) {
  ASSERT_NO_FATAL_FAILURE(OpenAndFetch());
  // The movie lasts three seconds, 90 frames; 200 leave room for its end but would not hide a
  // movie that hangs.
  ASSERT_TRUE(StepUntil([this] { return scene->step == STEP::END; }, 200));
  EXPECT_TRUE(Arrived(SceneName::SceneHome));
}

}  // namespace
