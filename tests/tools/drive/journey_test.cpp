/*
 * Plays short driver scripts against a toy game and checks two things: the log of what reached the
 * game, and the text of the error that stopped the run. The fixture's Play builds the toy on a
 * test canvas, hands it the fixture's log, lets one frame pass so that its buttons exist, and only
 * then lets a test add covers or extra buttons. The toy appends each event to that log and shows
 * the whole of it on a label, so a script can look for the same events that the test compares
 * afterwards. The scene test differs: it starts the real game and gives it slow scenes.
 */
#include "tools/drive/journey.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "app/game.h"
#include "core/scene/scene_table.h"
#include "core/thread/thread_pool.h"
#include "engine/base/files.h"
#include "engine/base/waits.h"
#include "engine/platform/attitude.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/render/picture.h"
#include "engine/scene/engine_path.h"
#include "tests/support/engine/runtime/test_widgets.h"
#include "tests/support/problems.h"
#include "tests/support/temporary_folder.h"

namespace drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Notes what happens to it, on its label and for the test.
class ToyGame final : public Component {
 public:
  // The start count lives in the preferences, which tells the two restarts apart: a plain one
  // keeps them and logs start2, one elsewhere finds none and logs start1. The log pointer must be
  // set by now, since Note writes through it.
  void OnStart() override {
    // Made before the first Note, which sets this label's text.
    label_ = MakeTestLabel(GetNode(), "Log", "", {0, 300}).Get<ui::Label>();
    label_->SetWrap(false);
    const int starts = platform::Preferences::Current().GetInt("starts") + 1;
    platform::Preferences::Current().SetInt("starts", starts);
    Note(fmt::format("start{}", starts));

    MakeTestButton(GetNode(), "Btn_Shop", "商店", {-400, 0}, {this, [this] { Note("shop"); }});
    MakeTestButton(GetNode(), "Btn_Ask", "問", {400, 0}, {this, [this] { StartRoutine(AskServer()); }});
    MakeTestButton(GetNode(), "Btn_Name", "名", {400, -200}, [] { platform::Input::Current().BeginTextEntry({}); });
    // How long the frames now wait for an answer.
    MakeTestButton(
        GetNode(), "Btn_Patience", "耐", {-400, -200},
        {this, [this] {
           // The cast below drops any fraction of a second.
           const auto patience = platform::Http::Current().patience;
           Note(fmt::format("patience {}", std::chrono::duration_cast<std::chrono::seconds>(patience).count()));
         }});
  }

  void Update() override {
    const platform::Input& input = platform::Input::Current();
    if (input.WasPressed(platform::Key::Back)) Note("back");
    if (!input.TypedText().empty()) Note(input.TypedText());
  }

  // Added after the buttons of OnStart and under the same node, so it lies over them and takes
  // their touches.
  Node& Cover(const std::string& name) {
    Node& cover = Node::CreatePanel(name, GetNode());
    cover.Add<ui::HitArea>();
    return cover;
  }

  // A window that covers the screen until its button is tapped.
  void Notice(const std::string& name, const std::string& button) {
    // The button's handler runs long after this call has returned, so it captures the window and
    // the name by value.
    const Ref<Node> window = Cover(name);
    MakeTestLabel(*window, "Title", button, {0, 100});
    // The wrong way out: had a settling step tapped it, "refused" would stand in the log.
    MakeTestButton(*window, "Other", "否", {-200, -100}, {this, [this] { Note("refused"); }});
    MakeTestButton(*window, "Btn", button, {200, -100}, {this, [this, window, name] {
                                                           Note(name);
                                                           window->Destroy();
                                                         }});
  }

  Routine CoverForAWhile() {
    // Nothing taps this cover away; a step that waits for what is below has to outlast the five
    // seconds.
    const Ref<Node> cover = Cover("Mask");
    co_await Seconds(5);
    cover->Destroy();
  }

  void Note(const std::string& event) {
    *log += event + ";";
    // The label shows every event so far, such as "start1;shop;", so a step that looks for the
    // text "shop" finds it as a part of the whole.
    label_->SetText(*log);
  }

