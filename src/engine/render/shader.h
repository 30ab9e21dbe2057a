// Shader: a pair of GLSL ES 3.00 sources under a name, compiled when drawn, once for each set of keywords.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl.h"

namespace gfx {

// The sources have no #version or precision line. A vertex source may use the inputs aPosition, aUv, aColor, aNormal
// and aExtra without declaring them; a fragment source writes a premultiplied colour to fragColor. Uniforms whose names
// begin with an underscore are the material's properties, and a texture property _Name that is set defines HAS_Name.
struct ShaderSource {
  std::string_view name;
  // When empty: one that covers the target and hands on `vec2 vUv`, as post effects need.
  std::string_view vertex;
  std::string_view fragment;
  // What a new material starts with.
  DrawState state;
  // The numbers, colours and vectors that a material need not set.
  std::vector<std::pair<std::string_view, Vec4>> defaults;
};

// One compiled variant. Its setters act on the program in use, and ignore a uniform that it lacks.
class Program {
 public:
  struct Uniform {
    std::string name;
    int location;
    // 1 to 4 floats, or 0 for a texture.
    int floats;
  };

  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, const Mat4& value) const;
  // Tells a sampler its texture unit.
  void SetUnit(std::string_view uniform, int unit) const;

  const std::vector<Uniform>& Properties() const { return properties_; }

 private:
  friend class Shader;

  void Build(const ShaderSource& source, std::string_view keywords);
  int Locate(std::string_view uniform) const;

  GlObject object_{GlObject::Kind::kProgram};
  std::vector<Uniform> uniforms_;
  std::vector<Uniform> properties_;
  // Put in use since the last ForgetUnused.
  bool used_ = false;
};

// Define a shader as a constant in the source file that needs it, which also registers its name:
//   const gfx::Shader kSepia({.name = "sepia", .fragment = R"(...)", .state = gfx::kOverwrite});
class Shader {
 public:
  explicit Shader(ShaderSource source);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Null for a name that no shader has, where Named throws.
  static const Shader* Find(std::string_view name);
  static const Shader& Named(std::string_view name);

  std::string_view Name() const { return source_.name; }
  const DrawState& State() const { return source_.state; }
  const Vec4* FindDefault(std::string_view property) const;

  // While drawing: puts the variant with these macros ("FOG TINT=_Glow") in use. Throws when it does not compile.
  const Program& Use(std::string_view keywords = {}) const;

  // Gives back the device's compiled program of every variant that has not been put in use since the last call, to be
  // compiled again when it is next used: the device keeps its machine code for each one, and what a scene left uses
  // would otherwise stay with it. The number given back.
  static int ForgetUnused();

 private:
  ShaderSource source_;
  mutable std::map<std::string, Program, std::less<>> variants_;
};

}  // namespace gfx
