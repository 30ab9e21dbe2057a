// CguiRenderTextureCharaCtrl: marks the place in a screen's template where a RenderTextureChara is created.
#pragma once

#include "engine/scene/node.h"

class RenderTextureChara;

class CguiRenderTextureCharaCtrl final : public Component {
 public:
  // A widget that is this node's child takes them in its first frame.
  struct Param {
    Vec2 postion;
    Vec3 rotation;
    float fieldOfView = 30;
    RECORD(postion, rotation, fieldOfView);
  };

  // Gives the widget that exists, if one does.
  RenderTextureChara& Create();
  // Destroys the widget, not this component.
  void Destroy();
  // Empty while there is no widget, as is `renderTextureChara`.
  Ref<Node> GetCharaTransform() const;

  void OnCreate() override;

  Ref<RenderTextureChara> renderTextureChara;
  Param param;
  // The widget's parent; this node when empty.
  Ref<Node> trans;
  bool disableAwakeCreate = false;
  FIELDS(param, trans, disableAwakeCreate);
};
