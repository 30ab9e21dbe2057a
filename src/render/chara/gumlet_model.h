// GumletModel: a character that is only a picture on a board, which breathes and can change its picture.
#pragma once

#include <string>

#include "render/chara/owned_node.h"

class CharaAssets;
namespace gfx {
class MeshRenderer;
}

class GumletModel {
 public:
  explicit GumletModel(CharaAssets& assets) : assets_(assets) {}

  // False for every other character, and until it has been built.
  explicit operator bool() const { return static_cast<bool>(gumletObj_); }
  void Build(const std::string& path, const Ref<Node>& holder, bool active);

  // Ignored while another picture is on its way.
  void SetGumletTex(const std::string& tex);
  void TakeLoadedTexture();
  void SetActive(bool active) const;
  void setGumlet(int layer, float alpha) const;
  void Breathe();

 private:
  CharaAssets& assets_;
  OwnedNode gumletObj_;
  Ref<gfx::MeshRenderer> renderer_;
  std::string gumletTex_;
  std::string gumletReq_;
  // In degrees.
  float gumletBreath_ = 0;
};
