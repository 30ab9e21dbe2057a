/*
 * Keeps the values of a shader's named properties and hands them to GL for drawing. Numbers set on
 * the material win over the shader's defaults, and one lookup, Find, settles this for the getters
 * and for Use alike. State does the same for the draw state. Use brings it together: it builds the
 * macros, picks the program by them, fills its uniforms and sets the draw state.
 */
#include "engine/render/material.h"

#include <epoxy/gl.h>

#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/templates/asset_types.h"

namespace gfx {
namespace {

template <class Map>
auto* Lookup(Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

REGISTER_ASSET_WITH_FIELDS(Material, "material");

bool Material::Has(std::string_view property) const {
  return textures.contains(property) || Find(property, Shader::Find(shader));
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
  return Find(property, Shader::Find(shader)).value_or(Vec4(0));
}

Shared<Texture> Material::GetTexture(std::string_view property) const {
  const Shared<Texture>* texture = Lookup(textures, property);
  return texture ? *texture : nullptr;
}

void Material::SetTexture(std::string_view property, Shared<Texture> texture) {
  textures[std::string(property)] = std::move(texture);
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  // Erased first, so that a keyword is in the list at most once. Turning on one that is on already
  // moves it to the end.
  std::erase(keywords, keyword);
  if (on) keywords.emplace_back(keyword);
}

// Looks in the maps in the same order as Find, so that an animation writes to the value that
// drawing reads.
std::span<float> Material::Storage(std::string_view property) {
  if (float* number = Lookup(floats, property)) return {number, 1};
  if (Color* color = Lookup(colors, property)) return {&color->r, 4};
  if (Vec4* vector = Lookup(vectors, property)) return {&vector->x, 4};
  const std::optional<Vec4> fallback = Find(property, Shader::Find(shader));
  if (!fallback) return {};
  // The default is copied into `vectors` to have a place to write to; from then on the property
  // counts as set here. A std::map does not move its entries, so the span outlives later
  // insertions.
  return {&vectors.emplace(property, *fallback).first->second.x, 4};
}

DrawState Material::State() const {
  const DrawState& usual = Shader::Named(shader).State();
  const Blend blending = blend.value_or(usual.blend);
  return {blending, cull.value_or(usual.cull), depthTest.value_or(usual.depthTest),
          depthWrite.value_or(blending == usual.blend ? usual.depthWrite : blending == Blend::kOpaque),
          usual.colorWrite};
}

int Material::Queue() const {
  return queue.value_or(State().blend == Blend::kOpaque ? kOpaqueQueue : kTransparentQueue);
}

const Program& Material::Use(std::string_view moreKeywords, Texture* mainTexture, const Shader* other) const {
  std::string macros = Join(keywords, " ").append(" ").append(moreKeywords);
  for (const auto& [property, texture] : textures) {
    // The name brings its own underscore: _MainTex gives HAS_MainTex. An entry with a null texture
    // gives no macro.
    if (texture) macros.append(" HAS").append(property);
  }
  if (mainTexture) macros += " HAS_MainTex";

  const Shader& used = other ? *other : Shader::Named(shader);
  const Program& program = used.Use(macros);
  int unit = 0;
  for (const Program::Uniform& uniform : program.Properties()) {
    if (uniform.floats == 0) {
      Texture* texture = mainTexture && uniform.name == "_MainTex" ? mainTexture : GetTexture(uniform.name).Get();
      (texture ? *texture : *Texture::White()).Bind(unit);
      glUniform1i(uniform.location, unit++);
    } else {
      const Vec4 value = Find(uniform.name, &used).value_or(Vec4(0));
      const std::array setters = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
      setters.at(uniform.floats - 1)(uniform.location, 1, &value.x);
    }
  }
  // With a replacement shader its own state holds, and the overrides of this material are left
  // out.
  SetDrawState(other ? other->State() : State());
  return program;
}

std::optional<Vec4> Material::Find(std::string_view property, const Shader* defaults) const {
  // A single number fills all four components, so GetFloat finds it in x and a wider uniform gets
  // it in each place.
  if (const float* number = Lookup(floats, property)) return Vec4(*number);
  if (const Color* color = Lookup(colors, property)) return ToVector(*color);
  if (const Vec4* vector = Lookup(vectors, property)) return *vector;
  if (const Vec4* fallback = defaults ? defaults->FindDefault(property) : nullptr) return *fallback;
  return std::nullopt;
}

}  // namespace gfx
