// UserDeckData: a party of five slots, with their photos, the master skill and the PvP tactics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/shared.h"

namespace ORVFW::HttpRequest::Protocol {
struct Decks;
}

struct UserDeckData {
  MEMBER_ENUM(Category, INVALID, NORMAL, PVP, TRAINING);

  static constexpr int MAX_FRAME_NUM = 5;
  static constexpr int DECK_HELPER_CHARA_ID = -1;
  static constexpr int DECK_EMPTY_CHARA_ID = 0;

  static Category Id2Category(int id);

  Shared<UserDeckData> Clone() const { return Share(*this); }
  Category GetCategory() const { return Id2Category(id); }
  // -1 when no slot is the helper's.
  int GetHelperIndex() const;
  // The character id of the first slot that holds the photo, or 0.
  int IsEquipPhoto(std::int64_t photoDataId) const;

  // Totals over the player's own characters; `withoutTavi` leaves the partner character out, in all its variants.
  int CalcDeckPelkaStatusWithPhoto(bool withoutTavi) const;
  int CalcTotalPlasmPoint(bool withoutTavi) const;

  void UpdateByServer(const ORVFW::HttpRequest::Protocol::Decks& serverData);
  ORVFW::HttpRequest::Protocol::Decks CreateByServer() const;

  bool operator==(const UserDeckData&) const = default;

  int id = 0;
  std::string name;
  std::vector<int> charaIdList;
  int masterSkillId = 0;
  // Per slot, the unique ids of its photos, 0 for an empty frame. A slot that the server did not list has none.
  std::vector<std::vector<std::int64_t>> equipPhotoList;
  std::vector<bool> waitSkillList;
  int pvpTacticsTypeId = 0;
  int pvpTacticsTermsTypeId = 0;
  int pvpTacticsTermsValueId = 0;  // Which threshold of the condition, from 1.
};
