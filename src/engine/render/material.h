// Material: a shader with the values of its named properties and the way it is blended.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace gfx {

// Queues are drawn in rising order.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kSkyQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

// A material that is loaded is shared by all that use it: change a Copy.
class Material final : public Asset {
 public:
  explicit Material(std::string_view shaderName = "toon") : shader(shaderName) {}
  Shared<Material> Copy() const { return MakeShared<Material>(*this); }

  // Whether it is set here, or the shader has a default for it.
  bool Has(std::string_view property) const;
  // Zero for a property that it does not have.
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Color GetColor(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  Shared<Texture> GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
  void SetColor(std::string_view property, Color color) { colors[std::string(property)] = color; }
  void SetVector(std::string_view property, Vec4 vector) { vectors[std::string(property)] = vector; }
  void SetTexture(std::string_view property, Shared<Texture> texture);
  void SetKeyword(std::string_view keyword, bool on);
  // Where the numbers of a property are stored, for animation; empty for one that it does not have.
  std::span<float> Storage(std::string_view property);

  // The shader's, with what is overridden here. A blend other than kOpaque stops writing depth unless it is asked for.
  DrawState State() const;
  int Queue() const;

  // While drawing: sets the draw state, and puts the shader in use with every property. Textures take the units from 0
  // on. `mainTexture` stands in for _MainTex, and `other` for the shader.
  const Program& Use(std::string_view moreKeywords = {}, Texture* mainTexture = nullptr,
                     const Shader* other = nullptr) const;

  std::string shader;
  std::optional<Blend> blend;
  std::optional<Cull> cull;
  std::optional<bool> depthTest;
  std::optional<bool> depthWrite;
  std::optional<int> queue;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Vec4, std::less<>> vectors;
  std::map<std::string, Shared<Texture>, std::less<>> textures;
  // Macros for the shader; a camera's replacement shader also picks its materials by one.
  std::vector<std::string> keywords;
  FIELDS(shader, blend, cull, depthTest, depthWrite, queue, floats, colors, vectors, textures, keywords);

 private:
  std::optional<Vec4> Find(std::string_view property, const Shader* defaults) const;
};

}  // namespace gfx
