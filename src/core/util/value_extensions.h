// The framework's small operations on maps, lists and texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace ORVFW::Common {

namespace DictionaryExtensions {

// Small templates and inline helpers that let callers look up, insert, parse and match without
// handling the failing case themselves. A missing key or unparsable text gives the caller's
// default, and an insertion that is refused leaves the container as it was. The list helpers build
// on each other, while the text helpers test one text against a list of patterns.
template <class Map>
auto GetSafely(const Map& self, const typename Map::key_type& key, typename Map::mapped_type defaultValue = {}) {
  return ValueOr(self, key, std::move(defaultValue));
}

// False, keeping the stored value, when the key is present.
template <class Map>
bool AddSafely(Map& self, typename Map::key_type key, typename Map::mapped_type value) {
  return self.emplace(std::move(key), std::move(value)).second;
}

}  // namespace DictionaryExtensions

namespace ListExtensions {

// Adds neither an empty handle nor what the list holds already.
template <class T>
bool AddSafely(std::vector<T>& self, std::type_identity_t<T> value) {
  // Only handles and pointers are tested for emptiness; a 0 or an empty string is an ordinary
  // value and may be added.
  if constexpr (requires { value.Get(); } || std::is_pointer_v<T>) {
    if (!value) return false;
  }
  // This searches the list on each call, so adding a long range costs a search per value.
  if (Contains(self, value)) return false;
  self.push_back(std::move(value));
  return true;
}

// Going through AddSafely also drops repeats within the collection itself: {1, 2} with {2, 3, 3}
// added becomes {1, 2, 3}.
template <class T>
void AddRangeSafely(std::vector<T>& self, const std::vector<T>& collection) {
  for (const T& value : collection) AddSafely(self, value);
}

}  // namespace ListExtensions

namespace StringExtensions {

using Patterns = std::vector<std::string>;

inline int ToInt(std::string_view self, int defaultValue = 0) { return ParseInt(self).value_or(defaultValue); }
inline float ToFloat(std::string_view self, float defaultValue = 0) { return ParseFloat(self).value_or(defaultValue); }

inline bool IsMatchAny(std::string_view self, const Patterns& patterns) { return Contains(patterns, self); }
// The text is bound as the first argument of HasText, so each pattern is what is looked for in it.
// An empty pattern list gives false.
inline bool ContainsAny(std::string_view self, const Patterns& patterns) {
  return std::ranges::any_of(patterns, std::bind_front(HasText, self));
}
// An empty pattern list gives true here, unlike in ContainsAny.
inline bool ContainsAll(std::string_view self, const Patterns& patterns) {
  return std::ranges::all_of(patterns, std::bind_front(HasText, self));
}
inline bool StartsWithAny(std::string_view self, const Patterns& patterns) {
  return std::ranges::any_of(patterns, [self](std::string_view pattern) { return self.starts_with(pattern); });
}
inline bool EndsWithAny(std::string_view self, const Patterns& patterns) {
  return std::ranges::any_of(patterns, [self](std::string_view pattern) { return self.ends_with(pattern); });
}

}  // namespace StringExtensions
}  // namespace ORVFW::Common