  // Belongs to the fixture and outlives the toy; to be set before the first frame, in which
  // OnStart already writes to it.
  std::string* log = nullptr;
  // Each question also gives the workers that much to do, which the driver awaits between two frames.
  std::chrono::milliseconds workAfterAsking{0};

 private:
  // Asks once and logs how it ended: "broken" for a status of 500, "answered" for any other
  // finished transfer, "timeout" if it is still open a tenth of a second later.
  Routine AskServer() {
    const auto transfer = platform::Http::Current().Get(platform::Settings::Current().Server() + "/Toy.do");
    // Zero leaves the thread pool alone, so only a test that sets this time has to add one.
    if (workAfterAsking.count() > 0) {
      ORVFW::Thread::ThreadPool::Invoke([work = workAfterAsking] { std::this_thread::sleep_for(work); });
    }
    const double deadline = FrameTime::Real() + 0.1;
    // The outcome is read from the transfer and not from the clock, so an answer that comes in the
    // same frame as the deadline still counts as an answer.
    co_await Until([&] { return transfer->IsDone() || FrameTime::Real() > deadline; });
    Note(!transfer->IsDone() ? "timeout" : transfer->Status() == 500 ? "broken" : "answered");
  }

  Ref<ui::Label> label_;
};

class JourneyTest : public testing::Test {
 protected:
  // What went wrong; empty when nothing did.
  std::string Play(const std::string& script, std::function<void(ToyGame&)> prepare = nullptr) {
    // Cleared for each run but not in the start function below, which a restart calls again: the
    // events before and after a restart stand in one log.
    log.clear();
    const auto start = [&] {
      ToyGame& game = MakeTestCanvas().Add<ToyGame>();
      game.log = &log;
      // Runs OnStart, so the toy's buttons are there before `prepare` lays anything over them and
      // before the first step looks for them.
      World::Current().RunFrame();
      if (prepare) prepare(game);
    };
    try {
      // The script's path gives errors their name, as in "toy:2:", and its folder is where an
      // include such as "part" is found.
      PlayJourney(ParseScript(script, folder / "toy"),
                  {.seed = seed, .records = records, .approvedRecords = approved, .startGame = start});
      return "";
    } catch (const Error& failure) {
      return failure.what();
    }
  }

  TemporaryFolder folder;
  std::string log;
  std::uint64_t seed = 1;
  // None are kept while it is empty.
  std::filesystem::path records;
  std::filesystem::path approved;
};

TEST_F(JourneyTest, StepsReachTheGameAsInput) {
  // A "#" followed by a space opens a comment, while the one in "#1" is part of the typed text, as
  // the expected log shows.
  WriteFile(folder / "part", "tap node Canvas/Btn_Name # a comment\ntype 小 #1\n");
  // Btn_Shop sits 400 left of the centre of a screen 1280 wide: 640 - 400 = 240, the point tapped.
  // The two taps and the hold make the three "shop" events; the drag starts on the button too but
  // leaves it, and adds none.
  EXPECT_EQ(Play("# start\ntap text 商店\ntap at 240 360\nhold text 商\ndrag 240 360 600 100\ninclude part\nkey back\n"
                 "expect text back\nexpect no-text refused\nwait node Log\nwait idle\nrestart\nrestart elsewhere"),
            "");
  EXPECT_EQ(log, "start1;shop;shop;shop;小 #1;back;start2;start1;");
}

TEST_F(JourneyTest, ATapWaitsUntilNothingCoversItsTarget) {
  // The cover goes by itself after five seconds, so the tap is late but lands.
  EXPECT_EQ(Play("tap text 商店", [](ToyGame& game) { game.StartRoutine(game.CoverForAWhile()); }), "");
  EXPECT_EQ(log, "start1;shop;");
  // This window stays until its own button is tapped, so the step gives up, and its error lists
  // what could have been tapped instead.
  EXPECT_THAT(Play("frames 1\ntap node Btn_Shop", [](ToyGame& game) { game.Notice("Notice", "關閉"); }),
              AllOf(HasSubstr("toy:2: tap node Btn_Shop: it did not happen"), HasSubstr("Notice/Btn  \"關閉\"")));
  EXPECT_EQ(log, "start1;");
}

