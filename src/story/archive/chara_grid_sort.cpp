/*
 * Both functions go through the window's single Register call, whose last argument is true for a
 * grid with its buttons and callbacks and false for the empty entry that ends its use.
 */
#include "story/archive/chara_grid_sort.h"

#include "ui/shell/canvas_manager.h"

void RegisterCharaGrid(SortFilterDefine::RegisterType type, const SortFilterBarView& bar,
                       SortWindowCtrl::FuncGetTarget list, SortWindowCtrl::FuncDisideTarget show) {
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = type,
                                                     .filterButton = bar.Btn_FilterOnOff,
                                                     .sortButton = bar.Btn_Sort,
                                                     .sortUdButton = bar.Btn_SortUpDown,
                                                     .funcGetTargetBaseList = std::move(list),
                                                     .funcDisideTarget = std::move(show)},
                                                    true);
}

// `type` must be the one the grid was registered under. The callbacks capture nothing of the grid:
// one gives an empty target, the other ignores the result.
void UnregisterCharaGrid(SortFilterDefine::RegisterType type, const Tracked& owner) {
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = type,
                                                     .funcGetTargetBaseList = {&owner, [] { return SortTarget{}; }},
                                                     .funcDisideTarget = {&owner, [](const SortTarget&) {}}},
                                                    false);
}
