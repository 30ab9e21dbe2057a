/*
 * Keeps shaders by name and compiles a program for each keyword text when it is first put in use.
 * Constructing a Shader only registers it; Shader::Use finds or builds the variant, marks it used
 * and binds it, after which the Program's setters may be called. Build puts a header, the keywords
 * as macros and the shared declarations before the sources, then records the uniforms that the
 * linked program has. ForgetUnused drops device programs but keeps their map entries, so a later
 * Use compiles them again.
 */
#include "engine/render/shader.h"

#include <array>
#include <utility>

#include <epoxy/gl.h>

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"

namespace gfx {
namespace {

// Half precision is slower than full on a software renderer, which has to convert.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
// Fixed locations let one vertex layout serve every program. Whatever feeds the attributes must
// use the same numbers.
constexpr std::string_view kVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aExtra;
)";
constexpr std::string_view kFragmentOutput = "out vec4 fragColor;\n";
// Expects positions from 0 to 1: a corner at 0 lands on -1 and one at 1 on 1, the edges of clip
// space. With z equal to w it lies on the far plane.
constexpr std::string_view kCoveringVertex = R"(
out vec2 vUv;
void main() {
  vUv = aPosition.xy;
  gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 1.0, 1.0);
})";

using Message = std::array<char, 2048>;

// A static inside the function exists by the first call, even when shader constants of several
// source files register before main, in no set order. The keys are views and the values plain
// pointers, so a shader and its name must outlive every look-up.
std::map<std::string_view, const Shader*>& Registry() {
  static std::map<std::string_view, const Shader*> shaders;
  return shaders;
}

void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string_view shaderName) {
  const GLuint shader = glCreateShader(stage);
  // Runs on failure too. After success the shader is still attached, so the device only marks it
  // and frees it once Build detaches it.
  const ScopeGuard release([shader] { glDeleteShader(shader); });
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    Message log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    Fail("the shader \"{}\" does not compile: {}", shaderName, log.data());
  }
  glAttachShader(program, shader);
}

// GL_FLOAT_VEC3 is at index 2 and gives 3. A type not listed, such as a sampler, is at -1 and
// gives 0.
int FloatsOf(GLenum type) {
  return IndexOf(std::array<GLenum, 4>{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4}, type) + 1;
}

}  // namespace

void Program::Set(std::string_view uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Program::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
// Passes 16 floats column by column from the first, the order GL expects, hence no transposing.
void Program::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x);
}
void Program::SetUnit(std::string_view uniform, int unit) const { glUniform1i(Locate(uniform), unit); }

int Program::Locate(std::string_view uniform) const {
  const Uniform* found = FindWhere(uniforms_, [uniform](const Uniform& each) { return each.name == uniform; });
  // GL silently ignores a value set at location -1, so callers need not know which uniforms a
  // variant kept.
  return found ? found->location : -1;
}

void Program::Build(const ShaderSource& source, std::string_view keywords) {
  std::string header(kHeader);
  for (const std::string_view keyword : SplitViews(keywords, " ")) {
    // "TINT=_Glow" becomes "#define TINT _Glow". Doubled or leading spaces leave empty pieces,
    // which would make a #define without a name.
    if (!keyword.empty()) header += fmt::format("#define {}\n", Replace(keyword, "=", " "));
  }
  const GLuint program = object_.Name();
  // If a stage fails to compile or link, the object goes, so the next Use builds again rather than
  // binding a broken program.
  ScopeGuard dropBroken([this] { object_.Drop(); });
  const std::string_view vertex = source.vertex.empty() ? kCoveringVertex : source.vertex;
  // The #line makes the compiler's messages count from the shader's own text, however many macros
  // come before it.
  AttachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}#line 1\n{}", header, kVertexInputs, vertex), source.name);
  AttachStage(program, GL_FRAGMENT_SHADER, fmt::format("{}{}#line 1\n{}", header, kFragmentOutput, source.fragment),
              source.name);
  glLinkProgram(program);
  // The stages were only marked for deletion: attached, the device would keep their sources and compiled forms beside
  // the program for as long as it lives.
  std::array<GLuint, 2> stages{};
  GLsizei attached = 0;
  glGetAttachedShaders(program, stages.size(), &attached, stages.data());
  for (int stage = 0; stage < attached; ++stage) glDetachShader(program, stages[stage]);
  GLint linked = 0;
  Message text{};
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    Fail("the shader \"{}\" does not link: {}", source.name, text.data());
  }
  dropBroken.Dismiss();

  // A variant dropped by ForgetUnused is built again in the same Program, whose old names and
  // locations must not linger.
  uniforms_.clear();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (int index = 0; index < count; ++index) {
    GLint elements = 0;
    GLenum type = 0;
    // Only uniforms that the linked program really uses are listed. GL reports an array as
    // "name[0]", and Locate compares whole names, so it has to be asked for that way.
    glGetActiveUniform(program, index, text.size(), nullptr, &elements, &type, text.data());
    uniforms_.push_back({text.data(), glGetUniformLocation(program, text.data()), FloatsOf(type)});
  }
  properties_ = Where(uniforms_, [](const Uniform& uniform) { return uniform.name.starts_with('_'); });
}

Shader::Shader(ShaderSource source) : source_(std::move(source)) {
  if (!Registry().emplace(source_.name, this).second) Fail("two shaders are named \"{}\"", source_.name);
}

const Shader* Shader::Find(std::string_view name) { return ValueOr(Registry(), name, nullptr); }

const Shader& Shader::Named(std::string_view name) {
  const Shader* shader = Find(name);
  if (!shader) Fail("there is no shader \"{}\"", name);
  return *shader;
}

// The pointer leads into the shader's own source and lasts as long as the shader.
const Vec4* Shader::FindDefault(std::string_view property) const {
  const auto* found = FindWhere(source_.defaults, [property](const auto& entry) { return entry.first == property; });
  return found ? &found->second : nullptr;
}

int Shader::ForgetUnused() {
  int forgotten = 0;
  for (const auto& [name, shader] : Registry()) {
    for (auto& [keywords, program] : shader->variants_) {
      // The exchange comes first so that every mark is cleared, even on a program that stays. One
      // used before this call survives it and is dropped by the next, unless used in between.
      if (std::exchange(program.used_, false) || !program.object_.Exists()) continue;
      // Use builds a program without an object anew.
      program.object_.Drop();
      ++forgotten;
    }
  }
  return forgotten;
}

const Program& Shader::Use(std::string_view keywords) const {
  // The text is the key as it stands: "FOG RIM" and "RIM FOG" are compiled as two programs. Map
  // entries do not move, so returned references stay valid as variants are added.
  auto variant = variants_.find(keywords);
  if (variant == variants_.end()) variant = variants_.try_emplace(std::string(keywords)).first;
  Program& program = variant->second;
  if (!program.object_.Exists()) program.Build(source_, keywords);
  program.used_ = true;
  glUseProgram(program.object_.Name());
  return program;
}

}  // namespace gfx
