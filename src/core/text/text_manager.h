// Text::Manager: the texts of the interface by key, handed out with their placeholders and tags resolved.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/log/verbose.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/templates/record_asset.h"

namespace ORVFW::Text {

struct Verbose : Common::Verbose<Verbose> {};

// The standard tags are [arg 0], [key name] and [sys name]. Without an instance, all but the first three operations
// throw.
class Manager : public Tracked {
 public:
  // Gives the whole new text. `index` and `length` count bytes.
  using OnCustomKeywordDelegate = Callback<std::string(const std::string& body, int index, int length,
                                                       const std::string& tag, const std::string& key)>;

  static Ref<Manager> Instance();
  // Does nothing when there is an instance. The names of custom tags are joined by "|".
  static void Initialize(std::string customTag = "");
  static void Terminate();

  static bool IsSetup() { return !Instance()->texts_.empty(); }
  static std::string CustomTag() { return Instance()->customTag_; }
  static void SetOnCustomKeyword(OnCustomKeywordDelegate callback) {
    Instance()->onCustomKeyword = std::move(callback);
  }

  // Both throw for a stray brace, or a placeholder without its argument.
  static std::string GetText(const std::string& key, const std::vector<std::string>& args = {});
  static std::string Process(const std::string& text) { return Instance()->Resolve(text, {}); }
  static bool Exists(const std::string& key) { return Instance()->texts_.contains(key); }

  // From a JSON object of scalars.
  static void AddJson(const std::string& jsonText);
  static void SetJson(const std::string& jsonData);
  static void Clear() { Instance()->texts_.clear(); }

  static void SetSystemData(const std::string& key, std::string text) {
    Instance()->systemTexts_[key] = std::move(text);
  }
  static void RemoveSystemData(const std::string& key) { Instance()->systemTexts_.erase(key); }
  static std::optional<std::string> GetSystemData(const std::string& key);
  static void ClearSystem() { Instance()->systemTexts_.clear(); }

  OnCustomKeywordDelegate onCustomKeyword;

 private:
  std::string Resolve(const std::string& text, const std::vector<std::string>& args) const;
  std::string ResolveStandardTags(const std::string& text, const std::vector<std::string>& args) const;

  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> systemTexts_;
  std::string customTag_;
};

// Starts the manager afresh from what is authored on it, then destroys its node.
class Initializer final : public Component {
 public:
  void OnStart() override;

  Shared<BytesAsset> initialText;
  std::vector<std::string> customTag;
  FIELDS(initialText, customTag);
};

}  // namespace ORVFW::Text
