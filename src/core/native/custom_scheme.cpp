/*
 * Keeps a list of URLs as one preferences string, joined by kDelimiter, and asks a native handler
 * about the launch. Lookups go through GetURLSchemeList, whose absent list Entries turns into an
 * empty one. Changes rewrite the whole string.
 */
#include "core/native/custom_scheme.h"

#include "core/native/native_bridges.h"
#include "core/native/native_classes.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace ORVFW::Common::NativePlugin::CustomScheme {
namespace {

const std::string kPrefsKey = "OrvfwCustomScheme";

struct Handler {
  Shared<platform::NativeObject> plugin = ActivityPluginHook::GetPluginInstance(NativeClasses::kCustomSchemeHandler);
};

std::vector<std::string> Entries() { return OrEmpty(GetURLSchemeList()); }

}  // namespace

bool AnalyzeCustomScheme() { return World::System<Handler>().plugin->Call<bool>("analyzeCustomScheme"); }
bool IsReady() { return World::System<Handler>().plugin->Call<bool>("isReady"); }

std::optional<std::vector<std::string>> GetURLSchemeList() {
  const std::string stored = platform::Preferences::Current().GetString(kPrefsKey);
  if (stored.empty()) return std::nullopt;
  // a;;b gives two entries, and a stored delimiter alone gives an empty list rather than nothing.
  return Where(Split(stored, kDelimiter), std::not_fn(&std::string::empty));
}

// An empty list is stored as an empty string, which reads back as nothing.
void SetURLSchemeList(const std::vector<std::string>& urlStrings) {
  platform::Preferences::Current().SetString(kPrefsKey, Join(urlStrings, kDelimiter));
}

void EraseURLScheme(const std::string& url_scheme) {
  // The rest is written back whenever there is a list, which also drops its empty pieces.
  std::vector<std::string> entries = Entries();
  if (entries.empty()) return;
  // Removes every entry equal to the whole URL; a scheme alone does not match.
  std::erase(entries, url_scheme);
  SetURLSchemeList(entries);
}

std::optional<std::string> FindURLScheme(const std::string& customScheme) {
  for (const std::string& entry : Entries()) {
    // For app, the prefix test alone would accept an entry of the scheme apple, and the position
    // test alone one of the scheme abc.
    if (entry.starts_with(customScheme) && entry.find("://") == customScheme.size()) return entry;
  }
  return std::nullopt;
}

int GetURLSchemeNum() { return Count(Entries()); }

}  // namespace ORVFW::Common::NativePlugin::CustomScheme
