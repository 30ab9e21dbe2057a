// BezierLine: a textured band of even width along a curve through three points, such as a route on a map.
#pragma once

#include "engine/ui/graphic.h"

class BezierLine : public ui::Graphic {
 public:
  // The quadratic curve, pulled towards its end once more.
  static Vec2 BezierCurve(float rate, Vec2 start, Vec2 controll, Vec2 end);

  BezierLine() { maskable = false; }

  float Width() const { return m_width_; }
  float MaxRate() const { return m_max_rate_; }
  float MinRate() const { return m_min_rate_; }
  int Samples() const { return m_samples_; }
  void SetWidth(float width) { Change(m_width_, width); }
  void SetSamples(int samples) { Change(m_samples_, samples); }

  void OnEnable() override;
  void Update() override;

  // Holds the RawImage whose picture every piece of the band shows. Without one the band is plain.
  Ref<Node> m_image;
  // The line follows their local positions, unless its points are fixed.
  Ref<Node> m_start;
  Ref<Node> m_end;
  Ref<Node> m_controll;
  bool m_is_position_fixed = false;

  DERIVED_FIELDS(Graphic, m_width_, m_max_rate_, m_min_rate_, m_samples_, m_image, m_start, m_end, m_controll,
                 m_start_v_, m_end_v_, m_controll_v_, m_is_position_fixed);

 protected:
  void BuildMesh(ui::Mesh& mesh) override;

 private:
  float m_width_ = 20;
  float m_max_rate_ = 1;
  float m_min_rate_ = 0;
  int m_samples_ = 20;
  Vec2 m_start_v_;
  Vec2 m_end_v_;
  Vec2 m_controll_v_;
};
