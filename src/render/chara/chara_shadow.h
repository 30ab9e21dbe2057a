// CharaShadow: what lies at a character's feet: its blob shadow, and the prop that some stand on or behind.
#pragma once

#include <string>

#include "render/chara/chara_rig.h"
#include "render/chara/owned_node.h"

class CullingCheck;
namespace gfx {
class Camera;
class Renderer;
}  // namespace gfx

class CharaShadow {
 public:
  static inline const std::string kBlobPath = "Effects/info/Ef_info_shadow";

  explicit CharaShadow(const CharaRig& rig) : rig_(rig) {}

  // Both start hidden.
  void BuildBlob();
  void BuildProp(const std::string& path);

  void Show(bool modelActive, bool shadowActive) const;
  // The prop fades with the body, on the body's layer; the blob stays on the character's own.
  void SetEnv(int ownLayer, int bodyLayer, float shownAlpha);
  void Place(float size, float height, float alpha) const;

 private:
  const CharaRig& rig_;
  OwnedNode shadow_;
  Ref<gfx::Renderer> shadowRenderer_;
  OwnedNode prop_;
  Ref<CullingCheck> shadowCull_;
  // The last one that showed the prop, which turns to it.
  Ref<gfx::Camera> shadowCamera_;
};
