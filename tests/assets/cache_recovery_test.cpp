// The cache over several lives of the game against the real sandbox and the packed sample content. A life is a world:
// ending one in the middle of a download leaves on the disk what a killed game leaves, and the next one starts afresh.
#include <chrono>
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "assets/asset_shell.h"
#include "core/upcall.h"
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "sandbox/process.h"
#include "tests/support/net/client_setup.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using ORVFW::Ab::Data;
using ORVFW::Ab::Manager;
using DownloadType = AssetManager::DownloadType;

constexpr auto kMostRealTime = std::chrono::seconds(120);

struct Questions : AssetShell {
  void AskRetry(Callback<> /*tryAgain*/) override { ++asked; }
  int asked = 0;
};

std::string PackedVersion() {
  const std::string catalogue = ReadFile(Resources::ContentFolder() / "server/assets/ab_list.txt").value_or("");
  return catalogue.substr(0, catalogue.find('\n'));
}

// One run of the game, from its start to its end or its death.
class Life {
  SteppedClock clock_{DateTime::Of(2026, 6, 10, 4)};
  World world_;

 public:
  Life(const fs::path& dataFolder, const std::string& rootUrl) {
    platform::Folders::Current().MoveTo(dataFolder);
    platform::Http::Current().patience = kTestPatience;
    Node& root = Node::Create("Assets");
    root.Add<Manager>();
    root.Add<AssetManager>().Initialize();
    Manager::Initialize(rootUrl + "AssetBundles/r1", PackedVersion(), ORVFW::Ab::Define::Language::ja);
  }

  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      clock_.AdvanceFrame();
      world_.RunFrame();
    }
  }
  template <class Condition>
  [[nodiscard]] bool RunUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kMostRealTime;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      RunFrames(1);
    }
    return true;
  }

  // Every entry but the movies, as a full download from the title screen asks for them.
  void StartDownload() { Manager::Download(AssetManager::CreateDownloadInfo(DownloadType::FULL).totalDatas); }
  [[nodiscard]] bool StartAndDownload() {
    if (!RunUntil(&AssetManager::IsFinishInitialize)) return false;
    StartDownload();
    return RunUntil(&Manager::IsDone);
  }

  Questions& questions = Upcall<AssetShell>::Wire<Questions>();
};

class CacheRecovery : public testing::Test {
 protected:
  CacheRecovery() { life.emplace(dataFolder.Path(), sandbox.RootUrl()); }

  // What a killed game leaves: its world ends without any orderly stop.
  void Die() { life.reset(); }
  void Restart() {
    life.reset();
    life.emplace(dataFolder.Path(), sandbox.RootUrl());
  }

  // Spoils the next answer of that kind (docs/server.md).
  void Fault(const std::string& order) const {
    const auto posted =
        platform::Http::Current().Send({.url = sandbox.RootUrl() + "control/fault", .isPost = true, .body = order});
    platform::Http::Current().Await(*posted);
    ASSERT_EQ(posted->Status(), 200) << order;
  }

  fs::path CacheRoot() const { return dataFolder.Path() / "data/AssetBundle"; }

  // The cached files by their inode: a file written again is a new file, since it is written beside and renamed.
  std::map<std::string, ino_t> Inodes() const {
    std::map<std::string, ino_t> inodes;
    for (const auto& file : fs::recursive_directory_iterator(CacheRoot())) {
      struct stat status{};
      if (file.is_regular_file() && stat(file.path().c_str(), &status) == 0) {
        inodes[file.path().lexically_relative(CacheRoot()).string()] = status.st_ino;
      }
    }
    return inodes;
  }

  // Every entry of the full download is on the device, with the bytes that the catalogue promises.
  void ExpectCompleteAndSound() const {
    EXPECT_EQ(AssetManager::CreateDownloadInfo(DownloadType::FULL).totalSize, 0);
    int sound = 0;
    for (const Shared<Data>& entry : Manager::DataList()) {
      if (!entry->IsOnHand()) continue;
      const auto bytes = ReadFile(CacheRoot() / entry->FullPath());
      EXPECT_TRUE(bytes && Crc32Of(*bytes) == entry->hash) << entry->name;
      ++sound;
    }
    EXPECT_GT(sound, 100);
  }

  TemporaryFolder sandboxState;
  TemporaryFolder dataFolder;
  sandbox::Process sandbox{sandboxState.Path(), {"--seed", "1", "--faults"}};
  std::optional<Life> life;
};

TEST_F(CacheRecovery, ASecondStartFetchesTheCatalogueButNoCachedFile) {
  ASSERT_TRUE(life->StartAndDownload());
  ASSERT_NO_FATAL_FAILURE(ExpectCompleteAndSound());
  const auto before = Inodes();

  for (const bool hashListLost : {false, true}) {
    SCOPED_TRACE(hashListLost ? "without the hash list" : "with the hash list");
    if (hashListLost) fs::remove(CacheRoot() / Manager::HASH_FILE);
    const ino_t catalogue = Inodes().at("ab_list.txt");
    Restart();
    ASSERT_TRUE(life->StartAndDownload());
    ExpectCompleteAndSound();
    auto after = Inodes();
    EXPECT_NE(after.at("ab_list.txt"), catalogue);
    after.erase("ab_list.txt");
    after.erase(std::string(Manager::HASH_FILE));
    for (const auto& [file, inode] : after) EXPECT_EQ(inode, before.at(file)) << file << " was fetched again";
  }
  EXPECT_EQ(life->questions.asked, 0);
}