TEST_F(JourneyTest, SettlingGoesOnwardButLeavesErrorsAlone) {
  // The window made last lies on top, so they are met in the order first, second, server error.
  const auto notices = [](ToyGame& game) {
    game.Notice("CmnOpenWindow_ServerError", "是");
    game.Notice("second", "關閉");
    game.Notice("first", "同意");
  };
  // Tapping the top window's button writes "first" on the log label, which meets the condition, so
  // the second window is left standing.
  EXPECT_EQ(Play("settle until text first", notices), "");
  EXPECT_EQ(log, "start1;first;");
  EXPECT_THAT(Play("settle until text never", notices), HasSubstr("did not happen"));
  // Both ordinary windows were closed by their agreeing button and the server error was not
  // touched, so the wait could only run out.
  EXPECT_EQ(log, "start1;first;second;");
}

// A forbidden text fails the first frame that shows it, whatever step lets the frame pass, until it is allowed again.
TEST_F(JourneyTest, AForbiddenTextFailsTheFrameThatShowsIt) {
  EXPECT_THAT(Play("forbid text shop\ntap text 商店\nframes 1"),
              HasSubstr("toy:2: tap text 商店: a frame shows \"shop\", which is forbidden here"));
  // Allowing one text lifts that one alone; "back" is still forbidden here but never shows.
  EXPECT_EQ(Play("forbid text shop\nforbid text back\nallow text shop\ntap text 商店\nframes 1"), "");
  EXPECT_EQ(log, "start1;shop;");
}

TEST_F(JourneyTest, OnlyAnOrderedStallTimesOut) {
  // The last question comes after the ordered timeout with no new fault, and is answered: the
  // order was spent on one question.
  EXPECT_EQ(Play("tap text 問\nwait idle\nfault Toy http500\ntap text 問\nwait idle\n"
                 "fault Toy timeout\ntap text 問\nwait idle\ntap text 問\nwait idle"),
            "");
  EXPECT_EQ(log, "start1;answered;broken;timeout;answered;");
}

// A stall ends once its question has timed out, though the frames spent most of its patience between two of them, as
// on a loaded machine: the frames wait for the answers after it as long as before, where a stall still counted would
// leave them a patience that a loaded machine's answers outlast.
TEST_F(JourneyTest, AStallEndsThoughTheTimeBetweenTheFramesTookMostOfIt) {
  EXPECT_EQ(Play("tap text 耐\nfault Toy timeout\ntap text 問\nwait idle\ntap text 耐",
                 [](ToyGame& game) {
                   // Needed because the time set below makes AskServer hand work to the pool.
                   game.GetNode().Add<ORVFW::Thread::ThreadPool>();
                   game.workAfterAsking = std::chrono::milliseconds(1500);
                 }),
            "");
  EXPECT_EQ(log, "start1;patience 30;timeout;patience 30;");
}

