// VisitChain: which rooms a chain of visits goes through. A visit from a list row starts a chain; Next walks on down
// the same list, skipping rooms already seen in the chain, rooms that cannot be visited and rooms that already got
// the player's stamp. The list is the data manager's own, so a fetched follow list shows at once.
#pragma once

#include <optional>
#include <vector>

#include "data/tree_house/data_manager_tree_house.h"

namespace treehouse {

// Whether a row's visit button acts: a user who may be visited, not the player, not the room now shown.
bool MayVisit(const TreeHouseSocialUser* user, int ownFriendId, std::optional<int> shownFriendId);

class VisitChain {
 public:
  using List = DataManagerTreeHouse::SocialList;

  // The tab's list (none for the ranking, public and search tabs) and its remembered position; a shown tab forgets
  // the chain's rooms.
  void ShowTab(const List* list, int index);
  // A visit from the row at `index`: a new chain of that room alone.
  void StartFrom(int index, int friendId);
  // Once the room is entered: the next candidate, and the list kept for Next when the tab has changed since.
  void ChooseNext();
  // Before Next: a tab without a list (or an empty one) chosen since the last room goes on down the chain's list.
  void RestoreChain();
  // Next: the friend id to visit, added to the chain, or none when the list has no more.
  std::optional<int> TakeNext();

  bool NextShown() const { return Users() != nullptr; }
  bool NextEnabled() const;
  const List* UserList() const { return socialUserList; }
  int UserIndex() const { return socialUserIdx; }
  const std::vector<int>& Visited() const { return socialVisitList; }

 private:
  const std::vector<Shared<TreeHouseSocialUser>>* Users() const;
  bool Acceptable(const TreeHouseSocialUser& user) const;

  const List* socialUserList = nullptr;
  int socialUserIdx = 0;
  const List* socialVisitUserList = nullptr;
  int socialVisitUserIdx = 0;
  std::vector<int> socialVisitList;
};

}  // namespace treehouse
