// Expression: the weights of the blend shapes of a face.
#pragma once

#include <array>
#include <string>

#include "engine/base/enums.h"
#include "tools/pack/yaml.h"

namespace figures {

// In the order of the client's blend shape slots, which has two weapon slots before these and one after.
NAMED_ENUM(FaceShape, brow_down_r, brow_down_l, brow_up_r, brow_up_l, brow_sad_r, brow_sad_l, brow_anger_r,
           brow_anger_l, eye_close, eye_smile, eye_anger, eye_sad, eye_wink_r, eye_wink_l, eye_special_a, eye_special_b,
           mouth_a, mouth_i, mouth_n, mouth_o, mouth_smile, mouth_sad, mouth_special_a, mouth_special_b);
inline constexpr int kFaceShapeCount = 24;

struct Expression {
  // `{eye_smile: 1, brow_up: 0.5, blush: 1}`: a name without its side stands for both.
  static Expression Read(const Yaml& weights);

  float operator[](FaceShape shape) const { return weights[ToInt(shape)]; }

  std::array<float, kFaceShapeCount> weights{};
  float blush = 0.7F;
};

// "BS_eye.eye_close".
std::string BlendShapeName(FaceShape shape);
// The nodes whose scale, less one, sets the weights of a group of shapes, three to a node.
struct FaceFlag {
  std::string_view name;
  int firstShape;
  int shapeCount;
};
inline constexpr FaceFlag kFaceFlags[] = {{"flag_brow_a", 0, 3},   {"flag_brow_b", 3, 3},   {"flag_brow_c", 6, 2},
                                          {"flag_eye_a", 8, 3},    {"flag_eye_b", 11, 3},   {"flag_eye_c", 14, 2},
                                          {"flag_mouth_a", 16, 3}, {"flag_mouth_b", 19, 3}, {"flag_mouth_c", 22, 2}};
// At this scale a flag leaves its shapes alone.
inline constexpr float kFlagAtRest = 20;

}  // namespace figures
