// The name order of item ids.
#pragma once

namespace PrjUtil {

// Compares the display names of two items; an id without a static record has an empty name. As with names, sort only
// with InsertionSort or StableSort.
int CompareByName(int a, int b);

}  // namespace PrjUtil
