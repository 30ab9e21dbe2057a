// The names of the shaders that a graphic's material may have: MakeShared<gfx::Material>(ui::kGrayscaleShader).
//
// All multiply by the property _Color. Each has a twin, "Hidden/" followed by its name, that also multiplies by the
// alpha of _AlphaTex at (world x, y) * _AlphaTex_ST.xy + _AlphaTex_ST.zw.
#pragma once

#include <string_view>

namespace ui {

inline constexpr std::string_view kDefaultShader = "UI/Default";
inline constexpr std::string_view kGrayscaleShader = "UI/Grayscale";
// The picture's shape, filled with _Color.
inline constexpr std::string_view kColorChangeShader = "UI/ColorChange";
inline constexpr std::string_view kAdditiveShader = "UI/Additive";
// Folds of shade that travel across the picture as _TimeY runs from 0 to 2 pi.
inline constexpr std::string_view kFlagShader = "UI/Flag";
// For meshes whose vertex colours are multiplied by their alpha already; an alpha of 0 then adds.
inline constexpr std::string_view kPremultipliedShader = "UI/Premultiplied";

}  // namespace ui
