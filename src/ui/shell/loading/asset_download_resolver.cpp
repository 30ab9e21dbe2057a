/*
 * Runs bulk downloads either silently or under the loading screen, there with or without a
 * question first. The public flows gather a DownloadInfo; AskAndFetch puts the question,
 * FetchUnderLoadingScreen shows the gauge and FetchInBatches moves the files. A shared Progress
 * links the last two: the transfer writes its share, the screen reads it back, and the stop button
 * sets the flag that ends the transfer. Refusing and stopping both come back as false, which the
 * flows that take a cancel callback answer by calling it.
 */
#include "ui/shell/loading/asset_download_resolver.h"

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "data/mst/mst_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace AssetDownloadResolver {
namespace {

namespace Ab = ORVFW::Ab;
using Ab::Utility::DownloadInfo;
using PrjUtil::MakeMessage;

constexpr int kBatchSize = 10;
constexpr std::int64_t kBytesPerMegabyte = 1'000'000;
const std::string kFullTitle = "追加資料下載";
const std::string kMovieTitle = "下載動畫";
const std::string kFullWarning = "※由於所需流量較大，\n建議用Wi-Fi或在網路穩定的環境下進行。";
const std::string kMovieWarning = "※由於所需流量較大，建議在連接Wi-Fi\n或是網路穩定的環境下進行。";

struct Progress {
  float share = 0;
  bool stopped = false;
};

// `progress` outlives the routine.
Routine FetchInBatches(Ab::DataList entries, Progress* progress) {
  const int total = Count(entries);
  // 23 entries go as batches of 10, 10 and 3. The flag is tested between batches too, so that no
  // new loader starts after a stop; an empty list never enters the loop, and so never divides by
  // zero.
  for (int done = 0; done < total && !progress->stopped;) {
    const int size = std::min(kBatchSize, total - done);
    const Ref<Ab::Loader> loader = Ab::Manager::Download({entries.begin() + done, entries.begin() + done + size});
    while (loader && !loader->IsDone()) {
      // Files count alike, whatever their size: with 10 of 23 done and the loader of the next 10
      // at 0.5, the share is 15 / 23, about 0.65.
      progress->share =
          (static_cast<float>(done) + loader->Progress() * static_cast<float>(size)) / static_cast<float>(total);
      // Asked again in each frame until the loader is done or gone, so the routine does not return
      // while a batch still runs.
      if (progress->stopped) loader->Exit();
      co_await NextFrame();
    }
    done += size;
    if (!progress->stopped) progress->share = static_cast<float>(done) / static_cast<float>(total);
  }
}

// False when the player stopped it.
Task<bool> FetchUnderLoadingScreen(DownloadInfo info) {
  const Ref<LoadAndTipsCtrl> screen = CanvasManager::HdlLoadAndTipsCtrl();
  // A showing that is still closing would swallow the set-up.
  co_await Until([&] { return screen->IsIdle() || screen->isActive(); });
  // The callbacks hold it as well, because the screen keeps its set-up after this routine has
  // ended.
  const auto progress = MakeShared<Progress>();
  screen->Setup({.isDispStopButton = true,
                 .isDispFade = true,
                 .isDispProgress = true,
                 .isDispTips = true,
                 .cbGetProgress = Unowned([progress] { return progress->share; }),
                 .cbDownloadStop = Unowned([progress] { progress->stopped = true; })});
  platform::Screen::Current().neverSleep = true;
  // Runs on every way out, also when the routine is destroyed halfway. It is declared after
  // `screen` and `progress`, and so runs while both still exist. After a stop the gauge is not
  // sent to 100%.
  const ScopeGuard close([&] {
    platform::Screen::Current().neverSleep = false;
    if (screen) screen->Close(!progress->stopped);
  });
  co_await FetchInBatches(std::move(info.datas), progress.Get());
  co_return !progress->stopped;
}

// False for a refusal and for a stop alike; a caller cannot tell them apart.
Task<bool> AskAndFetch(DownloadInfo info, std::string title, std::string lead, std::string warning) {
  const std::string question = fmt::format("{}{}{}{}\n\n確定下載嗎？(約{}MB)", lead, PrjUtil::ColorRedStartTag, warning,
                                           PrjUtil::ColorEndTag, info.totalSize / kBytesPerMegabyte);
  if (co_await Ask(MakeMessage(title), MakeMessage(question)) != kYes) co_return false;
  co_return co_await FetchUnderLoadingScreen(std::move(info));
}

Routine FinishCacheCheck(AssetManager::abCheckType speed) {
  const Ref<LoadAndTipsCtrl> screen = CanvasManager::HdlLoadAndTipsCtrl();
  AssetManager::Instance()->SetAbChkType(speed);
  // The busy mark alone, by the external flag: it needs no showing and leaves one that is running
  // as it is.
  screen->SetDispLoading(true);
  const ScopeGuard hide([&] {
    if (screen) screen->SetDispLoading(false);
  });
  co_await Until([] { return AssetManager::Instance()->IsEndAbChek(); });
}

// A type of its own, so that the first download has its own entry in the world, shared by the
// routine that writes it and the gauge that reads it.
struct FirstDownload : Progress {};

}  // namespace

