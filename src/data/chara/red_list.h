// The red list: how endangered the animal behind a character is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enums.h"

namespace CharaDef {

inline constexpr int UMA_ID = 510;

struct RedList {
  MEMBER_ENUM(Level, INVALID, L1, L2, L3, L4, L5, L6, L7, DD, NE, NOTHING);

  // A code, a full-width colon and a description.
  std::string Wording;
};

// The hundreds of an id name the classification, the rest is the level.
const std::map<int, RedList>& RedListInformationMap();

// The look-ups give an empty result for an unknown id.
bool IsExistRedListId(int id);
std::string GetRedListWording(int id);
RedList::Level GetRedListLevel(int id);
std::string GetRedListInformationSource(int id);
// The seven codes on the scale of the id's classification.
std::vector<std::string> GetIconArrangement(int id);

}  // namespace CharaDef
