// SortPasses: a chain of stable sorts by ascending keys, run as one sort, then reversed when the order asks for it.
//
// The passes are given in the order in which they would run, so each later pass decides first and the earlier ones
// break its ties. Keys are worked out once for each entry and laid out in one row per entry, which keeps a long list
// quick to sort.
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
  const std::size_t width = passes.size();
  // One row of keys for each entry, the deciding pass first; a descending key is stored complemented, which turns
  // its order round without the overflow of a negation. The comparison passes keep their place in the row unused.
  std::vector<const SortPass<T>*> compared(width, nullptr);
  std::vector<std::int64_t> rows(count * width);
  for (std::size_t rank = 0; rank < width; ++rank) {
    const SortPass<T>& by = passes[width - 1 - rank];
    if (!by.key) {
      if (by.compare) compared[rank] = &by;
      continue;
    }
    for (std::size_t entry = 0; entry < count; ++entry) {
      const std::int64_t key = by.key(list[entry]);
      rows[entry * width + rank] = by.descending ? ~key : key;
    }
  }
  const std::int64_t* const keys = rows.data();
  const SortPass<T>* const* const compares = compared.data();
  // The entry's place breaks the last ties, which makes the sort stable.
  const auto before = [&list, keys, compares, width](std::size_t a, std::size_t b) {
    const std::int64_t* rowA = keys + a * width;
    const std::int64_t* rowB = keys + b * width;
    for (std::size_t rank = 0; rank < width; ++rank) {
      if (const SortPass<T>* by = compares[rank]) {
        int result = by->compare(list[a], list[b]);
        if (by->descending) result = -result;
        if (result != 0) return result < 0;
      } else if (rowA[rank] != rowB[rank]) {
        return rowA[rank] < rowB[rank];
      }
    }
    return a < b;
  };
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.data(), order.data() + count, before);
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
