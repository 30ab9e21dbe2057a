// The home room's furniture: the pieces, the places that take them, and what the player owns and has placed.
#pragma once

#include <string>

#include "data/item/item_static_base.h"
#include "data/mst/mst_home.h"
#include "engine/base/shared.h"

class HomeFurnitureStatic final : public ItemStaticBase {
 public:
  MEMBER_ENUM(Category, INVALID, DESK, CHAIR, ORNAMENT, STORAGE, BED, ELECTRONICS, INTERIOR, CARPET, WINDOW);
  MEMBER_ENUM(CharaReaction, INVALID, SIT, LIFT);

  explicit HomeFurnitureStatic(const MstHomeFurnitureData& mst);

  int GetId() const override { return id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::FURNITURE; }
  std::string GetName() const override { return name; }
  std::string GetInfo() const override { return flavorText; }
  // Every piece is framed alike, whatever its own rarity.
  ItemDef::Rarity GetRarity() const override { return ItemDef::Rarity::STAR4; }
  int GetStackMax() const override { return ItemDef::kUnlimitedStack; }
  std::string GetIconName() const override;
  int GetSalePrice() const override { return 0; }

  int id;
  ItemDef::Rarity rarity;
  Category category;
  std::string name;
  std::string flavorText;
  std::string modelFileName;
  CharaReaction charaReaction;
  // A piece without a model is a frame around this photo.
  std::string photoTexturePath;
};

struct HomePlacementStatic {
  int id = 0;
  HomeFurnitureStatic::Category enableFurnitureCategory{};
  std::string name;
  // The node of the stage at which the piece stands.
  std::string locatorName;
  int sortPriority = 0;
};

struct HomeFurniturePackData {
  int id = 0;
  int num = 0;
  // Empty for an id without a master row.
  Shared<HomeFurnitureStatic> staticData;
};

// One step of the bond bonus for owning furniture.
struct HomeFurnitureCountData {
  int furnitureCount = 0;
  int kizunaPointIncrease = 0;  // Hundredths of a percent.
};

struct HomeFurnitureMapping {
  static constexpr int NONE_FURNITURE_ID = 0;

  int placementId = 0;
  int furnitureId = NONE_FURNITURE_ID;

  bool operator==(const HomeFurnitureMapping&) const = default;
};
