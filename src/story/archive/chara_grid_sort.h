// The archive's two character grids sort and filter through the shared sort window, each under its own type.
#pragma once

#include "ui/sort/sort_views.h"
#include "ui/sort/sort_window_ctrl.h"

// The window then sorts what `list` gives and hands the result to `show`, at once and after each change.
void RegisterCharaGrid(SortFilterDefine::RegisterType type, const SortFilterBarView& bar,
                       SortWindowCtrl::FuncGetTarget list, SortWindowCtrl::FuncDisideTarget show);
// Registers the type again with no buttons and nothing to sort, so that the window keeps no hold on a grid that is
// gone.
void UnregisterCharaGrid(SortFilterDefine::RegisterType type, const Tracked& owner);
