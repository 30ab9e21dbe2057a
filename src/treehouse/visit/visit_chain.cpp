/*
 * Keeps a position in the social list on show and a copy of the last list walked, so that
 * ChooseNext can pick the following room and TakeNext can hand it out.
 */
#include "treehouse/visit/visit_chain.h"

#include <algorithm>

namespace treehouse {

bool MayVisit(const TreeHouseSocialUser* user, int ownFriendId, std::optional<int> shownFriendId) {
  if (!user || !user->isVisit || user->friendId == ownFriendId) return false;
  // An empty shownFriendId compares unequal to any id, so with no room shown this test passes.
  return user->friendId != shownFriendId;
}

void VisitChain::ShowTab(const List* list, int index) {
  socialUserList = list;
  socialUserIdx = index;
  socialVisitList.clear();
}

void VisitChain::StartFrom(int index, int friendId) {
  socialUserIdx = index;
  socialVisitList = {friendId};
}

const std::vector<Shared<TreeHouseSocialUser>>* VisitChain::Users() const {
  // Two checks: a tab may have no list, and a list may not hold its users yet.
  return socialUserList && *socialUserList ? &**socialUserList : nullptr;
}

bool VisitChain::Acceptable(const TreeHouseSocialUser& user) const {
  return std::ranges::find(socialVisitList, user.friendId) == socialVisitList.end() && user.isVisit &&
         !user.isFinishSendStamp;
}

void VisitChain::ChooseNext() {
  const auto* users = Users();
  if (!users) {
    socialVisitUserIdx = socialUserIdx;
    return;
  }
  const int count = static_cast<int>(users->size());
  // Steps before testing, so the current row is never chosen again: from row 2, with row 3 already
  // visited, it stops at 4. With no candidate left the index equals the size, which NextEnabled
  // reports as false.
  do {
    ++socialUserIdx;
  } while (socialUserIdx < count && !Acceptable(*users->at(socialUserIdx)));
  socialVisitUserIdx = socialUserIdx;
  if (count > 0) socialVisitUserList = socialUserList;
}

bool VisitChain::NextEnabled() const {
  const auto* users = Users();
  return users && socialUserIdx >= 0 && socialUserIdx < static_cast<int>(users->size());
}

void VisitChain::RestoreChain() {
  const bool chainKept = socialVisitUserList && *socialVisitUserList;
  if (chainKept && (!Users() || Users()->empty())) {
    socialUserList = socialVisitUserList;
    socialUserIdx = socialVisitUserIdx;
  }
}

std::optional<int> VisitChain::TakeNext() {
  if (!NextEnabled()) return std::nullopt;
  const int friendId = Users()->at(socialUserIdx)->friendId;
  socialVisitList.push_back(friendId);
  return friendId;
}

}  // namespace treehouse
