// PresentRules: what the present box lets the player take, and how a receive is told, as plain functions.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_def.h"

namespace PresentRules {

// What the screen knows of one waiting present.
struct PresentFit {
  ItemDef::Kind kind = ItemDef::Kind::INVALID;
  bool hasStaticData = false;
  // Its count is within the room left below the holding limit.
  bool fits = false;
};

// A row's get button: a character always, anything else when it fits. Nothing without static data.
bool IsGetEnabled(const PresentFit& present);
// The bulk button: at least one present that the bulk receive would send (neither a character nor clothes), and that
// fits.
bool IsAllGetButton(const std::vector<PresentFit>& box);

// A received present that was converted, by names.
struct Conversion {
  std::string itemName;
  struct Into {
    std::string itemName;
    int count = 0;
  };
  std::vector<Into> into;
};

struct ReceiveOutcome {
  bool isAllGetRequest = false;
  int receivedCount = 0;
  bool isOverLimit = false;
  // What the box still holds after the answer.
  bool charaLeft = false;
  bool clothesLeft = false;
  std::vector<Conversion> conversions;
};

std::string MakeResultMassage(const ReceiveOutcome& outcome);

}  // namespace PresentRules
