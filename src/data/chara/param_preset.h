// ParamPreset: the seven numbers of a character, an enemy or a photo that the screens show and the battle uses.
#pragma once

#include "engine/base/record.h"

namespace PrjUtil {

struct ParamPreset {
  // The total strength (PelkaStatus): 0.8 hp rounded up, plus 3 atk, plus 2 def.
  int totalParam() const;

  ParamPreset& operator+=(const ParamPreset& other);
  bool operator==(const ParamPreset&) const = default;

  int hp = 0;
  int atk = 0;
  int def = 0;
  // The rest are tenths of a percent.
  int avoid = 0;
  int actionDamageRatio = 0;
  int tryDamageRatio = 0;
  int beatDamageRatio = 0;
  RECORD(hp, atk, def, avoid, actionDamageRatio, tryDamageRatio, beatDamageRatio);
};

// value * rate / whole, with a positive remainder counting as one more.
int ScaleRoundingUp(int value, int rate, int whole);

}  // namespace PrjUtil
