// ScenarioCharaOffset: the stage placement of the story player, the named positions and each model's height and size,
// and ScenarioSetValues, the fallback that the player's own object carries.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "story/script/scenario_define.h"

class ScenarioSetValues : public Component {
 public:
  // A body model's height on stage (only y counts) and its scale, replacing those of its position.
  struct CharaOffset {
    std::string model;
    Vec3 position{0};
    Vec3 scale{1};
    RECORD(model, position, scale);
  };

  std::vector<Vec3> mCharaPosition;  // By CHARA_POSITION.
  std::vector<Vec3> mCharaRotation;
  std::vector<CharaOffset> mCharaOffset;
  FIELDS(mCharaPosition, mCharaRotation, mCharaOffset);
};

struct ScenarioCharaOffset {
  static inline const std::string PATH = "Scenario/ScenarioCharaOffset.asset";

  struct CharaPosition {
    std::string name;
    Vec3 position{0};
    Vec3 rotation{0};  // Euler degrees.
    Vec3 scale{1};
    std::string shake;   // "L", "R", "C" or empty: the dialogue window's pop-up for a speaker here.
    std::string arrows;  // The suffix of the window's tail that points here, or empty.
    RECORD(name, position, rotation, scale, shake, arrows);
  };

  // One position for each CHARA_POSITION, from the fallback's arrays (zero past their ends), when no asset has them.
  static std::vector<CharaPosition> DefaultPositions(const ScenarioSetValues* values);

  std::vector<ScenarioSetValues::CharaOffset> mCharaOffset;
  std::vector<CharaPosition> mCharaPosition;  // By CHARA_POSITION.
  RECORD(mCharaOffset, mCharaPosition);
};
