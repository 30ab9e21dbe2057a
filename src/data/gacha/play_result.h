// PlayResult: what one pull gave.
#pragma once

#include <optional>
#include <vector>

#include "data/item/item_data.h"

namespace ORVFW::HttpRequest::Protocol {
struct GachaExecResponse;
}

struct PlayResult {
  struct OneData {
    int charaId = 0;
    int itemId = 0;
    int itemNum = 0;
    bool isNew = false;
    // Converted, as a duplicate is: into `replaceItem`, and perhaps also into a ticket, `replaceItemEx`.
    bool replaced = false;
    std::optional<ItemData> replaceItem;
    std::optional<ItemData> replaceItemEx;
    bool isPresent = false;
    bool replaceItemIsNew = false;
    bool replaceItemExIsNew = false;
  };

  struct BonusOneData {
    bool replaced = false;
    bool isNew = false;
    ItemData itemData;
  };

  static PlayResult FromAnswer(const ORVFW::HttpRequest::Protocol::GachaExecResponse& answer);

  int gachaId = 0;
  int gachaType = 0;
  std::vector<OneData> gachaResult;
  bool GetBonusOne = false;
  bool GetBonusSet = false;
  bool GetPrizeBonus = false;
  int highestRarity = 0;  // Among the characters and photos.
  // The pull type's bonus item and bonus set, and the bonuses of the drawn prizes.
  std::optional<BonusOneData> bonusOne;
  std::vector<BonusOneData> bonusSet;
  std::vector<BonusOneData> prizeBonusList;
};

// The rarity that a gacha shows for an item: for a character, the rank it joins with. 0 for an unknown item.
int GachaRarityOf(int itemId);
