// CharaStudio: the camera, light and texture through which one character gets into a picture of the UI.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/view.h"
#include "render/chara/owned_node.h"

// The children of the widget's template that the studio uses.
struct StudioView : View<StudioView> {
  static constexpr ViewPlace kPlaces[] = {{"RenderTextureChara/Prefab/RenderTextureCharaCtrl", ""}};
  using View::View;

  Ref<gfx::Camera> Camera = Bind<gfx::Camera>("Camera");
  Ref<Node> chara = Bind("chara");
  Ref<ui::RawImage> Texture = Bind<ui::RawImage>("Texture");
};

class CharaStudio {
 public:
  enum class Spot : std::uint8_t { kNone, kFace, kBody };

  // Binds the children of the widget's template.
  explicit CharaStudio(Node& widget);
  explicit CharaStudio(const StudioView& view);

  // Moves camera and character out of the UI, whose scale and place must not reach them. They still go with this.
  void MoveOutOfUi();
  void SetActive(bool active) const;
  // From 0 to 2: characters that are shown at the same time need different ones.
  void UseLayer(int index) const;
  // The picture takes `size` units of the UI, and is drawn with as many pixels as they cover on the screen, but no
  // more than `size`: a larger picture would only be shrunk on its way to the screen.
  void Resize(Vec2Int size);
  // Draws with the pixels that it now covers once they have stayed the same for a frame.
  void FitToScreen();

  void AddColliders(float height) const;
  // What a tap at a screen point meets, when nothing covers the picture there.
  Spot SpotAt(Vec2 point) const;

  Ref<gfx::Camera> camera;
  Ref<Node> chara;
  Ref<ui::RawImage> image;

 private:
  Vec2Int PixelsOf(Vec2Int size) const;

  OwnedNode movedCamera_;
  OwnedNode movedChara_;
  Vec2Int size_;
  Vec2Int lastWanted_;
};
