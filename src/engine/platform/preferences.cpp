#include "engine/platform/preferences.h"

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

void SetAside(const std::filesystem::path& file, std::string_view reason) {
  std::string aside = file.string() + ".damaged";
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
  content_.texts.erase(key);
  content_.integers[key] = value;
  changed_ = true;
}

void Preferences::SetString(const std::string& key, std::string value) {
  content_.integers.erase(key);
  content_.texts[key] = std::move(value);
  changed_ = true;
}

void Preferences::DeleteKey(const std::string& key) {
  if (content_.integers.erase(key) + content_.texts.erase(key) > 0) changed_ = true;
}

void Preferences::DeleteAll() {
  content_ = {};
  changed_ = true;
}

void Preferences::Save() {
  if (!changed_ || file_.empty()) return;
  saveFailed_ = true;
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
  if (std::filesystem::exists(file)) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    try {
      content_ = FromJson<Content>(*text, UnknownKeys::kFail);
    } catch (const Error& error) {
      SetAside(file, error.what());
    }
  }
  file_ = file;
}

}  // namespace platform
