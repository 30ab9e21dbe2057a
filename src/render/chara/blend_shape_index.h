// BlendShapeIndex: the values that make up a face and choose the weapons.
#pragma once

#include "engine/base/enums.h"

// The names are data: a mesh calls the shape eye_close "BS_eye.eye_close", and a model that it swaps in "md_eye_close".
NAMED_ENUM(BlendShapeIndex, weapon_a, weapon_b, brow_down_r, brow_down_l, brow_up_r, brow_up_l, brow_sad_r, brow_sad_l,
           brow_anger_r, brow_anger_l, eye_close, eye_smile, eye_anger, eye_sad, eye_wink_r, eye_wink_l, eye_special_a,
           eye_special_b, mouth_a, mouth_i, mouth_n, mouth_o, mouth_smile, mouth_sad, mouth_special_a, mouth_special_b,
           sub_weapon, Max);

inline constexpr int kBlendShapeCount = ToInt(BlendShapeIndex::Max);
