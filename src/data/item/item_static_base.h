// ItemStaticBase: the unchanging side of every thing that a player can own.
#pragma once

#include <optional>
#include <string>

#include "data/item/item_def.h"
#include "engine/base/date_time.h"

class ItemStaticBase {
 public:
  virtual ~ItemStaticBase() = default;

  virtual int GetId() const = 0;
  virtual ItemDef::Kind GetKind() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetInfo() const = 0;
  virtual ItemDef::Rarity GetRarity() const = 0;
  virtual int GetStackMax() const = 0;
  // The asset path of the icon.
  virtual std::string GetIconName() const = 0;
  // In coins; 0 for what cannot be sold.
  virtual int GetSalePrice() const = 0;

  // From this moment on the item screen no longer lists the item.
  std::optional<DateTime> endTime;
};
