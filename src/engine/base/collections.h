// Maps that keep insertion order, stable sorting, and the look-ups that would otherwise be written out everywhere.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

// Iterators give constant pairs; change a value through `at`, `[]` or `iterator.value()`.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, T>>,
                                    std::vector<std::pair<Key, T>>>;
template <class Key>
using OrderedSet = tsl::ordered_set<Key, std::hash<Key>, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

// The size as an int, which is what ids, counts and indices from data are.
template <class Range>
constexpr int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}

template <class Range>
constexpr bool HasIndex(const Range& range, int index) {
  return index >= 0 && index < Count(range);
}

// The position of the first equal element, or -1.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class Test>
int IndexWhere(const Range& range, Test test) {
  const auto found = std::find_if(std::begin(range), std::end(range), test);
  return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
  return IndexOf(range, value) >= 0;
}

// A copy of the first element that passes, or an empty one: meant for lists of handles and numbers.
template <class Range, class Test>
auto FirstWhere(const Range& range, Test test) {
  const auto found = std::find_if(std::begin(range), std::end(range), test);
  return found == std::end(range) ? std::remove_cvref_t<decltype(*found)>() : *found;
}

// The first element that passes, in place, or null: meant for lists of plain records.
template <class Range, class Test>
auto* FindWhere(Range& range, Test test) {
  const auto found = std::find_if(std::begin(range), std::end(range), test);
  return found == std::end(range) ? nullptr : &*found;
}

template <class Range, class Test>
auto Where(const Range& range, Test test) {
  std::vector<std::remove_cvref_t<decltype(*std::begin(range))>> passed;
  std::copy_if(std::begin(range), std::end(range), std::back_inserter(passed), test);
  return passed;
}

// `convert` may be a pointer to a member.
template <class Range, class Convert>
auto Select(const Range& range, Convert convert) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Convert&, decltype(*std::begin(range))>>> converted;
  for (const auto& element : range) converted.push_back(std::invoke(convert, element));
  return converted;
}

template <class T, class Range>
void Append(std::vector<T>& list, const Range& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

// Removes the first equal element and tells whether there was one.
template <class T, class U>
bool RemoveFirst(std::vector<T>& list, const U& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? std::move(fallback) : found->second;
}

template <class Map>
auto KeysOf(const Map& map) {
  return Select(map, [](const auto& entry) { return entry.first; });
}

template <class Map>
auto ValuesOf(const Map& map) {
  return Select(map, [](const auto& entry) { return entry.second; });
}

// An absent list, read as an empty one.
template <class T>
const T& OrEmpty(const std::optional<T>& list) {
  static const T empty;
  return list ? *list : empty;
}

// A stable merge sort. It stays in bounds whatever `before` answers, and it spares the project the deprecation warning
// that the standard library's own stable sort raises under this compiler.
template <class T, class Before = std::less<>>
void StableSort(std::vector<T>& list, Before before = {}) {
  std::vector<T> merged;
  merged.reserve(list.size());
  const auto at = [&list](std::size_t index) {
    return std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())));
  };
  const auto ordered = [&before](const T& a, const T& b) { return before(a, b); };
  for (std::size_t run = 1; run < list.size(); run *= 2) {
    for (std::size_t i = 0; i < list.size(); i += 2 * run) {
      std::merge(at(i), at(i + run), at(i + run), at(i + 2 * run), std::back_inserter(merged), ordered);
    }
    list.swap(merged);
    merged.clear();
  }
}

// Stable, by a key that `key` gives for each element; it may be a pointer to a member.
template <class T, class Key>
void SortBy(std::vector<T>& list, Key key) {
  StableSort(list, [&key](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class T, class Key>
void SortByDescending(std::vector<T>& list, Key key) {
  StableSort(list, [&key](const T& a, const T& b) { return std::invoke(key, b) < std::invoke(key, a); });
}
