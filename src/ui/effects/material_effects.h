// Effects that exchange the materials of a whole subtree: greying it out, and fading it through a mask texture.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"

class CguiOutline;

// While it is enabled, the graphics that were below it when it was first enabled are grey and have no CguiOutline.
class Grayscale : public Component {
 public:
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }

 private:
  struct Entry {
    Ref<ui::Graphic> graphic;
    Shared<gfx::Material> mat;
    Shared<gfx::Material> gry;
  };

  void Setup();
  void Apply(bool grey);

  std::optional<std::vector<Entry>> entries_;
  std::vector<Ref<CguiOutline>> lin_;
};

namespace ORVFW::uGUI {

// Lays a texture over its rectangle, where that was at first use; the alpha of the items is multiplied by it.
class AlphaMask : public Component {
 public:
  void Apply(Node& item);
  // One masked material serves every material of the same shader. One whose shader has no masked twin stays.
  Shared<gfx::Material> ReplaceShaderToAlphaMask(const Shared<gfx::Material>& material);

  Shared<gfx::Texture> texture;
  FIELDS(texture);

 private:
  // The scale and offset that lead from a world position to the texture.
  Vec4 Placement();

  std::optional<Vec4> placement_;
  std::vector<Shared<gfx::Material>> matList_;
};

// Has its node faded by a mask: the one it is given, or else the nearest above it.
class AlphaMaskItem : public Component {
 public:
  void SetAlphaMask(Ref<AlphaMask> alphaMask) { alphaMask_ = std::move(alphaMask); }
  void Apply() const;
  void OnStart() override;

 private:
  Ref<AlphaMask> alphaMask_;
};

}  // namespace ORVFW::uGUI
