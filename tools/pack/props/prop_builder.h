// Merges the `shapes` of a template's node (docs/content-stages.md) into one mesh, with a part for each finish.
#pragma once

#include "engine/render/mesh.h"
#include "tools/pack/templates/template_library.h"
#include "tools/pack/theme.h"

struct Prop {
  gfx::MeshData mesh;
  // As a renderer's field: one for each part.
  Yaml materials;
};

// The variables of `shapes` are expanded already.
Prop BuildProp(const Yaml& shapes, const Theme& theme, const TemplateLibrary& library);
