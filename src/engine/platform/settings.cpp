/*
 * Keeps the settings as a stack of layers, one for each YAML text, each holding its sections as
 * JSON text. Get fills a record through Read, which lays every layer's version of the section over
 * it in the order the layers came, so a later layer wins field by field. The records are cached in
 * sections_; a new layer or server empties that cache.
 */
#include "engine/platform/settings.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/url.h"
#include "engine/platform/yaml.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

// A static inside the function exists from its first use on. Declare runs while globals are still
// being initialized, when a plain global vector might not have been built yet.
std::vector<void (*)(Settings&)>& DeclaredSections() {
  static std::vector<void (*)(Settings&)> checks;
  return checks;
}

}  // namespace

Settings& Settings::Current() { return World::System<Settings>(); }

Settings::Settings() { OverrideFromFile(ProgramFolder() / "settings.yaml"); }

void Settings::OverrideFromFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) Fail("cannot read the settings {}", file.string());
  Override(*text, file.string());
}

void Settings::Override(std::string_view yaml, const std::string& origin) {
  Layer layer{origin};
  try {
    const YAML::Node root = YAML::Load(std::string(yaml));
    // An empty text loads as null and passes as a layer without sections.
    if (!root.IsMap() && !root.IsNull()) Fail("a map of sections is expected");
    for (const auto& entry : root) {
      const std::string& name = entry.first.Scalar();
      if (name == "server") {
        SetServer(entry.second.Scalar());
      } else if (!layers_.empty() && !layers_.front().jsonOfSection.contains(name)) {
        // The first layer fixes the names: if it holds only "net", a later layer with "nte" fails
        // here instead of being ignored.
        Fail("there is no section {}", name);
      } else if (!layer.jsonOfSection.emplace(name, entry.second.IsNull() ? "{}" : YamlNodeToJson(entry.second))
                      .second) {
        Fail("the section {} is repeated", name);
      }
    }
  } catch (const std::runtime_error& error) {
    Fail("{}: {}", origin, error.what());
  }
  // Reached only once the whole text has been converted, so a text that fails adds no layer.
  layers_.push_back(std::move(layer));
  // Only the cache goes. everRead_ still owns the old records, which keeps references from earlier
  // calls of Get alive.
  sections_.clear();
}

void Settings::SetServer(std::string_view url) {
  if (!IsWebUrl(url)) Fail("the server must be an http or https address, not \"{}\"", url);
  while (url.ends_with('/')) url.remove_suffix(1);
  server_ = url;
  // ${server} is filled in when a section is read, so the cached records still hold the former
  // address.
  sections_.clear();
}

void Settings::CheckAll() {
  for (const Check check : DeclaredSections()) check(*this);
}

// Runs from the initializer of kIsDeclared<T>, which Get<T> mentions so that it is instantiated.
// CheckAll thus knows a section before anything has asked for it.
bool Settings::Declare(Check check) {
  DeclaredSections().push_back(check);
  return true;
}

void Settings::Read(std::string_view section, Value into) const {
  const std::string quoted = QuoteJson(server_);
  // Drops the surrounding quotes but keeps the escapes, since the address lands inside JSON
  // strings that have quotes of their own.
  const std::string server = quoted.substr(1, quoted.size() - 2);
  for (const Layer& layer : layers_) {
    const auto found = layer.jsonOfSection.find(section);
    if (found == layer.jsonOfSection.end()) continue;
    try {
      ReadJson(Replace(found->second, "${server}", server), into, UnknownKeys::kFail);
    } catch (const Error& error) {
      Fail("{}: {}", layer.origin, Replace(error.what(), "JSON", section));
    }
  }
}

}  // namespace platform
