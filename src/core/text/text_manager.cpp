/*
 * Keeps interface texts and system texts in one manager that lives in a slot of the World, and
 * resolves a text in a fixed order: brace placeholders, then the standard tags, then custom tags
 * through a callback. The Initializer component replaces the manager at its start and fills it
 * from authored JSON.
 */
#include "core/text/text_manager.h"

#include "core/json/data.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace ORVFW::Text {
namespace {

// Contains no blank, so FindTag does not take it for a tag when it is resolved in place of a text.
const std::string kMissing = "[未設定]";
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kValueCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_=";
constexpr std::size_t kNowhere = std::string::npos;

struct Slot {
  std::optional<Manager> instance;
};

struct Tag {
  std::size_t index;
  std::size_t length;
  std::string name;
  std::string value;
};

// The first "[name value]" from a place on, for any of the names, which are joined by "|".
std::optional<Tag> FindTag(const std::string& text, std::size_t from, std::string_view names) {
  // In "Hi [arg 0]!" the bracket is at 3, the name ends at 7, the value is at 8 and the closing
  // bracket at 9, so index is 3 and length 7. A search that starts from npos gives npos again, so
  // the one check of `close` covers each earlier miss.
  for (std::size_t open = text.find('[', from); open != kNowhere; open = text.find('[', open + 1)) {
    const std::size_t nameEnd = text.find_first_of(kBlanks, open);
    const std::size_t value = text.find_first_not_of(kBlanks, nameEnd);
    const std::size_t valueEnd = text.find_first_not_of(kValueCharacters, value);
    const std::size_t close = text.find_first_not_of(kBlanks, valueEnd);
    if (close == kNowhere || text[close] != ']' || value == valueEnd) continue;
    Tag tag{open, close + 1 - open, text.substr(open + 1, nameEnd - open - 1), text.substr(value, valueEnd - value)};
    if (!tag.name.empty() && Contains(SplitViews(names, "|"), tag.name)) return tag;
  }
  return std::nullopt;
}

// With the argument "5", "{0}/{{x}}" becomes "5/{x}". Finished output is never scanned again, so
// braces inside an argument stay as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& args) {
  std::string filled;
  for (std::size_t brace = 0; (brace = text.find_first_of("{}")) != kNowhere;) {
    filled += text.substr(0, brace);
    text.remove_prefix(brace);
    if (text.starts_with("{{") || text.starts_with("}}")) {
      filled += text.front();
      text.remove_prefix(2);
      continue;
    }
    const std::size_t close = text.find('}');
    // A stray closing brace has `close` at 0 and an unclosed one has none; both become -1, which
    // no argument list contains, and so fail.
    const int index = close == 0 || close == kNowhere ? -1 : ParseInt(text.substr(1, close - 1)).value_or(-1);
    if (!HasIndex(args, index)) Fail("no argument fits the placeholder at \"{}\"", text);
    filled += args[index];
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace

// The text kit has an Initializer too.
using TextInitializer = Initializer;
REGISTER_COMPONENT(TextInitializer);

Ref<Manager> Manager::Instance() {
  std::optional<Manager>& instance = World::System<Slot>().instance;
  return instance ? &*instance : nullptr;
}

void Manager::Initialize(std::string customTag) {
  if (!Instance()) World::System<Slot>().instance.emplace().customTag_ = std::move(customTag);
}

void Manager::Terminate() { World::System<Slot>().instance.reset(); }

std::string Manager::GetText(const std::string& key, const std::vector<std::string>& args) {
  return Instance()->Resolve(ValueOr(Instance()->texts_, key, kMissing), args);
}

void Manager::AddJson(const std::string& jsonText) {
  const auto root = Common::Json::Data::CreateFromJsonText(jsonText);
  for (const auto& [key, member] : root->Dict()) Instance()->texts_.insert_or_assign(key, member->GetString());
}

void Manager::SetJson(const std::string& jsonData) {
  Clear();
  AddJson(jsonData);
}

std::optional<std::string> Manager::GetSystemData(const std::string& key) {
  const auto& texts = Instance()->systemTexts_;
  return texts.contains(key) ? std::optional(texts.at(key)) : std::nullopt;
}

// Placeholders come first, so they can build a tag: "[key item_{0}]" with the argument "3" looks
// up item_3. Errors from placeholders reach the caller, while one thrown by the callback is logged
// and the text resolved so far is returned.
std::string Manager::Resolve(const std::string& text, const std::vector<std::string>& args) const {
  std::string body = ResolveStandardTags(FillPlaceholders(text, args), args);
  try {
    for (auto tag = FindTag(body, 0, customTag_); tag && onCustomKeyword;
         tag = FindTag(body, tag->index + 1, customTag_)) {
      // The callback may change the length of the text, so the next search runs on its result. It
      // starts one past the old bracket, so a tag left in place cannot loop forever.
      body = onCustomKeyword(body, static_cast<int>(tag->index), static_cast<int>(tag->length), tag->name, tag->value);
    }
  } catch (const std::exception& failure) {
    Verbose::LogException(failure);
  }
  return body;
}

// Inserted texts are not searched for standard tags, so keys that name each other cannot recurse.
// An [arg] without its argument stays as written, while an unknown key gives kMissing.
std::string Manager::ResolveStandardTags(const std::string& text, const std::vector<std::string>& args) const {
  std::string resolved;
  std::size_t done = 0;
  while (const auto tag = FindTag(text, done, "arg|key|sys")) {
    resolved += text.substr(done, tag->index - done);
    if (tag->name == "arg") {
      const int index = ParseInt(tag->value).value_or(-1);
      resolved += HasIndex(args, index) ? args[index] : text.substr(tag->index, tag->length);
    } else {
      resolved += ValueOr(tag->name == "key" ? texts_ : systemTexts_, tag->value, kMissing);
    }
    done = tag->index + tag->length;
  }
  return resolved + text.substr(done);
}

void Initializer::OnStart() {
  // Initialize keeps an existing manager, so the old one must go first, along with its system
  // texts and callback.
  Manager::Terminate();
  Manager::Initialize(Join(customTag, "|"));
  if (initialText) Manager::SetJson(initialText->bytes);
  GetNode().Destroy();
}

}  // namespace ORVFW::Text
