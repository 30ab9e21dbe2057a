/*
 * Plays a keyframed composition as a UI image. PlayUpdate moves the play time at most once a
 * frame, and Evaluate then has the engine lay out the quads, which BuildMesh copies into the mesh.
 * Edits go to a private working copy of the source clip and mark the image stale, since Evaluate
 * does nothing while time, bounds, colour and content are unchanged. Reloading drops that copy
 * together with its edits.
 */
#include "ui/ae/ae_image.h"

#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/scene/world.h"
#include "engine/ui/shaders.h"
#include "ui/ae/ae_util.h"
#include "ui/ae/footage_sheet.h"

namespace AEAuth3 {

REGISTER_COMPONENT(AEImage);

namespace {

// Keeps the last frame's time from rounding into the frame before.
constexpr float kNudge = 0.000001F;

// Held as a world system, so images without a material of their own share this one.
struct DefaultMaterial {
  Shared<gfx::Material> material = MakeShared<gfx::Material>(ui::kPremultipliedShader);
};

// The composition's origin goes to the rect's top left and its y axis is flipped. A 200 by 100
// composition in a 400 by 300 rect scales by 2 and -3, with their mean size 2.5 for depth. The
// lower limit of 1 avoids dividing by zero.
Mat4 CompositionToRect(const CompItem& comp, const Rect& bounds) {
  const Vec2 scale = bounds.Size() / Vec2(std::max(comp.width, 1), std::max(comp.height, 1));
  Mat4 matrix;
  Util::MatrixTranslate(matrix, {bounds.x, bounds.Max().y, 0});
  Util::MatrixScale(matrix, {scale.x, -scale.y, (std::abs(scale.x) + std::abs(scale.y)) / 2});
  return matrix;
}

Routine UntilEnded(Ref<AEImage> image) {
  // The wait also ends when the image is destroyed or stops running, so a waiting routine does not
  // hang on it.
  co_await Until([&] { return !image || !image->IsRunning() || image->end(); });
}

}  // namespace

void AEImage::OnCreate() {
  if (!material) material = World::System<DefaultMaterial>().material;
}

void AEImage::SetSourceClip(Shared<SourceClip> clip) {
  m_SourceClip_ = std::move(clip);
  ReloadComposition();
}

void AEImage::SetPlayTime(float time) {
  m_PlayTime_ = time;
  end_ = false;
  SetVerticesDirty();
}

void AEImage::SetPlayInTime(float time) {
  m_PlayInTime_ = time;
  end_ = false;
}

void AEImage::SetPlayOutTime(float time) {
  m_PlayOutTime_ = time;
  end_ = false;
}

void AEImage::Replay(bool loop) {
  SetPlayInTime(0);
  SetPlayOutTime(duration());
  SetPlayTime(0);
  playLoop = loop;
  playSpeed = 1;
  autoPlay = true;
}

Routine AEImage::Finished() { return UntilEnded(this); }

float AEImage::duration() { return mainComposition() ? mainComposition()->duration : 0; }

float AEImage::frameRate() { return mainComposition() ? mainComposition()->frameRate : 1; }

SourceClip& AEImage::Working() {
  // The clip is copied at first use, so layer edits leave the shared source clip as it was.
  if (!working_) working_ = m_SourceClip_ ? *m_SourceClip_ : SourceClip();
  return *working_;
}

CompItem* AEImage::GetComposition(int index) {
  return HasIndex(Working().compositions, index) ? &working_->compositions[index] : nullptr;
}

FootageItem* AEImage::GetFootage(int index) {
  return HasIndex(Working().footages, index) ? &working_->footages[index] : nullptr;
}

CompItem* AEImage::GetComposition(std::string_view compName) {
  return GetComposition(Util::GetCompositionIndex(Working().compositions, compName));
}

FootageItem* AEImage::GetFootage(std::string_view footageName) {
  return GetFootage(Util::GetFootageIndex(Working().footages, footageName));
}

Layer* AEImage::GetLayer(std::string_view layerName) { return Util::GetLayer(Working().compositions, layerName); }

const LayerTransform* AEImage::GetLayerTransform(const Layer* layer) {
  if (!layer) return nullptr;
  // Brings the layout up to this frame first; otherwise the transform could be that of an earlier
  // time.
  PlayUpdate();
  return engine_.GetLayerTransform(layer);
}

bool AEImage::SetLayerFootage(std::string_view layerName, std::string_view footageName) {
  SourceClip& clip = Working();
  if (!Util::SetLayerFootage(clip.compositions, layerName, clip.footages, footageName)) return false;
  SetVerticesDirty();
  return true;
}

bool AEImage::SetLayerVisible(std::string_view layerName, bool visible) {
  if (!Util::SetLayerVisible(Working().compositions, layerName, visible)) return false;
  SetVerticesDirty();
  return true;
}

void AEImage::SetComposition(std::vector<CompItem> compositions, std::vector<FootageItem> footages) {
  // The reload has to come first, as it discards the working copy. The next call makes a fresh
  // one, which keeps the source clip's other data, such as its sheet.
  ReloadComposition();
  Working().compositions = std::move(compositions);
  Working().footages = std::move(footages);
}

void AEImage::ReloadComposition() {
  // The engine looks layers up by address, so it forgets them before the copy that holds them
  // goes.
  engine_.ForgetLayers();
  working_.reset();
  ++compositionVersion_;
  SetVerticesDirty();
}

void AEImage::SetVerticesDirty() {
  stale_ = true;
  MarkDirty();
}

void AEImage::SetNativeSize() {
  if (const CompItem* comp = mainComposition()) TakeSize(Vec2(comp->width, comp->height));
}

void AEImage::PlayUpdate() {
  // Several calls may come in one frame; only the first finds another frame number stored and
  // advances the time.
  if (std::exchange(advancedFrame_, FrameTime::Frame()) != FrameTime::Frame()) Advance();
  if (Evaluate()) MarkDirty();
}

void AEImage::Advance() {
  const float delta = IsUnscaledTime ? FrameTime::UnscaledDelta() : FrameTime::Delta();
  if (delta <= 0 || !autoPlay) return;
  // The last position is the start of the last frame: 2 seconds at 30 frames a second gives about
  // 1.9667.
  const float lastFrame = frameRate() == 0 ? 0 : duration() - 1 / frameRate() + kNudge;
  const auto held = [lastFrame](float time) { return std::max(0.0F, std::min(lastFrame, time)); };
  // The in and out times may come in either order; both are held between 0 and the last frame.
  const float lower = held(std::min(m_PlayInTime_, m_PlayOutTime_));
  const float upper = held(std::max(m_PlayInTime_, m_PlayOutTime_));

  float time = m_PlayTime_ + delta * playSpeed;
  // A loop jumps to the opposite bound, and the time by which it overshot is dropped.
  if (playSpeed < 0 && time < lower) time = playLoop ? upper : lower;
  if (playSpeed >= 0 && time > upper) time = playLoop ? lower : upper;
  // The end shows one advance after the bound is reached: the first clamp still moves the time,
  // the next finds it unmoved. A speed of 0 counts as a pause, not an end.
  end_ = time == m_PlayTime_ && playSpeed != 0;
  if (time != m_PlayTime_) SetPlayTime(time);
}

bool AEImage::Evaluate() {
  const Rect& bounds = GetRect().Bounds();
  if (!stale_ && bounds == evaluatedBounds_ && GetColor() == evaluatedColor_) return false;
  stale_ = false;
  evaluatedBounds_ = bounds;
  evaluatedColor_ = GetColor();
  const CompItem* comp = mainComposition();
  if (!comp) return false;
  evaluatedSheet_ = working_->sheet;
  engine_.PlayUpdate(*this, *comp, CompositionToRect(*comp, bounds), GetColor(), m_PlayTime_, blendingMode());
  ++updateTick_;
  return true;
}

// Drawing never moves the play position, so a game runs the same with and without a window.
void AEImage::BuildMesh(ui::Mesh& mesh) {
  Evaluate();
  if (engine_.Vertices().empty()) return;
  // A texture set on the image wins over the sheet's.
  mesh.texture = m_Texture_ || !evaluatedSheet_ ? m_Texture_ : evaluatedSheet_->GetTexture();
  for (const VertexData& quad : engine_.Vertices()) {
    const auto corner = [&quad](int index) { return ui::Vertex{quad.point[index], quad.uv[index], quad.color}; };
    mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
  }
}

}  // namespace AEAuth3