// The hash list spares the start from reading every file, so a file is checked when it is read.
TEST_F(CacheRecovery, ADamagedOrHalfWrittenFileIsFetchedAgainWhenItIsRead) {
  ASSERT_TRUE(life->StartAndDownload());
  const std::string motion = AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot";
  const Shared<Data> bundle = Manager::GetData("ch_1000_a_mot.prefab");
  const auto raws = Where(Manager::DataList(), [](const auto& entry) { return !entry->IsAsset(); });
  ASSERT_TRUE(bundle && raws.size() >= 2);
  // A sound that is only ever downloaded, and a raw file that is loaded; both open whatever their bytes.
  const Shared<Data> sound = raws.at(0);
  const Shared<Data> raw = raws.at(1);
  // By the file's path in the cache.
  std::map<std::string, std::string> whole;
  for (const Shared<Data>& entry : {bundle, sound, raw}) {
    whole[entry->FullPath()] = ReadFile(CacheRoot() / entry->FullPath()).value();
  }
  // The hash list still vouches for all three.
  WriteFile(CacheRoot() / bundle->FullPath(), whole[bundle->FullPath()].substr(0, bundle->size / 2));
  for (const Shared<Data>& entry : {sound, raw}) {
    WriteFile(CacheRoot() / entry->FullPath(), "XXXX" + whole[entry->FullPath()].substr(4));
  }

  Restart();
  ASSERT_TRUE(life->RunUntil(&AssetManager::IsFinishInitialize));
  EXPECT_EQ(AssetManager::ReadDownloadedFile(AssetManager::PREFIX_PATH_SOUND + sound->name), std::nullopt);
  AssetManager::LoadAssetData(motion, AssetManager::OWNER::DataInitialize);
  Manager::Load({Manager::GetData(raw->name)});
  ASSERT_TRUE(life->RunUntil(&Manager::IsDone));
  EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(motion));
  EXPECT_EQ(Manager::LoadBinary(Manager::GetData(raw->name)), whole[raw->FullPath()]);
  life->StartDownload();
  ASSERT_TRUE(life->RunUntil(&Manager::IsDone));
  ExpectCompleteAndSound();
  for (const auto& [file, bytes] : whole) EXPECT_EQ(ReadFile(CacheRoot() / file), bytes) << file;
  EXPECT_EQ(life->questions.asked, 0);
}

TEST_F(CacheRecovery, ATransferCutOffByTheServerIsTriedAgain) {
  ASSERT_TRUE(life->RunUntil(&AssetManager::IsFinishInitialize));
  for (const char* kind : {"truncated", "drop", "http500", "garbage"}) Fault(std::string("assets ") + kind);
  life->StartDownload();
  ASSERT_TRUE(life->RunUntil(&Manager::IsDone));
  ExpectCompleteAndSound();
  EXPECT_EQ(life->questions.asked, 0);
}

// However far a download has come when the game dies, the next start completes it and keeps what was whole.
TEST_F(CacheRecovery, ADownloadKilledAtAnyMomentLeavesACacheThatTheNextStartCompletes) {
  for (const int framesBeforeDeath : {0, 1, 2, 3, 5, 8, 13, 34, 89, 233}) {
    SCOPED_TRACE(fmt::format("died after {} frames", framesBeforeDeath));
    fs::remove_all(CacheRoot());
    Restart();
    // What start-up needs is there and vouched for by the hash list; the rest is on its way.
    ASSERT_TRUE(life->RunUntil(&AssetManager::IsFinishInitialize));
    Manager::Download(AssetManager::CreateDownloadInfo(DownloadType::NEED_ONLY).totalDatas);
    ASSERT_TRUE(life->RunUntil(&Manager::IsDone));
    life->StartDownload();
    life->RunFrames(framesBeforeDeath);
    Die();
    // A write that was cut short leaves its temporary file; one of the hash list, too.
    WriteFile(CacheRoot() / "assets" / "ch_1000_a_mot.prefab.4242-7.tmp", "half a bun");
    WriteFile(CacheRoot() / "hash_file.txt.4242-8.tmp", "ch_1000_a_mot.prefab:");
    const auto left = Inodes();

    Restart();
    ASSERT_TRUE(life->StartAndDownload());
    ExpectCompleteAndSound();
    const auto now = Inodes();
    for (const auto& [file, inode] : now) {
      if (left.contains(file) && file != "ab_list.txt" && file != Manager::HASH_FILE) {
        EXPECT_EQ(inode, left.at(file)) << file << " was whole and was fetched again";
      }
    }
    EXPECT_FALSE(now.contains("assets/ch_1000_a_mot.prefab.4242-7.tmp") || now.contains("hash_file.txt.4242-8.tmp"));
    EXPECT_EQ(life->questions.asked, 0);
  }
}

}  // namespace
