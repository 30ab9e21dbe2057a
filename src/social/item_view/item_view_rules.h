// ItemViewRules: the owned-item screen's tabs and rows as plain values: which tab a row lies in, how many rows a tab
// has, and the note of an item that disappears at a set time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/item/data_manager_item.h"
#include "engine/base/date_time.h"

namespace ItemViewRules {

using DispType = DataManagerItem::DispType;

constexpr int kCellsPerRow = 3;

// One tab: what it shows and the name of its page, from which a row finds its tab.
struct Tab {
  DispType dispType;
  std::string_view page;
};
inline constexpr Tab kTabs[] = {{DispType::Common, "Window_Common"},
                                {DispType::Growth, "Window_Growth"},
                                {DispType::Decoration, "Window_Ivent"},
                                {DispType::PlayItem, "Window_PlayItem"}};

// The tab of the page of that name; Undefined for any other.
DispType TabOfPage(std::string_view pageName);
// Three items a row, and a row for the rest.
constexpr int RowCount(int items) { return (items + kCellsPerRow - 1) / kCellsPerRow; }
// "※此項物品將會在 2026/06/30 23:59 自動消失。", or empty without an end time.
std::string ExpiryNote(const std::optional<DateTime>& endTime);

}  // namespace ItemViewRules
