// One object for each thread, random letters, the display of a byte, and a look-up that adds.
#pragma once

#include <cstdint>
#include <string>

namespace HX::Foundation::Utilities {

template <class T>
struct ThreadSingletonBase {
  static T& Instance() {
    thread_local T instance;
    return instance;
  }
};

namespace StringHelper {
// Letters from A to Z.
std::string GenerateRadomString(int count);
// The byte's character in Windows-1252, or a full stop where it has no visible one.
char32_t GetAsciiSymbol(std::uint8_t val);
}  // namespace StringHelper

namespace DictionaryExtensions {
template <class Map, class Factory>
auto& GetOrAdd(Map& dictionary, const typename Map::key_type& key, Factory factory) {
  if (!dictionary.contains(key)) dictionary.emplace(key, factory(key));
  return dictionary.at(key);
}
}  // namespace DictionaryExtensions

}  // namespace HX::Foundation::Utilities
