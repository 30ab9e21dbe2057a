// DebugGrid: a flat grid of lines around its node, as a floor or wall to measure a scene against.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class DebugGrid final : public Component {
 public:
  MEMBER_ENUM(Face, xy, zx, yz);

  struct Setting {
    float gridSize = 1;
    int size = 20;
    Color color = Color::White();
    Face face = Face::zx;
    // Drawn among the scene's things, hidden behind nearer ones; else over everything.
    bool back = true;
    RECORD(gridSize, size, color, face, back);
  };
  // Depth-tested, and drawn over everything.
  static constexpr const char* kBackShader = "Sprites/Default";
  static constexpr const char* kFrontShader = "GUI/Text Shader";

  // The grid's vertices in the plane of x and y: per cell line k, one line along y and one along x.
  static std::vector<gfx::Vertex> GridVertices(const Setting& setting);
  static std::vector<gfx::Vertex> RotationVertices(const std::vector<gfx::Vertex>& vertices, Vec3 direction);
  static Vec3 FaceDirection(Face face);

  void OnStart() override;
  // Rebuilds the lines into the mesh, which it returns; none without one.
  Shared<gfx::Mesh> ReGrid(const Shared<gfx::Mesh>& target);
  // After an edit: keeps the cell width and count positive, and rebuilds.
  void OnValidate();
  void OnFieldsChanged() override { OnValidate(); }

  Setting setting;
  Setting preSetting;
  Shared<gfx::Mesh> mesh;
  FIELDS(setting);
};