TEST_F(JourneyTest, TheMonkeyFollowsItsSeed) {
  const auto run = [this](std::uint64_t newSeed) {
    seed = newSeed;
    EXPECT_EQ(Play("monkey 20"), "");
    return log;
  };
  const std::string first = run(7);
  // Keeps the comparisons below from passing on runs in which the monkey hit nothing.
  EXPECT_THAT(first, HasSubstr("shop"));
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

// A scene that is open well before it is ready: its label appears only when it is given control.
struct SlowScene final : BaseScene {
  void OnEnableScene(const Shared<SceneArgs>& /*args*/) override { framesLeft = 60; }
  // Counts down before comparing: from 60, the first sixty calls leave 59 to 0 and answer false,
  // and the 61st reaches -1 and answers true.
  bool OnEnableSceneWait() override { return --framesLeft < 0; }
  void OnStartControl() override { MakeTestLabel(MakeTestCanvas(), "Ready", "ready"); }

  int framesLeft = 0;
};

TEST_F(JourneyTest, ASceneCountsOnceItHasControl) {
  const auto start = [] {
    StartGame();
    for (const SceneName name : {SceneName::SceneAdvertise, SceneName::SceneTitle}) {
      SceneTable::Current().Add<SlowScene>(name);
    }
  };
  // "expect" does not wait, so "ready" is found only if "wait scene" held on until the scene had
  // control.
  const char* script = "wait scene SceneAdvertise\nexpect text ready\nopen Title\nsettle until scene Title";
  EXPECT_NO_THROW(PlayJourney(ParseScript(script, "scenes"), {.startGame = start}));
}

TEST_F(JourneyTest, AShotShowsTheScreen) {
  const auto paint = [](ToyGame& game) { game.Cover("Red").Add<ui::Graphic>().SetColor({1, 0, 0, 1}); };
  // Asserted, since without the shot there is no file to decode below.
  ASSERT_EQ(Play("shot " + (folder / "a.png").string(), paint), "");
  const gfx::Picture picture = gfx::Picture::Decode(ReadFile(folder / "a.png").value()).value();
  EXPECT_EQ(picture.size, Vec2Int(1280, 720));
  EXPECT_EQ(picture.At(5, 5).r, 1);
}

TEST_F(JourneyTest, EveryShotIsComparedWithItsApprovedRecord) {
  // The hint in the error is built from this path: the folder above "records", and the journey's
  // name "toy".
  records = folder / "build/records/toy";
  approved = folder / "approved/toy";
  const std::string shot = "shot " + (folder / "a.png").string();
  const auto approve = [&](const char* name) {
    std::filesystem::create_directories(approved);
    std::filesystem::copy_file(records / name, approved / name, std::filesystem::copy_options::overwrite_existing);
  };

  EXPECT_THAT(Play(shot), AllOf(HasSubstr("a.txt: no approved record yet"),
                                HasSubstr("tools/scripts/approve-records " + (folder / "build").string() + " toy")));
  EXPECT_THAT(ReadFile(records / "a.txt").value_or(""),
              HasSubstr("Canvas/Log  \"start1;\"\n  Btn_Shop  \"商店\" button\n"));
  // The failed run has still written its record, and that is what gets approved.
  approve("a.txt");
  EXPECT_EQ(Play(shot), "");

  // What the shop's tap writes on the log is seen, though no step looks for it.
  EXPECT_THAT(Play("tap text 商店\n" + shot), HasSubstr("Canvas/Log: \"start1;\" -> \"start1;shop;\""));
  EXPECT_THAT(ReadFile(records / "differences").value_or(""), HasSubstr("Canvas/Log: \"start1;\" -> \"start1;shop;\""));
  const auto switchedOff = [](ToyGame& game) {
    game.GetNode().Find("Btn_Shop"_path)->Require<ui::Button>().interactable = false;
  };
  EXPECT_THAT(Play(shot, switchedOff), HasSubstr("Canvas/Btn_Shop: \"商店\" button -> \"商店\" button switched off"));

  // A shot twice is compared twice; a shot left out of the journey fails it as well.
  EXPECT_THAT(Play(shot + "\n" + shot), HasSubstr("a-2.txt: no approved record yet"));
  approve("a-2.txt");
  EXPECT_EQ(Play(shot + "\n" + shot), "");
  EXPECT_THAT(Play(shot), HasSubstr("a-2.txt: approved, but no shot of this run made it"));
  // Unless the run stopped before it.
  EXPECT_THAT(Play(shot + "\nexpect text 沒有"), Not(HasSubstr("a-2.txt")));
}

TEST_F(JourneyTest, APictureIsComparedWithItsApprovedOneWithinATolerance) {
  records = folder / "build/records/toy";
  approved = folder / "approved/toy";
  const std::string picture = "picture " + (folder / "a.png").string();
  const auto paint = [](Color color, Vec2 size) {
    // The returned function runs after this call has ended, so it holds the colour and the size by
    // value.
    return [color, size](ToyGame& game) {
      Node& cover = game.Cover("Paint");
      // With both anchors on the centre point, the size delta is the whole size of the paint
      // instead of an addition to the screen's.
      cover.GetRect().SetAnchors(Vec2(0.5F), Vec2(0.5F));
      cover.GetRect().SetSizeDelta(size);
      cover.Add<ui::Graphic>().SetColor(color);
    };
  };
  EXPECT_THAT(Play(picture, paint({1, 0, 0, 1}, {400, 300})), HasSubstr("a.png: no approved picture yet"));
  std::filesystem::create_directories(approved);
  // One picture step leaves both a text record and a picture, and both need approval.
  for (const char* name : {"a.txt", "a.png"}) std::filesystem::copy_file(records / name, approved / name);
  const gfx::Picture small = gfx::Picture::Decode(ReadFile(approved / "a.png").value()).value();
  // An eighth of the screen each way: 1280 / 8 = 160 and 720 / 8 = 90.
  EXPECT_EQ(small.size, Vec2Int(160, 90));

  EXPECT_EQ(Play(picture, paint({1, 0, 0, 1}, {400, 300})), "");
  // A shade that the eye does not tell apart passes; a field drawn black, or a patch of it gone, does not.
  EXPECT_EQ(Play(picture, paint({0.96F, 0, 0, 1}, {400, 300})), "");
  EXPECT_THAT(Play(picture, paint({0, 0, 0, 1}, {400, 300})), HasSubstr("a.png: differs from its approved picture"));
  // 40 less in height takes 20 from the top and the bottom each, which is 2.5 rows of the small
  // picture, and that is already too much.
  EXPECT_THAT(Play(picture, paint({1, 0, 0, 1}, {400, 260})), HasSubstr("a.png: differs from its approved picture"));
}

// The step takes a percentage, then x, y, width and height. Over the full width about half the
// area is red, so 45 passes and 55 fails.
TEST_F(JourneyTest, TheDrawnCheckFailsOnAnAreaThatTheNextFrameLeavesBlack) {
  const auto paint = [](ToyGame& game) {
    Node& red = game.Cover("Red");
    red.Add<ui::Graphic>().SetColor({1, 0, 0, 1});
    // The left half of the screen, whose right half stays black.
    red.GetRect().SetAnchors({0, 0}, {0.5F, 1});
  };
  EXPECT_EQ(Play("expect drawn 99 0 200 640 320", paint), "");
  EXPECT_THAT(Play("expect drawn 50 640 200 640 320", paint), HasSubstr("less than 50%"));
  EXPECT_EQ(Play("expect drawn 45 0 200 1280 320", paint), "");
  EXPECT_THAT(Play("expect drawn 55 0 200 1280 320", paint), HasSubstr("less than 55%"));
  EXPECT_THAT(Play("expect drawn 50 0 200"), HasSubstr("a share and an area"));
}

TEST_F(JourneyTest, TheAttitudeStepTurnsTheDesktopsDevice) {
  const auto look = [](ToyGame& game) {
    MakeTestButton(game.GetNode(), "Btn_Look", "看", {0, -200},
                   {&game, [toy = &game] {
                      const platform::AttitudeAngles turn = World::System<platform::LocalAttitude>().Angles();
                      toy->Note(fmt::format("{} {} {}", turn.yaw, turn.pitch, turn.roll));
                    }});
  };
  // The log must show the very angles of the step, in the order yaw, pitch, roll.
  EXPECT_EQ(Play("attitude 30 -10 5\ntap text 看", look), "");
  EXPECT_EQ(log, "start1;30 -10 5;");
  EXPECT_THAT(Play("attitude 30 10"), HasSubstr("a yaw, a pitch and a roll"));
}

TEST_F(JourneyTest, MistakesFailTheRun) {
  // Includes itself, which has to end in an error and not in endless reading.
  WriteFile(folder / "circle", "include circle");
  const std::pair<const char*, const char*> cases[] = {{"frames 1\ntap", "toy:2: tap: there is no such step"},
                                                       {"expect text 沒有", "it is not so"},
                                                       {"expect no-text 商店", "it is not so"},
                                                       {"tap at 1", "2 numbers"},
                                                       {"wait scene Nowhere", "no scene Nowhere"},
                                                       {"show Nothing", "no such template"},
                                                       {"fault Toy melt", "refuses"},
                                                       {"include circle", "circle"}};
  for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));

  // Declared after the cases above, because only the run below makes the client report a problem
  // on purpose.
  const ExpectedProblems expected;
  const auto broken = [](ToyGame& game) { MakeTestButton(game.GetNode(), "Bad", "壞", {}, [] { Fail("ouch"); }); };
  EXPECT_THAT(Play("tap text 壞", broken), AllOf(HasSubstr("the client reported"), HasSubstr("ouch")));
}

}  // namespace
}  // namespace drive
