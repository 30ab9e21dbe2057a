// The manager's files on this device.
#include "assets/ab/crc32.h"
#include "assets/ab/manager.h"
#include "engine/base/files.h"
#include "engine/platform/folders.h"

namespace ORVFW::Ab {
namespace {

namespace fs = std::filesystem;

fs::path CacheFile(const Data& entry) { return Manager::AssetPath() + entry.FullPath(); }

bool IsFile(const fs::path& path) {
  std::error_code absent;
  return fs::is_regular_file(path, absent);
}

std::optional<Exception> TryWrite(const fs::path& path, std::string_view bytes) {
  try {
    WriteFile(path, bytes);
    return std::nullopt;
  } catch (const Error& failure) {
    return Exception(Exception::Code::FileIO, failure.what());
  }
}

void Delete(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Manager::Events().onCachesError(Exception(Exception::Code::FileIO, error.message()));
}

void Close(Data& entry) {
  entry.refcount = 0;
  entry.asset = nullptr;
  entry.bytes.reset();
  if (entry.IsLoaded()) entry.state = IsFile(CacheFile(entry)) ? Data::State::Exists : Data::State::NotExists;
}

void ReleaseHold(Data& entry) {
  if (entry.refcount <= 0) return;
  --entry.refcount;
  if (entry.refcount == 0) Close(entry);
}

}  // namespace

std::string Manager::AssetPath() { return (platform::Folders::Current().Data() / "AssetBundle").string() + "/"; }

void Manager::CheckState(const Shared<Data>& entry) {
  if (!entry || !entry->IsUnknown()) return;
  if (entry->asset || entry->bytes) {
    entry->state = Data::State::Loaded;
    return;
  }
  const fs::path file = CacheFile(*entry);
  entry->state = IsFile(file) ? Data::State::Exists : Data::State::NotExists;
  if (!entry->IsExists() || !entry->isHashCheck) return;
  const auto listed = PackData().hashDic.find(entry->name);
  const auto hash = listed != PackData().hashDic.end() ? listed->second : CRC32::ComputeFileHash(file);
  if (hash != entry->hash) RemoveCacheFile(entry);
}

void Manager::CheckState(const Ab::DataList& entries) {
  for (const Shared<Data>& entry : entries) CheckState(entry);
}

bool Manager::Exists(const Shared<Data>& entry) {
  CheckState(entry);
  return entry && entry->IsOnHand();
}

std::optional<std::string> Manager::ReadCacheFile(const Shared<Data>& entry) {
  if (!Exists(entry)) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(CacheFile(*entry));
  if (bytes && entry->Accepts(*bytes)) return bytes;
  RemoveCacheFile(entry);
  return std::nullopt;
}

std::optional<Exception> Manager::Save(const Data& entry, std::string_view bytes) {
  return TryWrite(CacheFile(entry), bytes);
}

void Manager::SetHash(const Data& entry) { PackData().hashDic[entry.name] = entry.hash; }

void Manager::RemoveCaches() {
  Delete(AssetPath());
  Own().writtenHashList.clear();
  for (const Shared<Data>& entry : DataList()) {
    if (!entry->IsLoaded()) entry->state = Data::State::NotExists;
  }
}

void Manager::RemoveCacheFile(const Shared<Data>& entry) {
  if (!entry) return;
  if (IsFile(CacheFile(*entry))) Delete(CacheFile(*entry));
  if (!entry->IsLoaded()) entry->state = Data::State::NotExists;
}

void Manager::RemoveCacheFile(const Ab::DataList& entries) {
  for (const Shared<Data>& entry : entries) RemoveCacheFile(entry);
}

void Manager::Unload(const Shared<Data>& entry) {
  for (const Shared<Data>& dependency : GetDependencyData(entry)) ReleaseHold(*dependency);
  if (entry) ReleaseHold(*entry);
}

void Manager::Unload(const Ab::DataList& entries) {
  for (const Shared<Data>& entry : entries) Unload(entry);
}

void Manager::UnloadAll() {
  for (const Shared<Data>& entry : DataList()) Close(*entry);
}

// Also a good moment to sweep away what a write cut short by a crash left, since none of ours is running.
void Manager::ReadHashList() {
  for (const std::string& folder : {std::string(), Data().path}) RemoveUnfinishedWrites(AssetPath() + folder);
  const std::string path = AssetPath().append(HASH_FILE);
  if (!IsFile(path)) {
    // A first start: the cache root is made now, before any file is fetched into it.
    std::error_code unmade;
    fs::create_directories(AssetPath(), unmade);
  }
  Own().writtenHashList = ReadFile(path).value_or("");
  PackData().ReadHashList(Own().writtenHashList);
}

void Manager::WriteHashList() {
  std::string text = PackData().HashListText();
  // An empty table is a pack that has been cleared, not an empty cache.
  if (text.empty() || text == Own().writtenHashList) return;
  const std::string path = AssetPath().append(HASH_FILE);
  if (const auto failure = TryWrite(path, text)) return Events().onFailedWrite(path, nullptr, *failure);
  Own().writtenHashList = std::move(text);
}

}  // namespace ORVFW::Ab
