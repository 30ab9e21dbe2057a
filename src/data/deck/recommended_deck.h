// RecommendedDeck: the automatic formation, which fills a copy of a party with the strongest characters of the
// favoured attributes and the strongest photos that their open pockets may take. It changes only the copy.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/chara/chara_def.h"
#include "data/photo/photo_static_data.h"
#include "engine/base/enums.h"

namespace RecommendedDeck {

NAMED_ENUM(SortType, TOTAL, HP, ATK, DEF);

// The values that order candidates: a character's with her attribute's PelkaBoard bonus, a photo's at its level.
struct Strength {
  int total = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
};

struct CharaCandidate {
  int id = 0;
  CharaDef::AttributeType attribute = CharaDef::AttributeType::ALL;  // ALL: none of the six.
  Strength strength;
  std::vector<bool> openPockets;  // By pocket.
  int kizunaPhotoId = 0;
};

struct PhotoCandidate {
  std::int64_t dataId = 0;  // 0: an empty photo, never placed.
  int photoId = 0;
  PhotoDef::Type type = PhotoDef::Type::INVALID;
  bool isBond = false;
  Strength strength;
};

struct SortTarget {
  std::vector<CharaCandidate> charaList;
  std::vector<int> deckCharaList;  // -1 the helper's slot, 0 an empty one.
  std::vector<PhotoCandidate> photoList;
  std::vector<std::vector<std::int64_t>> deckPhotoList;
};

// CheckSameChara: whether the second is the first or another form of it.
using SameChara = std::function<bool(int charaId, int otherId)>;

// The player's choices, kept while the game runs.
struct RegisterSaveData {
  SortType sortType = SortType::TOTAL;
  int attrMask = 0;  // CharaDef::AttributeMask bits; 0 favours none.
  SortType sort2Type = SortType::TOTAL;
  PhotoDef::Type photoType = PhotoDef::Type::INVALID;  // INVALID: both kinds alike.
  bool isFriends = true;
  bool isPhoto = true;

  // Fills the target in place: the character slots but the helper's, then the photo pockets.
  void SolutionList(SortTarget& target, const SameChara& same) const;
  // Below 0 when a is weaker than b; ties go by total, attack, HP, defence, then id.
  int SortList(const CharaCandidate& a, const CharaCandidate& b) const;
  int SortList(const PhotoCandidate& a, const PhotoCandidate& b) const;
};

}  // namespace RecommendedDeck
