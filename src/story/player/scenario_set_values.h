// ScenarioSetValues: the story stage's own places and model heights, on the player's template, for when the
// placement asset gives none; and the place records that the cast and the dialogue window read.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// A named place on the stage: where and how a character stands there, which pop-up the dialogue window plays for a
// speaker there ("L", "R", "C" or none), and the suffix of the window's tail that points at it.
struct CharaPosition {
  std::string name;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1};
  std::string shake;
  std::string arrows;
  RECORD(name, position, rotation, scale, shake, arrows);
};

class ScenarioSetValues final : public Component {
 public:
  // A model's own height (only y counts) and scale on the stage.
  struct CharaOffset {
    std::string model;
    Vec3 position;
    Vec3 scale{1};
    RECORD(model, position, scale);
  };

  // One place for each CHARA_POSITION, in its order, from these lists and the table of pop-ups and tails.
  std::vector<CharaPosition> DefaultPositions() const;

  // By CHARA_POSITION.
  std::vector<Vec3> mCharaPosition;
  std::vector<Vec3> mCharaRotation;
  std::vector<CharaOffset> mCharaOffset;
  FIELDS(mCharaPosition, mCharaRotation, mCharaOffset);
};
