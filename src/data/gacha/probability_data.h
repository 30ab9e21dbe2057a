// ProbabilityData: the rates of one gacha, by rarity and by prize.
#pragma once

#include <vector>

#include "engine/base/enums.h"

struct GachaStaticData;
namespace ORVFW::HttpRequest::Protocol {
struct GachaRateViewResponse;
}

struct ProbabilityData {
  MEMBER_ENUM(Type, Undefined, Chara, Photo, Item, TreeHouseFurniture);
  MEMBER_ENUM(Category, Rarity, PickUp, Other);

  // Percentages: of an ordinary draw, of the draws that guarantee a character, rarity 3 or rarity 4, and of the
  // ceiling draw.
  struct ItemOne {
    int rarity = 0;
    double normal = 0;
    double decided = 0;
    double decided3 = 0;
    double decided4 = 0;
    double decidedCeiling = 0;
  };

  // A Rarity element stands for a whole type, with a line for each rarity; any other for one prize, with one line.
  struct Element {
    Type type = Type::Undefined;
    Category category = Category::Rarity;
    std::vector<ItemOne> rate;
    int item_id = 0;
    int item_num = 0;
    int sortNum = 0;
    // The copies left in the box, and those of a full one.
    int numerator = 0;
    int denominator = 0;
  };

  static ProbabilityData FromAnswer(int gachaId, const GachaStaticData& gacha,
                                    const ORVFW::HttpRequest::Protocol::GachaRateViewResponse& answer);

  std::vector<Element> GetElements(Type type) const;
  std::vector<Element> GetElements(Category category) const;
  std::vector<Element> GetElements(Type type, Category category) const;

  int gachaId = 0;
  std::vector<Element> elements;
};
