/*
 * Checks the loading screen, the choice of its tips and the download flows that run behind it. The
 * download tests fetch a small catalogue from a local server into a temporary device folder. They
 * start a flow as a routine, answer its dialogs by the button's name, and count the files still
 * missing. A RoutineHandle that reads as false tells that the flow has ended.
 */
#include <gmock/gmock.h>

#include "data/scene_args/scene_pvp_args.h"
#include "engine/base/codecs.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/shell/loading/tips.h"

namespace {

using enum SceneName;
using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public ShellTest {
 protected:
  std::string Gauge() { return TextAt(gauge, "Num_Score_Txt") + " " + TextAt(gauge, "Num_Percent_Txt"); }

  LoadAndTipsCtrl& screen = CanvasManager::HdlLoadAndTipsCtrl();
  Node& gauge = *screen.GetNode().FindDescendant("GageAll"_path);
};

TEST_F(Loading, OffersTheTipsThatFitTheDayThePlayerAndTheScenes) {
  const std::int64_t later = TimeInDays(1);
  // Row 1 is the plain one. Row 2 is over, row 3 has not begun, row 4 is tied to a quest, and rows
  // 5 and 6 have a dispType. Row 6 takes the place of row 1 when the tree house is on either side
  // of the change, and row 5 fits none of the four.
  AddRows<MstTipsData>({{.id = 1, .endDatetime = later},
                        {.id = 2, .endDatetime = TimeInDays(-1)},
                        {.id = 3, .startDatetime = later, .endDatetime = later},
                        {.id = 4, .questId = 101, .endDatetime = later},
                        {.id = 5, .dispType = 1, .endDatetime = later},
                        {.id = 6, .dispType = 2, .endDatetime = later}});
  const auto ids = [](SceneName from, const SceneRequest& to) {
    return Select(EligibleTips(from, to), [](const auto& tip) { return tip->id; });
  };
  EXPECT_THAT(ids(SceneHome, {SceneQuest}), ElementsAre(1));
  EXPECT_THAT(ids(SceneHome, {ScenePvp, MakeShared<ScenePvpArgs>()}), ElementsAre(1));
  EXPECT_THAT(ids(SceneTreeHouse, {SceneHome}), ElementsAre(6));
  EXPECT_THAT(ids(SceneHome, {SceneTreeHouse}), ElementsAre(6));
}

TEST_F(Loading, ShowsOneTipAndTheProgressUntilItIsClosed) {
  AddRows<MstTipsData>({{.id = 1, .message = "甲", .endDatetime = TimeInDays(1)},
                        {.id = 2, .message = "乙", .endDatetime = TimeInDays(1)}});
  // Must show as 99%: the gauge cuts the fraction off, since rounding would tell 100% before the
  // work is done.
  float progress = 0.999F;
  int tipsShown = 0;
  screen.Setup({.isDispFade = true,
                .isDispProgress = true,
                .isDispTips = true,
                .dispTipsId = 2,
                .cbGetProgress = Unowned([&] { return progress; }),
                .isSecondStep = true,
                .cbTipsDispFinish = Unowned([&] { ++tipsShown; })});
  // A second Setup while the screen is up must change nothing: tip 2 and the progress checked
  // below are still those of the first call.
  screen.Setup({});
  RunFrames(20);
  Node& card = *screen.GetNode().FindDescendant("Txt_Base"_path);
  EXPECT_TRUE(card.IsActiveInHierarchy());
  EXPECT_EQ(TextAt(card, "Num_Txt"), "乙");
  EXPECT_EQ(tipsShown, 1);
  EXPECT_EQ(Gauge(), "1/2 99%");
  // Taps until the text changes, but at most 20 times, so a card that never changes fails the next
  // check and does not loop for ever.
  for (int i = 0; i < 20 && TextAt(card, "Num_Txt") == "乙"; ++i) Tap(card, 2);
  EXPECT_EQ(TextAt(card, "Num_Txt"), "甲");

  screen.Close(true);
  // Closing takes time: isActive turns false at once, IsIdle true only some frames later. Until
  // then both are false, and the gauge runs on to 2/2 100% although the callback still answers
  // 0.999.
  EXPECT_FALSE(screen.isActive() || screen.IsIdle());
  ASSERT_TRUE(RunUntil([&] { return screen.IsIdle(); }, 30));
  EXPECT_EQ(Gauge(), "2/2 100%");
  for (const Ref<Node>& layer : screen.GetNode().Children()) EXPECT_FALSE(layer->IsActive()) << layer->Name();
}

// A catalogue of a background, a movie and enough files for many batches.
class Downloads : public Loading {
 protected:
  static constexpr int kFiles = 203;
  // Every file has these 10,000 bytes, so the 203 files come to 2,030,000, the 2MB that the
  // question tells.
  static inline const std::string kBytes = std::string(10'000, 'x');

  Downloads() {
    // The device folder is moved before the asset managers start, so that they do not begin with
    // the old one.
    platform::Folders::Current().MoveTo(folder / "device");
    ORVFW::Ab::Manager::Initialize(host.Url("/AssetBundles"), "1", ORVFW::Ab::Define::Language::ja);
    AssetManager::Instance()->Initialize();
    EXPECT_TRUE(RunUntil(AssetManager::IsFinishInitialize));
  }

  // Answers the catalogue for ab_list.txt and the same bytes for any other path, so one size and
  // one checksum fit every entry. Entry 0 is slow.prefab, entry 1 film.enc, and the rest are
  // file2.acb to file202.acb.
  static LocalServer::Answer Serve(const LocalServer::Request& request) {
    if (request.target.find("ab_list.txt") == std::string::npos) return {kBytes};
    std::string list = "1\n";
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = i == 0 ? "slow.prefab" : i == 1 ? "film.enc" : fmt::format("file{}.acb", i);
      list += fmt::format("{}\t1\tRaw\t\t\t{}\t{:X}\n", name, kBytes.size(), Crc32Of(kBytes));
    }
    return {list + "[EOF]\n"};
  }
  static int Missing() { return Count(AssetManager::CreateDownloadInfo(AssetManager::DownloadType::FULL).datas); }

