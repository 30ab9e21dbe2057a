// SortPasses: a chain of stable sorts by ascending keys, run as one sort, then reversed when the order asks for it.
//
// The passes are given in the order in which they would run, so each later pass decides first and the earlier ones
// break its ties. Keys are worked out once for each entry, which keeps a long list quick to sort.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "engine/base/collections.h"

template <class T>
struct SortPass {
  // Ascending by this key, or by `compare` when there is none.
  std::function<std::int64_t(const T&)> key;
  // Below, at or above zero.
  std::function<int(const T&, const T&)> compare;
  bool descending = false;
};

template <class T>
void SortInPasses(std::vector<T>& list, const std::vector<SortPass<T>>& passes, bool reverse) {
  const std::size_t count = list.size();
  std::vector<std::vector<std::int64_t>> keys(passes.size());
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    if (!passes[pass].key) continue;
    keys[pass].reserve(count);
    for (const T& entry : list) keys[pass].push_back(passes[pass].key(entry));
  }
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  StableSort(order, [&](std::size_t a, std::size_t b) {
    for (std::size_t pass = passes.size(); pass-- > 0;) {
      const SortPass<T>& by = passes[pass];
      int result = 0;
      if (by.key) {
        result = keys[pass][a] < keys[pass][b] ? -1 : keys[pass][a] > keys[pass][b] ? 1 : 0;
      } else if (by.compare) {
        result = by.compare(list[a], list[b]);
      }
      if (by.descending) result = -result;
      if (result != 0) return result < 0;
    }
    return false;
  });
  std::vector<T> sorted;
  sorted.reserve(count);
  for (const std::size_t index : order) sorted.push_back(std::move(list[index]));
  if (reverse) std::reverse(sorted.begin(), sorted.end());
  list = std::move(sorted);
}

// Takes the entries that `moved` holds out of the list, in list order, and puts them at the end or at the front.
// Shared entries are looked up by address, so that moving thousands stays linear.
template <class T>
void MoveToEnd(std::vector<T>& list, const std::vector<T>& moved, bool toFront = false) {
  if (moved.empty()) return;
  std::vector<T> taken;
  std::vector<T> rest;
  if constexpr (requires(const T& entry) { entry.Get(); }) {
    std::unordered_set<const void*> movedAt;
    for (const T& entry : moved) movedAt.insert(entry.Get());
    for (T& entry : list) (movedAt.contains(entry.Get()) ? taken : rest).push_back(std::move(entry));
  } else {
    for (T& entry : list) (Contains(moved, entry) ? taken : rest).push_back(std::move(entry));
  }
  std::vector<T>& front = toFront ? taken : rest;
  std::vector<T>& back = toFront ? rest : taken;
  list = std::move(front);
  Append(list, back);
}