float& progress_first_dl() { return World::System<FirstDownload>().share; }

Routine ResolveActionNeedOndly() {
  const DownloadInfo info = AssetManager::CreateDownloadInfo(AssetManager::DownloadType::NEED_ONLY);
  // Only the batched way feeds progress_first_dl(); the other hands over the whole list as one
  // loader and reports nothing.
  if (MstManager::Instance()->asset_size_first_dl > 0) {
    co_await FetchInBatches(info.datas, &World::System<FirstDownload>());
  } else if (!info.datas.empty()) {
    const Ref<Ab::Loader> loader = Ab::Manager::Download(info.datas);
    co_await Until([&] { return !loader || loader->IsDone(); });
  }
}

Routine ResolveActionLoad(DownloadInfo info, CancelCallBack cb) {
  if (!co_await FetchUnderLoadingScreen(std::move(info))) cb();
}

Routine ResolveActionFull(bool isNothingInfo) {
  using enum AssetManager::abCheckType;
  // The list is made only once the check has ended. The player who is to be told of an empty
  // result gets the HIGH check.
  if (!AssetManager::Instance()->IsEndAbChek()) co_await FinishCacheCheck(isNothingInfo ? HIGH : MIDDLE);
  const DownloadInfo info = AssetManager::CreateDownloadInfo(AssetManager::DownloadType::FULL);
  if (info.datas.empty()) {
    if (isNothingInfo) co_await Tell(MakeMessage(kFullTitle), MakeMessage("沒有需要\n追加下載的資料"));
  } else if (co_await AskAndFetch(
                 info, kFullTitle,
                 "一次下載遊戲的最新資料。\n下載資料後將能減少遊戲中所需流量，\n遊玩過程將更加舒適。\n\n",
                 kFullWarning)) {
    co_await Tell(MakeMessage(kFullTitle), MakeMessage("追加資料下載\n已完成。"));
  }
}

Routine ResolveActionOpMovie(CancelCallBack cb) {
  const DownloadInfo info = AssetManager::CreateDownloadInfo(AssetManager::DownloadType::OP_MOVIE);
  // Nothing to fetch ends the flow without a question, a notice or a call of `cb`.
  if (info.datas.empty()) co_return;
  if (!co_await AskAndFetch(info, kMovieTitle, "將下載並播放開場動畫ＯＰ\n即使現在跳過\n日後也能下載播放\n",
                            kMovieWarning))
    co_return cb();
  co_await Tell(MakeMessage(kMovieTitle), MakeMessage("開場動畫ＯＰ已下載完成。\n\n將播放開場動畫"));
}

Routine ResolveActionMovie(std::string mov, std::string nam, CancelCallBack cb) {
  const auto entry = Ab::Manager::GetData(ToLower(mov + AssetManager::ASSET_MOVIE_EXT));
  // An unknown movie ends like one that is already there: `cb` is kept for a refusal or a stop.
  if (!entry) co_return;
  const DownloadInfo info = Ab::Utility::GetDownloadInfo({entry});
  if (!info.datas.empty() && !co_await AskAndFetch(info, kMovieTitle, nam + "\n將下載並播放\n\n", kMovieWarning)) cb();
}

}  // namespace AssetDownloadResolver