  TemporaryFolder folder;
  LocalServer host{Serve};
};

TEST_F(Downloads, TheFullDownloadAsksFetchesAndTells) {
  // Declining ends the flow, and all 203 files are still missing.
  RoutineHandle flow = routines.Start(AssetDownloadResolver::ResolveActionFull(false));
  Choose("ButtonL");
  EXPECT_THAT(Message(), HasSubstr("確定下載嗎？(約2MB)"));
  EXPECT_FALSE(flow);
  EXPECT_EQ(Missing(), kFiles);

  flow = routines.Start(AssetDownloadResolver::ResolveActionFull(false));
  Choose("ButtonR");
  // The screen is kept awake only while the flow runs: the same flag must be off again at its end.
  EXPECT_TRUE(platform::Screen::Current().neverSleep);
  Choose("ButtonC");
  EXPECT_EQ(Message(), "追加資料下載\n已完成。");
  EXPECT_EQ(Missing(), 0);
  EXPECT_FALSE(flow || platform::Screen::Current().neverSleep);

  // Nothing is missing any more. With false the flow ends at once; with true it first tells the
  // player so.
  EXPECT_FALSE(routines.Start(AssetDownloadResolver::ResolveActionFull(false)));
  routines.Start(AssetDownloadResolver::ResolveActionFull(true));
  EXPECT_EQ(Message(), "沒有需要\n追加下載的資料");
}

TEST_F(Downloads, StoppingStartsNoFurtherBatch) {
  int cancels = 0;
  const RoutineHandle flow = routines.Start(AssetDownloadResolver::ResolveActionLoad(
      AssetManager::CreateDownloadInfo(AssetManager::DownloadType::FULL), Unowned([&] { ++cancels; })));
  // Stopped as soon as the button shows, while files are still to come. The flow must end, call
  // the cancel callback once and leave some files missing.
  Node& stop = screen.GetNode().At("Btn_Stop"_path);
  ASSERT_TRUE(RunUntil([&] { return stop.IsActiveInHierarchy(); }));
  Tap(stop);
  EXPECT_FALSE(flow || screen.isActive());
  EXPECT_EQ(cancels, 1);
  EXPECT_GT(Missing(), 0);
}

TEST_F(Downloads, AMovieIsAskedForOnlyWhileItIsMissing) {
  int cancels = 0;
  const auto resolve = [&](const char* name) {
    return routines.Start(AssetDownloadResolver::ResolveActionMovie(name, "影片", Unowned([&] { ++cancels; })));
  };
  // The catalogue has no such movie, so there is nothing to ask. Film is asked for twice, declined
  // and then accepted, and the last call finds it present. Only the refusal counts as a cancel.
  EXPECT_FALSE(resolve("Unknown"));
  resolve("Film");
  Choose("BtnClose");
  const RoutineHandle flow = resolve("Film");
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([&] { return !flow; }));
  EXPECT_FALSE(resolve("Film"));
  EXPECT_EQ(cancels, 1);
}

TEST_F(Downloads, ABackgroundThatIsReplacedLetsGoOfTheScene) {
  // A reference, so each check reads the lock as it is at that moment.
  const bool& locked = SceneManager::Instance()->LockByEnableSceneWaitFromEnableScene;
  // The file is in the catalogue but not yet downloaded, so the change waits and holds the scene.
  // When the second call replaces it, the first one's end must not release the hold that the
  // second has taken. Asking for no background leaves nothing to wait for, and the lock opens at
  // once.
  CanvasManager::SetBgObj("Slow");
  EXPECT_TRUE(locked);
  CanvasManager::SetBgObj("Slow");
  EXPECT_TRUE(locked) << "the change that replaces it holds the scene in its turn";
  CanvasManager::SetBgObj(std::nullopt);
  EXPECT_FALSE(locked);
}

}  // namespace
