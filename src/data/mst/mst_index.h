// Look-ups over master rows, so that joining two tables takes one pass over each.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

// The first row of each key. `key` may be a pointer to a member.
template <class Row, class Key>
std::unordered_map<int, Row> IndexRows(const std::vector<Row>& rows, Key key) {
  std::unordered_map<int, Row> index;
  index.reserve(rows.size());
  for (const Row& row : rows) index.try_emplace(std::invoke(key, row), row);
  return index;
}

// All rows of each key, in their order.
template <class Row>
class RowGroups {
 public:
  template <class Key>
  RowGroups(const std::vector<Row>& rows, Key key) {
    for (const Row& row : rows) groups_[std::invoke(key, row)].push_back(row);
  }

  // No rows for an unknown key.
  const std::vector<Row>& operator[](int key) const {
    const auto found = groups_.find(key);
    return found == groups_.end() ? none_ : found->second;
  }

 private:
  std::unordered_map<int, std::vector<Row>> groups_;
  std::vector<Row> none_;
};
