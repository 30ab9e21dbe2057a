// Manager: owns the catalogue and the local cache, hands out loaders, and counts the holds on every entry.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/ab/catalogue.h"
#include "assets/ab/initializer.h"
#include "assets/ab/loader.h"
#include "core/singleton.h"

namespace ORVFW::Ab {

class AssetBundleRequest;

NAMED_ENUM(LoadSceneMode, Single, Additive);

// Only loaders need the instance. Operations that take an entry do nothing, or give nothing, for an empty one, so that
// GetData(name) may be handed straight in.
class Manager : public Common::Singleton<Manager> {
 public:
  using Pack = Ab::Pack;

  static constexpr float TIMEOUT = 4;
  static constexpr int RETRY_NUM = 5;
  static constexpr std::string_view HASH_FILE = "hash_file.txt";

  struct Listeners {
    // A loader has finished and no other has work left.
    Event<> onLoadFinished;
    FailureEvent onLoadError;
    FailureEvent onFailedWrite;
    Event<const Exception&> onCachesError;
    // While it is set, a loader that fails waits instead of stopping, and this is handed the way to try again.
    Callback<void(Callback<> tryAgain)> askRetry;
    // The same for a file that the disk refused: the player is to make room first.
    Callback<void(Callback<> tryAgain)> askToMakeRoom;
  };
  static Listeners& Events();

  // The server.

  static void Initialize(std::string url, std::string version, Define::Language lang);
  static void LoadInitializeData(bool redownload, Callback<> completed, Initializer::ErrorCallback error);
  // Whether a catalogue fetch has ever been started.
  static bool Initialized();
  static const std::string& HostUrl();
  static const std::string& DataVersion();
  static Define::Language Language();
  static std::string PlatformString() { return EnumName(Define::Platform::Android); }
  static std::string LanguageString() { return EnumName(Language()); }
  static std::string DownloadUrl();

  // The catalogue.

  static Pack& PackData();
  static void Clear() { PackData().Clear(); }
  static const Ab::DataList& DataList() { return PackData().dataList; }
  static int DataMax() { return static_cast<int>(DataList().size()); }
  static Ab::DataList StorageSaveDataList();
  static Shared<Data> GetData(const std::string& name);
  static Ab::DataList GetData(const std::vector<std::string>& names);
  static Ab::DataList GetDataCategory(const std::vector<std::string>& categories);
  static Ab::DataList GetDataTag(const std::vector<std::string>& tags);
  static Ab::DataList GetDataCategoryTag(const std::string& category, const std::string& tag);
  // Without the indices that lie outside the catalogue.
  static Ab::DataList GetDependencyData(const Shared<Data>& entry);

  // The cache.

  // Ends with a slash.
  static std::string AssetPath();
  // Decides the state of an entry that is still Unknown.
  static void CheckState(const Shared<Data>& entry);
  static void CheckState(const Ab::DataList& entries);
  static bool Exists(const Shared<Data>& entry);
  // The cached file, for an entry that is downloaded but never loaded. A damaged one is deleted and gives nothing.
  static std::optional<std::string> ReadCacheFile(const Shared<Data>& entry);
  static std::optional<Exception> Save(const Data& entry, std::string_view bytes);
  static void SetHash(const Data& entry);
  static void RemoveCaches();
  static void RemoveCacheFile(const Shared<Data>& entry);
  static void RemoveCacheFile(const Ab::DataList& entries);

  // Loaders. The requests of one frame share a loader.

  static Loader& GetLoader();
  static Loader& Download(const Ab::DataList& entries, const Completed& callback = nullptr);
  static Loader& Load(const Ab::DataList& entries, const Completed& callback = nullptr);
  static void Abort();
  static void Retry();
  static void Exit();
  static bool IsDone();
  static int LoadDataNum();
  // The mean of the loaders that have work; 0 when none has.
  static float LoadProgress();

  // What is open. An asset is named as in the catalogue ("soup.asset") or without that ending; by default as its entry.

  static Shared<Asset> LoadAsset(const Shared<Data>& entry, const std::string& assetName = "",
                                 const std::type_info& type = typeid(Asset));
  static std::vector<Shared<Asset>> LoadAllAssets(const Shared<Data>& entry,
                                                  const std::type_info& type = typeid(Asset));
  static std::vector<std::string> GetAllAssetNames(const Shared<Data>& entry);
  static Shared<AssetBundleRequest> LoadAssetAsync(const Shared<Data>& entry, const std::string& assetName = "");
  static Shared<AssetBundleRequest> LoadAllAssetsAsync(const Shared<Data>& entry);
  static std::optional<std::string> LoadBinary(const Shared<Data>& entry) {
    return entry ? entry->bytes : std::nullopt;
  }
  // A scene in a bundle is a template, whose instance becomes a root. Single replaces the scenes loaded before.
  static Ref<Node> LoadScene(const Shared<Data>& entry, LoadSceneMode mode, const std::string& sceneName = "");

  // Releases one hold of the entry and of each dependency. Assets that are still held elsewhere stay usable.
  static void Unload(const Shared<Data>& entry);
  static void Unload(const Ab::DataList& entries);
  static void UnloadAll();

  void OnQuit() override { OnSingletonDestroy(); }

  float downloadTimeout = TIMEOUT;
  int downloadRetryNum = RETRY_NUM;
  FIELDS(downloadTimeout, downloadRetryNum);

 private:
  struct State;
  static State& Own();
  static void ReadHashList();
  static void WriteHashList();
  static void OnLoaderFinished();
  void OnSingletonDestroy() override;
};

struct Manager::State {
  Pack packData;
  std::string hostUrl;
  std::string dataVersion;
  Define::Language language = Define::Language::ja;
  std::vector<Ref<Loader>> loaderList;
  Listeners listeners;
  bool initialized = false;
  Shared<Initializer> initializer;
  // What the hash list file holds, as far as is known.
  std::string writtenHashList;
  std::vector<Ref<Node>> scenes;
};

}  // namespace ORVFW::Ab
