// AEImage: the graphic that plays a keyframed 2D animation, stretched over its rectangle.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/ui/graphic.h"
#include "ui/ae/play_engine.h"

namespace AEAuth3 {

class AEImage : public ui::Graphic, public IRenderer {
 public:
  const Shared<SourceClip>& sourceClip() const { return m_SourceClip_; }
  // Drops the edits that were made to layers.
  void SetSourceClip(Shared<SourceClip> clip);
  void SetTexture(const Shared<gfx::Texture>& texture) { Change(m_Texture_, texture); }
  std::uint8_t blendingMode() const { return static_cast<std::uint8_t>(m_BlendingMode_); }

  // Setting any of the three clears end(). The bounds of the range may come in either order.
  float playTime() const { return m_PlayTime_; }
  float playInTime() const { return m_PlayInTime_; }
  float playOutTime() const { return m_PlayOutTime_; }
  void SetPlayTime(float time);
  void SetPlayInTime(float time);
  void SetPlayOutTime(float time);
  // True from the first frame in which it should have moved and could not.
  bool end() const { return end_; }

  // Plays the whole animation from its start.
  void Replay(bool loop = false);
  // Until end(), or until it is hidden or destroyed.
  Routine Finished();

  float duration();
  float frameRate();
  CompItem* mainComposition() { return GetComposition(0); }
  // Counts the evaluations, and the times that the compositions were replaced.
  int updateTick() const { return updateTick_; }
  int CompositionVersion() const { return compositionVersion_; }

  // These point into this image's own copy of the clip, until that is replaced. Null or false for what it lacks.
  CompItem* GetComposition(int index) override;
  FootageItem* GetFootage(int index) override;
  CompItem* GetComposition(std::string_view compName);
  FootageItem* GetFootage(std::string_view footageName);
  Layer* GetLayer(std::string_view layerName);
  const LayerTransform* GetLayerTransform(const Layer* layer);
  bool SetLayerFootage(std::string_view layerName, std::string_view footageName);
  bool SetLayerVisible(std::string_view layerName, bool visible);
  void SetComposition(std::vector<CompItem> compositions, std::vector<FootageItem> footages);
  void ReloadComposition();

  // Advances at most once in a frame, and evaluates when something has changed.
  void PlayUpdate();
  // After a layer was changed in place.
  void SetVerticesDirty();

  void Update() override { PlayUpdate(); }
  void OnCreate() override;
  void OnFieldsChanged() override { SetVerticesDirty(); }
  void SetNativeSize() override;
  bool IsHit(Vec2 /*point*/) const override { return false; }

  bool autoPlay = true;
  bool playLoop = true;
  // Negative plays backwards.
  float playSpeed = 1;
  bool IsUnscaledTime = false;

  DERIVED_FIELDS(Graphic, m_SourceClip_, m_Texture_, m_BlendingMode_, m_PlayTime_, autoPlay, playLoop, playSpeed,
                 m_PlayInTime_, m_PlayOutTime_, IsUnscaledTime);

 protected:
  void BuildMesh(ui::Mesh& mesh) override;

 private:
  SourceClip& Working();
  void Advance();
  bool Evaluate();

  Shared<SourceClip> m_SourceClip_;
  Shared<gfx::Texture> m_Texture_;
  int m_BlendingMode_ = BlendingMode::Normal;
  float m_PlayTime_ = 0;
  float m_PlayInTime_ = 0;
  float m_PlayOutTime_ = std::numeric_limits<float>::max();

  // Made when it is first needed.
  std::optional<SourceClip> working_;
  PlayEngine engine_;
  // What the engine's quads were made with.
  Shared<FootageSheet> evaluatedSheet_;
  Rect evaluatedBounds_;
  Color evaluatedColor_;
  std::int64_t advancedFrame_ = -1;
  int updateTick_ = 0;
  int compositionVersion_ = 0;
  bool stale_ = true;
  bool end_ = false;
};

}  // namespace AEAuth3

using AEAuth3::AEImage;
