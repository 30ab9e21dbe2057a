/*
 * Keeps integers and texts under string keys in memory and carries them to and from a JSON file.
 * Setters and deletions change content_ and raise changed_, which Save lowers once the file is
 * written; keys with a kept prefix raise copyChanged_ as well, so that their copy is written
 * first. Open starts from nothing and falls back on the copy when the main file cannot be read or
 * parsed. It also forgets the kept prefixes, so KeepACopy has to follow it.
 */
#include "engine/platform/preferences.h"

#include <cerrno>
#include <system_error>

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

constexpr std::string_view kCopyEnd = ".kept";

void SetAside(const std::filesystem::path& file, std::string_view reason) {
  std::string aside = file.string() + ".damaged";
  // An earlier damaged file keeps its name: with prefs.damaged and prefs.damaged2 present, the
  // next one becomes prefs.damaged3.
  for (int copy = 2; std::filesystem::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
  std::filesystem::rename(file, aside);
  LogLine(fmt::format("The preferences are damaged ({}) and were kept as {}", reason, aside));
}

}  // namespace

Preferences& Preferences::Current() { return World::System<Preferences>(); }

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = content_.integers.find(key);
  return found == content_.integers.end() ? fallback : found->second;
}

std::string Preferences::GetString(const std::string& key, std::string_view fallback) const {
  const auto found = content_.texts.find(key);
  return found == content_.texts.end() ? std::string(fallback) : found->second;
}

bool Preferences::HasKey(const std::string& key) const {
  return content_.integers.contains(key) || content_.texts.contains(key);
}

void Preferences::SetInt(const std::string& key, int value) {
  // Takes the key out of the other map, so that it is in one map at most and the old text cannot
  // be read back.
  content_.texts.erase(key);
  content_.integers[key] = value;
  Changed(key);
}

void Preferences::SetString(const std::string& key, std::string value) {
  content_.integers.erase(key);
  content_.texts[key] = std::move(value);
  Changed(key);
}

void Preferences::DeleteKey(const std::string& key) {
  // Adding the counts runs both erasures, where || could skip the second; a key that was absent
  // leaves nothing to save.
  if (content_.integers.erase(key) + content_.texts.erase(key) > 0) Changed(key);
}

// Deliberately, so the copy of the kept keys goes too.
void Preferences::DeleteAll() {
  content_ = {};
  changed_ = copyChanged_ = true;
}

void Preferences::Save() {
  if (!changed_ || file_.empty()) return;
  // Raised before writing, so it stays raised when WriteFile throws; changed_ then stays raised
  // too, and the next Save tries again.
  saveFailed_ = true;
  // The copy first: once the file holds a kept key, so does the copy.
  if (copyChanged_) WriteFile(CopyFile(), ToJson(KeptContent()), {.ownerOnly = true, .durable = true});
  // Lowered as soon as the copy is written: if the main file then fails, the retry writes only
  // that file.
  copyChanged_ = false;
  WriteFile(file_, ToJson(content_), {.ownerOnly = true, .durable = true});
  saveFailed_ = changed_ = false;
}

bool Preferences::TrySave() {
  try {
    Save();
    return true;
  } catch (const std::exception& failure) {
    LogLine(fmt::format("The preferences are not saved: {}", failure.what()));
    return false;
  }
}

void Preferences::Open(const std::filesystem::path& file) {
  *this = {};
  file_ = file;
  if (!std::filesystem::exists(file)) return;
  // A file that cannot be read at all is set aside too, rather than kept from the game, which would write over it.
  if (const std::optional<std::string> text = ReadFile(file); !text) {
    // The errno is read before the body of SetAside runs, whose own file calls could change it.
    SetAside(file, std::generic_category().message(errno));
  } else {
    try {
      content_ = FromJson<Content>(*text, UnknownKeys::kFail);
      return;
    } catch (const Error& error) {
      SetAside(file, error.what());
    }
  }
  // The worst is assumed until the copy has been parsed, so a missing or damaged copy leaves kAll.
  untoldLoss_ = Loss::kAll;
  try {
    if (const std::optional<std::string> copy = ReadFile(CopyFile())) {
      content_ = FromJson<Content>(*copy, UnknownKeys::kFail);
      untoldLoss_ = Loss::kAllButTheKeptKeys;
      LogLine(fmt::format("The kept keys were read back from {}", CopyFile().string()));
    }
  } catch (const Error& error) {
    LogLine(fmt::format("The copy of the kept keys is damaged too: {}", error.what()));
  }
  // The file is written anew, and so is the copy once its keys are known again.
  changed_ = true;
}

void Preferences::KeepACopy(const std::string& prefix) {
  if (!keptPrefixes_.insert(prefix).second) return;
  // The keys may have come from a file of the time before they were kept.
  const auto begins = [&prefix](const auto& entry) { return entry.first.starts_with(prefix); };
  // Without a match nothing is marked, so registering a prefix on an empty store does not replace
  // an existing copy with an empty one.
  if (std::ranges::any_of(content_.integers, begins) || std::ranges::any_of(content_.texts, begins)) {
    changed_ = copyChanged_ = true;
  }
}

bool Preferences::IsKept(const std::string& key) const {
  return std::ranges::any_of(keptPrefixes_, [&key](const std::string& prefix) { return key.starts_with(prefix); });
}

void Preferences::Changed(const std::string& key) {
  changed_ = true;
  if (IsKept(key)) copyChanged_ = true;
}

std::filesystem::path Preferences::CopyFile() const { return file_.string() + std::string(kCopyEnd); }

Preferences::Content Preferences::KeptContent() const {
  Content kept;
  for (const auto& [key, value] : content_.integers) {
    if (IsKept(key)) kept.integers.emplace(key, value);
  }
  for (const auto& [key, value] : content_.texts) {
    if (IsKept(key)) kept.texts.emplace(key, value);
  }
  return kept;
}

}  // namespace platform
