// The mathematics and look-ups of the keyframed 2D animations.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "ui/ae/source_clip.h"

namespace AEAuth3::Util {

// Cubic between the keys and level beyond them; `def_value` without any.
double AnimCurveEval(const AnimCurve& curve, double req_time, double def_value);

// Each multiplies on the right. Angles are radians.
void MatrixTranslate(Mat4& m, Vec3 vec);
void MatrixScale(Mat4& m, Vec3 vec);
void MatrixRotateX(Mat4& m, float angle);
void MatrixRotateY(Mat4& m, float angle);
void MatrixRotateZ(Mat4& m, float angle);

struct Decomposed {
  Vec3 scale{1};
  Quat rotation;
  Vec3 translation;
};
// Drops any shear. A mirroring matrix gets three negative scales.
Decomposed MatrixDecompose(const Mat4& m);
// The rotation of MatrixRotateX, Y and Z in that order.
Quat QuaternionFromEulerZYX(Vec3 vec);

// Of a 50 mm lens on 36 mm film: its vertical angle in degrees, and the distance at which it sees the whole width.
float GetDefaultCameraAngle(int screenWidth, int screenHeight);
float GetDefaultCameraDistance(int screenWidth);

// The first of that name; -1, null or false when there is none.
int GetCompositionIndex(const std::vector<CompItem>& compositions, std::string_view compName);
int GetFootageIndex(const std::vector<FootageItem>& footages, std::string_view footageName);
Layer* GetLayer(std::vector<CompItem>& compositions, std::string_view layerName);
bool SetLayerFootage(std::vector<CompItem>& compositions, std::string_view layerName,
                     const std::vector<FootageItem>& footages, std::string_view footageName);
bool SetLayerVisible(std::vector<CompItem>& compositions, std::string_view layerName, bool visible);

}  // namespace AEAuth3::Util
