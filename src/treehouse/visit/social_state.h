// SocialState: what the social window and the visits share during a stay: the selected tab, the tab through which
// the shown room was entered, the rows each tab remembers, and the chain of visits.
#pragma once

#include <map>

#include "data/tree_house/tree_house_social.h"
#include "treehouse/visit/visit_chain.h"

namespace treehouse {

struct SocialState {
  using Tab = TreeHouseSocialTabType;

  // At each entry: no tab yet, nothing fetched, every list at its top. The chain keeps its last rooms.
  void Reset() {
    socialTabTyp = Tab::INVALID;
    visitTabTyp = Tab::INVALID;
    socialInfo = false;
    socialIndex = {{Tab::FOLLOW, 0}, {Tab::PASSING, 0}, {Tab::RANKING, 0}, {Tab::STAMP_HISTORY, 0}};
  }

  // The tab now selected: the root of every visit request.
  Tab socialTabTyp = Tab::INVALID;
  // The tab selected when the room now shown was entered: the root of its stamps.
  Tab visitTabTyp = Tab::INVALID;
  // The social lists were fetched during this stay.
  bool socialInfo = false;
  // The row each list tab remembers; the public and search tabs remember nothing.
  std::map<Tab, int> socialIndex = {{Tab::FOLLOW, 0}, {Tab::PASSING, 0}, {Tab::RANKING, 0}, {Tab::STAMP_HISTORY, 0}};
  VisitChain chain;
};

}  // namespace treehouse
