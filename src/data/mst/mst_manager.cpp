/*
 * Brings the master tables into memory, driven by a state that Update checks on each call. Refresh
 * sets VERSION, the server's answer fills mst_ver_, and StartTables then starts one routine for
 * each listed table, which reads the cache or downloads and saves. A finished table is entered in
 * mst_version_chek_, and one that has used up its downloads in failed_. Once the two together
 * cover the list, the load either finishes or asks the player about a retry.
 */
#include "data/mst/mst_manager.h"

#include <cmath>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/thread/thread_pool.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/mst/mst_cache.h"
#include "data/mst/mst_class.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/login/login_manager.h"
#include "net/typed_command.h"

namespace ORVFW::Mst {
namespace {

// With 12 tables the starts are 5, 5 and 2. With 10, a third Update starts none and just moves on
// to LOAD_WAIT.
constexpr int kTablesStartedPerFrame = 5;
// Of one table, before the player is asked.
constexpr int kMostDownloads = 3;
constexpr int kTableErrorCode = 60004;
constexpr float kBytesPerMegabyte = 1'000'000;
constexpr const char* kVersionOption = "MSTDATA";

// Runs a job of MstCache on the worker threads; the table is empty when the job has failed.
template <class Job>
Task<MstTable> OnWorker(std::string type, Job job) {
  const auto work = Thread::ThreadPool::Invoke([type, job = std::move(job)] {
    try {
      return job();
    } catch (const Error& failure) {
      // An Error ends here as an empty table, so the callers need a single test for a failed read
      // or save.
      LogLine(fmt::format("master table {}: {}", type, failure.what()));
      return MstTable();
    }
  });
  co_await Until([&] { return work->isReady(); });
  co_return work->TakeResult();
}

}  // namespace

// An empty table is ignored, so it cannot wipe out rows that are still held.
void MstManager::cacheMst(MstTable table) {
  if (table) mst_map_.at(ToInt(table.Type())) = std::move(table);
}

void MstManager::Refresh() {
  load_ = std::make_unique<Tracked>();
  state_ = State::VERSION;
  StopAllRoutines();
}

// mst_version_chek_ keeps the entries of the former load until saveMstVerType clears it, hence the
// 0 while the new list is awaited.
MstManager::Progress MstManager::GetMstCount() const {
  return {Count(mst_ver_), IsPreparing() ? 0 : Count(mst_version_chek_)};
}

void MstManager::RemoveMstDataCaches() { MstCache::RemoveAll(); }

void MstManager::Update() {
  if (state_ == State::VERSION) {
    MstVersion();
  } else if (state_ == State::LOAD) {
    StartTables();
  } else if (state_ == State::LOAD_WAIT) {
    if (IsMstDataCheck()) {
      state_ = State::FINISH;
    } else if (mst_version_chek_.size() + failed_.size() == mst_ver_.size()) {
      AskAboutFailedTables();
    }
  }
}

void MstManager::MstVersion() {
  // Set before the request goes out; otherwise the next Update would send another one.
  state_ = State::VERSION_WAIT;
  show_load_size_ = MstCache::IsEmpty() || Login::LoginManager::Account().empty();
  DataManager::ServerRequest(
      MstVersionCmd::Create(DMMHelpManager::VewerID(), show_load_size_),
      {load_.get(), [this](const MstVersionCmd& cmd) { StartRoutine(saveMstVerType(cmd.GetResponse()->mst_ver)); }});
}

Routine MstManager::saveMstVerType(std::vector<Version> mstVerList) {
  // A refusal goes back to VERSION, so the list is requested and the size worked out again.
  if (show_load_size_ && !co_await ConfirmDownload(mstVerList)) co_return Refresh();

  // A table listed twice is loaded once.
  OrderedSet<std::string> types;
  mst_ver_.clear();
  for (const Version& listed : mstVerList) {
    // The load is finished when mst_version_chek_, a map by type, is as large as this list. With
    // A, B, A in the list, 2 loaded types would never match 3 entries.
    if (types.insert(listed.type).second) mst_ver_.push_back({listed.type, listed.version});
  }
  MstCache::NoteTypes(types.values_container());

  mst_version_chek_.clear();
  downloads_.clear();
  failed_.clear();
  loadCount_ = 0;
  state_ = State::LOAD;
}

Task<bool> MstManager::ConfirmDownload(std::vector<Version> mstVerList) {
  float bytes = 0;
  for (const Version& listed : mstVerList) {
    // Counts what MstDataStart would download: unknown types and tables cached at the listed
    // version are left out.
    if (MstClass::ParseType(listed.type) && !MstCache::Holds(listed.type, listed.version)) {
      bytes += static_cast<float>(listed.byte_size);
    }
  }
  asset_size_first_dl = AssetManager::CreateDownloadInfo(AssetManager::DownloadType::NEED_ONLY).totalSize;
  const float megabytes = (bytes + static_cast<float>(asset_size_first_dl)) / kBytesPerMegabyte;
  // Exactly 1,000,000 bytes still goes ahead without a question.
  if (megabytes <= 1) co_return true;

  // The size is rounded down to a tenth: 12.37 becomes 123.7, then 123, then 12.3.
  const std::string message =
      "將開始下載遊戲所需的數據。\n<color=" + PrjUtil::WARNING_COLOR_CODE +
      ">※由於所需流量較大，\n建議用Wi-Fi或在網路穩定的環境下進行。</color>\n\n" +
      fmt::format("確定下載嗎？(約{0}MB)", static_cast<double>(std::floor(megabytes * 10)) / 10);
  const Pending<bool> accepted;
  Upcall<DataShell>::Get().Confirm(PrjUtil::MakeMessage("資料下載"), PrjUtil::MakeMessage(message), accepted.Setter());
  co_return co_await accepted.Get();
}

void MstManager::StartTables() {
  for (int started = 0; started < kTablesStartedPerFrame; ++started) {
    if (loadCount_ == Count(mst_ver_)) {
      state_ = State::LOAD_WAIT;
      return;
    }
    StartRoutine(MstDataStart(mst_ver_.at(loadCount_++)));
  }
}

// mstVer is taken by value because the routine still needs it after a co_await, when the caller's
// copy may be gone.
Routine MstManager::MstDataStart(Version mstVer) {
  const auto type = MstClass::ParseType(mstVer.type);
  // A table of a newer server must not hold up this client.
  if (!type) co_return UpdateMstVersionCheck(mstVer);

  if (MstCache::Holds(mstVer.type, mstVer.version)) {
    MstTable table = co_await OnWorker(mstVer.type, [path = MstCache::PathOf(mstVer.type), type, mstVer] {
      return MstCache::Read(path, *type, mstVer.version);
    });
    if (table) {
      cacheMst(std::move(table));
      co_return UpdateMstVersionCheck(mstVer);
    }
    // The cached copy could not be read, so it is dropped and the table is downloaded after all.
    MstCache::RemoveMstDataUnit(mstVer.type);
  }
  Download(mstVer);
}

void MstManager::Download(const Version& mstVer) {
  ++downloads_[mstVer.type];
  const auto cmd = MstDataCmd::Create(mstVer.type, DMMHelpManager::VewerID());
  cmd->optionMap[kVersionOption] = mstVer;
  DataManager::ServerRequest(cmd, {load_.get(), [this](const MstDataCmd& answered) { MstDataCb(answered); }});
}

void MstManager::MstDataCb(const MstDataCmd& cmd) {
  StartRoutine(saveMstStart(std::any_cast<Version>(cmd.optionMap.at(kVersionOption)), cmd.GetResponse()));
}

Routine MstManager::saveMstStart(Version mstVer, Shared<const Protocol::MstDataResponse> res) {
  // The job holds res as well, which keeps the response alive while the worker reads its data. The
  // type has a value here, since MstDataStart lets no unknown type through to a download.
  MstTable table = co_await OnWorker(
      mstVer.type, [path = MstCache::PathOf(mstVer.type), type = MstClass::ParseType(mstVer.type).value(), res] {
        return MstCache::Save(path, type, res->data);
      });
  if (table) {
    // Noted after the save has worked, so that the cache does not claim a version whose rows were
    // not written.
    MstCache::SetVersion(mstVer.type, mstVer.version);
    cacheMst(std::move(table));
    UpdateMstVersionCheck(mstVer);
  } else if (downloads_[mstVer.type] < kMostDownloads) {
    // downloads_ already includes the try that has just failed: after 1 or 2 another follows,
    // after 3 the table goes into failed_.
    Download(mstVer);
  } else {
    failed_.push_back(mstVer);
  }
}

void MstManager::UpdateMstVersionCheck(const Version& mstVer) { mst_version_chek_[mstVer.type] = mstVer.version; }

// One question for all of them. A new load fetches what is still missing, at the versions that the server has by then.
void MstManager::AskAboutFailedTables() {
  // With failed_ empty, the loaded and failed tables no longer add up to the list, so the next
  // Update does not ask again.
  failed_.clear();
  DataManager::Gate().AskRetry(
      {.msg = "資料下載失敗\n請檢查連線狀況與儲存空間\n要重試嗎？", .tit = "重試", .id = kTableErrorCode},
      {load_.get(), [this] { Refresh(); }});
}

}  // namespace ORVFW::Mst
