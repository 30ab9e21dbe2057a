#include "render/render_texture/chara_studio.h"

#include "engine/platform/screen.h"
#include "engine/render/collider.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/raw_image.h"
#include "render/layers/game_layers.h"
#include "render/stage/named_nodes.h"

namespace {

constexpr int kSamples = 2;
// From above and to the side of the camera, which looks along -z.
const Vec3 kLightEuler(35, 150, 0);

Node& SharedBase() {
  const std::string name = "RenderTexture Base";
  for (const Ref<Node>& root : World::Current().Roots()) {
    if (root->Name() == name) return *root;
  }
  Node& base = Node::Create(name);
  Node& light = Node::Create("RenderTexture Directional light", base);
  light.SetLayer(GameLayer::kUIRenderChara);
  light.SetLocalEuler(kLightEuler);
  LayerMask mask = 0;
  for (int i = 0; i < GameLayer::kUIRenderCharaCount; ++i) mask |= MaskOfLayer(GameLayer::kUIRenderChara + i);
  light.Add<gfx::Light>().SetCullingMask(mask);
  return base;
}

void FitCapsule(Node& chara, const std::string& name, float bottom, float top, float radius) {
  const Ref<Node> present = NamedNodes(chara).Named(name);
  auto& capsule = (present ? *present : Node::Create(name, chara)).GetOrAdd<gfx::CapsuleCollider>();
  capsule.center = {0, (bottom + top) / 2, 0};
  capsule.height = top - bottom;
  capsule.radius = radius;
}

}  // namespace

CharaStudio::CharaStudio(Node& widget) : CharaStudio(StudioView(widget)) {}

CharaStudio::CharaStudio(const StudioView& view) : camera(view.Camera), chara(view.chara), image(view.Texture) {}

void CharaStudio::MoveOutOfUi() {
  movedCamera_.Reset(camera->GetNode());
  movedChara_.Reset(chara);
  movedCamera_->SetParent(SharedBase());
  movedChara_->SetParent(SharedBase());
}

void CharaStudio::SetActive(bool active) const {
  if (camera) camera->GetNode().SetActive(active);
  if (chara) chara->SetActive(active);
}

void CharaStudio::UseLayer(int index) const {
  chara->SetLayer(GameLayer::kUIRenderChara + index);
  camera->SetCullingMask(MaskOfLayer(chara->Layer()));
}

void CharaStudio::Resize(Vec2Int size) {
  size_ = size;
  image->GetNode().GetRect().SetSize(size);
  camera->target = nullptr;
  FitToScreen();
}

void CharaStudio::FitToScreen() {
  // While the picture zooms, as a window that opens does, it keeps its pixels; they follow once the zoom has rested.
  const Vec2Int wanted = PixelsOf(size_);
  const bool rests = std::exchange(lastWanted_, wanted) == wanted;
  if (camera->target && (camera->target->Size() == wanted || !rests)) return;
  const int samples = std::min(kSamples, gfx::Display::Get().Samples());
  camera->target = MakeShared<gfx::RenderTexture>(gfx::TargetFormat{.size = wanted, .samples = samples});
  image->SetTexture(camera->target);
}

Vec2Int CharaStudio::PixelsOf(Vec2Int size) const {
  const ui::Canvas* canvas = ui::Canvas::RootOf(image->GetNode());
  if (!canvas || !canvas->IsRunning() || size.x <= 0 || size.y <= 0) return size;
  // Rendered pixels for each unit of the picture.
  const Vec2 scale = ui::ScreenRect(image->GetNode()).Size() / Vec2(size) * platform::Screen::Current().PixelScale();
  const float least = std::min(scale.x, scale.y);
  if (!(least > 0) || least >= 1) return size;
  // Shrunk to less than half, a picture of several pixels for each shown one smooths the small figure as more samples
  // would, and edge smoothing alone would show its steps: it then keeps twice the pixels.
  const float kept = least >= 0.5F ? least : std::min(2 * least, 1.0F);
  return glm::max(Vec2Int(glm::round(Vec2(size) * kept)), Vec2Int(1));
}

void CharaStudio::AddColliders(float height) const {
  const float neck = height * 2 / 3;
  const float radius = (height - neck) / 2;
  FitCapsule(*chara, "Head", neck, height, radius);
  FitCapsule(*chara, "Body", 0, neck, radius);
}

CharaStudio::Spot CharaStudio::SpotAt(Vec2 point) const {
  Node& picture = image->GetNode();
  image->raycast = true;
  const bool isOnTop = ui::TopHitAt(point) == Ref(picture);
  image->raycast = false;
  const std::optional<Vec2> local = isOnTop ? ui::ScreenToLocal(picture, point) : std::nullopt;
  if (!local) return Spot::kNone;

  const Rect& bounds = picture.GetRect().Bounds();
  const gfx::Ray ray = camera->ScreenRay(camera->ViewportToScreen({(*local - bounds.Min()) / bounds.Size(), 0}));
  // The characters of all pictures stand in one place.
  for (const gfx::RayHit& hit : gfx::RaycastAll(ray)) {
    const Node& part = hit.collider->GetNode();
    if (part.Parent() == chara) return part.Name() == "Head" ? Spot::kFace : Spot::kBody;
  }
  return Spot::kNone;
}
