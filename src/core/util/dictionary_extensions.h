// The game's look-up with a default.
#pragma once

#include "engine/base/collections.h"

namespace DictionaryExtensions {

template <class Map>
auto TryGetValueEx(const Map& source, const typename Map::key_type& key, typename Map::mapped_type defaultValue = {}) {
  return ValueOr(source, key, std::move(defaultValue));
}

}  // namespace DictionaryExtensions
