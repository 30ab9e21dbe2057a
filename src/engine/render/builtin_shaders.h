// The shaders that the engine brings; docs/engine-drawing.md lists their properties.
#pragma once

#include "engine/render/shader.h"

namespace gfx {

extern const Shader kToonShader;
extern const Shader kUnlitShader;
extern const Shader kParticleShader;
extern const Shader kSkyShader;

// For a shader of the game's that draws meshes and needs only a fragment source of its own. It hands on `vec4 vColor`
// (premultiplied, with the tint and _Alpha), `vec2 vUv` when there is a _MainTex, and `float vFog` under FOG.
extern const std::string_view kMeshVertexSource;

}  // namespace gfx
