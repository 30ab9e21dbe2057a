// MstCache: the master tables kept on the device, as one gzip file each and their versions in the preferences.
//
// Table names come from the server and from stored text. Only the names of known kinds ever reach a path or a key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/mst/mst_table.h"

namespace ORVFW::Mst::MstCache {

inline const std::string MST_PREFS_PREFIX = "corvel_mst_version_";
inline const std::string MST_PREFS_TYPE_LIST = "corvel_mst_type_list";

std::filesystem::path CacheBasePath();
// Throws for a name that is no kind.
std::filesystem::path PathOf(const std::string& type);

// No table has been received, or the system has emptied the cache folder.
bool IsEmpty();
// The file is there and was stored under that version; its bytes are checked when it is read.
bool Holds(const std::string& type, const std::string& version);
void SetVersion(const std::string& type, const std::string& version);

// Adds to the list of every table ever received, which RemoveAll walks.
void NoteTypes(const std::vector<std::string>& types);
void RemoveMstDataUnit(const std::string& type);
void RemoveAll();

// The two jobs of the worker threads. They throw an Error for whatever keeps the table from being used.
MstTable Read(const std::filesystem::path& path, MstType type, const std::string& version);
MstTable Save(const std::filesystem::path& path, MstType type, std::string_view base64);

}  // namespace ORVFW::Mst::MstCache
