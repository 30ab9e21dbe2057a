// GachaNewInfo: the gachas that the player has already been shown as new, which the server keeps in numbered slots.
#pragma once

#include <vector>

#include "engine/base/collections.h"

class GachaNewInfo {
 public:
  GachaNewInfo() = default;
  // 0 is an empty slot.
  explicit GachaNewInfo(const std::vector<int>& slots);

  // Also forgets the gachas that have ended.
  const OrderedSet<int>& DisplayedIDList();
  // Some gacha that is on now has not been shown.
  bool IsNew() const;
  // True when the view should be sent.
  bool RegisterIDs(const OrderedSet<int>& ids);
  // The slots' values; a slot that is no longer needed is cleared.
  std::vector<int> CreateServerData() const;
  void ClearData() { privateDisplayedIDList_.clear(); }

  // The slots that the server holds, empty ones included.
  int ListLength = 0;

 private:
  OrderedSet<int> privateDisplayedIDList_;
};
