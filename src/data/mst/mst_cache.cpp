/*
 * Keeps master tables on disk as compressed files and remembers in the preferences which version
 * of a table was stored. Save turns Base64 text into bytes, proves that they inflate and parse,
 * and then writes them; Read compares the stored bytes with their digest before it unpacks them.
 * Neither touches the preferences, so SetVersion has to be called separately before Holds can
 * report a table. NoteTypes maintains the list of names that RemoveAll walks to delete files and
 * version keys.
 */
#include "data/mst/mst_cache.h"

#include "data/mst/mst_class.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"

namespace ORVFW::Mst::MstCache {
namespace {

constexpr std::string_view kExtension = ".d";

platform::Preferences& Prefs() { return platform::Preferences::Current(); }

std::vector<std::string> NotedTypes() {
  // The list is one text with commas between the names, so "A,B" gives two names. An empty text
  // gives no names at all, without asking Split.
  const std::string list = Prefs().GetString(MST_PREFS_TYPE_LIST);
  return list.empty() ? std::vector<std::string>() : Split(list, ",");
}

MstTable Unpack(MstType type, std::string_view unit) {
  const auto json = Gunzip(unit);
  if (!json) Fail("the table does not inflate");
  return MstClass::cnv(type, *json);
}

}  // namespace

std::filesystem::path CacheBasePath() { return platform::Folders::Current().Cache(); }

std::filesystem::path PathOf(const std::string& type) {
  // The check comes before the name is joined to the folder, so text that is no kind cannot form a
  // path. It ignores letter case while the file name keeps it, so a table needs one spelling
  // throughout.
  if (!MstClass::ParseType(type)) Fail("there is no master table {}", type);
  return CacheBasePath() / (type + std::string(kExtension));
}

bool IsEmpty() {
  if (!Prefs().HasKey(MST_PREFS_TYPE_LIST)) return true;
  std::error_code missing;
  // If the folder cannot be opened, the error code form of the iterator starts at its end, none_of
  // is true and the cache counts as empty.
  return std::ranges::none_of(std::filesystem::directory_iterator(CacheBasePath(), missing),
                              [](const auto& entry) { return entry.path().extension() == kExtension; });
}

bool Holds(const std::string& type, const std::string& version) {
  std::error_code missing;
  // An empty version is refused first, so it can never match an empty preference. The file system
  // is asked last, when the version already agrees.
  return !version.empty() && Prefs().GetString(MST_PREFS_PREFIX + type) == version &&
         std::filesystem::exists(PathOf(type), missing);
}

void SetVersion(const std::string& type, const std::string& version) {
  Prefs().SetString(MST_PREFS_PREFIX + type, version);
}

void NoteTypes(const std::vector<std::string>& types) {
  std::vector<std::string> noted = NotedTypes();
  for (const std::string& type : types) {
    // With "A,B" noted and B, C and an unknown X passed in, the list becomes "A,B,C". The search
    // covers names added in this same loop, so a name repeated in the argument goes in once.
    if (MstClass::ParseType(type) && !Contains(noted, type)) noted.push_back(type);
  }
  Prefs().SetString(MST_PREFS_TYPE_LIST, Join(noted, ","));
}

void RemoveMstDataUnit(const std::string& type) {
  if (!MstClass::ParseType(type)) return;
  // The version key goes before the file. If the removal fails, its error is dropped, but Holds no
  // longer accepts the file that stayed behind.
  Prefs().DeleteKey(MST_PREFS_PREFIX + type);
  std::error_code ignored;
  std::filesystem::remove(PathOf(type), ignored);
}

void RemoveAll() {
  // The list must be walked before its key is deleted, because it is the one source of the names
  // to remove.
  for (const std::string& type : NotedTypes()) RemoveMstDataUnit(type);
  Prefs().DeleteKey(MST_PREFS_TYPE_LIST);
}

MstTable Read(const std::filesystem::path& path, MstType type, const std::string& version) {
  const auto unit = ReadFile(path);
  if (!unit) Fail("the cached file cannot be read");
  // The version is the MD5 digest, in hex, of the compressed bytes. It is therefore compared
  // before inflating, and a damaged file stops here.
  if (Md5Hex(*unit) != version) Fail("the cached file does not have the digest of its version");
  return Unpack(type, *unit);
}

MstTable Save(const std::filesystem::path& path, MstType type, std::string_view base64) {
  const auto unit = FromBase64(base64);
  if (!unit) Fail("the table is not Base64");
  // Unpacking comes before writing, so bytes that do not inflate or parse throw here and leave the
  // file at this path as it was.
  MstTable table = Unpack(type, *unit);
  WriteFile(path, *unit);
  return table;
}

}  // namespace ORVFW::Mst::MstCache
