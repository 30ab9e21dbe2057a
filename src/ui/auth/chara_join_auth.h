// CharaJoinAuth: the gacha's presentation of a friend joining, as the present box and the story archive play it.
#pragma once

#include <optional>
#include <vector>

#include "data/item/item_data.h"
#include "data/present/data_manager_present.h"
#include "engine/base/diagnostics.h"
#include "engine/base/routine.h"

// One drawn thing that a presentation shows: a friend, a photo or a tree-house piece.
struct GachaAuthItem {
  int itemId = 0;
  // The player did not own it before.
  bool isNew = false;
  // Already owned, and so given as other items: `replaceItem`, and perhaps a ticket as `replaceItemEx`.
  bool replaced = false;
  std::optional<ItemData> replaceItem;
  bool replaceItemIsNew = false;
  std::optional<ItemData> replaceItemEx;
  bool replaceItemExIsNew = false;
};

// Reached through Upcall; each call makes a presentation of its own and tears it down when it ends or is dropped.
class CharaJoinAuth {
 public:
  virtual ~CharaJoinAuth() = default;

  // A friend received from the present box: new unless her id is among `haveCharaId`, replaced when
  // `replaceItemList` holds anything.
  virtual Routine PlayCharaPresentAuth(DataManagerPresent::UserPresentData presentData, std::vector<int> haveCharaId,
                                       std::vector<ItemData> replaceItemList);
  // Replays the joining greeting of the listed friends, in their clothes, on the gacha's background. The caller
  // lowers the sound meanwhile.
  virtual Routine PlayGreetingByCommunication(std::vector<GachaAuthItem> authItemList);
};

inline Routine CharaJoinAuth::PlayCharaPresentAuth(DataManagerPresent::UserPresentData /*presentData*/,
                                                   std::vector<int> /*haveCharaId*/,
                                                   std::vector<ItemData> /*replaceItemList*/) {
  co_return;  // Without the gacha's presentation there is nothing to play.
}

inline Routine CharaJoinAuth::PlayGreetingByCommunication(std::vector<GachaAuthItem> /*authItemList*/) {
  co_return;  // As above.
}
