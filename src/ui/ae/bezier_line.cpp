/*
 * Samples a curve through three points and builds a strip of quads along it. Update copies the
 * nodes' positions into stored points, and BuildMesh reads only those, so a fixed line needs no
 * nodes.
 */
#include "ui/ae/bezier_line.h"

#include "engine/ui/raw_image.h"

REGISTER_COMPONENT(BezierLine);

Vec2 BezierLine::BezierCurve(float rate, Vec2 start, Vec2 controll, Vec2 end) {
  // At rate 0.5 with points at 0, 4 and 8 the quadratic gives 4, and the last blend moves it to 6.
  return Lerp(Lerp(Lerp(start, controll, rate), Lerp(controll, end, rate), rate), end, rate);
}

void BezierLine::OnEnable() {
  Graphic::OnEnable();
  // Takes the points at once, without waiting for the next frame's Update.
  Update();
}

void BezierLine::Update() {
  if (m_is_position_fixed || !m_start || !m_end || !m_controll) return;
  Change(m_start_v_, Vec2(m_start->LocalPosition()));
  Change(m_end_v_, Vec2(m_end->LocalPosition()));
  Change(m_controll_v_, Vec2(m_controll->LocalPosition()));
}

void BezierLine::BuildMesh(ui::Mesh& mesh) {
  const ui::RawImage* image = m_image ? m_image->Peek<ui::RawImage>() : nullptr;
  const Rect uv = image ? image->UvRect() : Rect{0, 0, 1, 1};
  if (image) mesh.texture = image->GetTexture();

  const auto pointAt = [this](int sample) {
    const float rate =
        m_min_rate_ + (m_max_rate_ - m_min_rate_) * static_cast<float>(sample) / static_cast<float>(m_samples_);
    return BezierCurve(rate, m_start_v_, m_controll_v_, m_end_v_);
  };
  const auto vertex = [this](Vec2 point, float u, float v) { return ui::Vertex{Vec3(point, 0), {u, v}, GetColor()}; };
  Vec2 fromSide;
  for (int sample = 1; sample < m_samples_; ++sample) {
    const Vec2 from = pointAt(sample - 1);
    const Vec2 to = pointAt(sample);
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (m_width_ / 2);
    if (sample == 1) fromSide = side;
    mesh.AddQuad(vertex(from - fromSide, uv.Max().x, uv.y), vertex(from + fromSide, uv.Max().x, uv.Max().y),
                 vertex(to + side, uv.x, uv.Max().y), vertex(to - side, uv.x, uv.y));
    // The next piece starts from this piece's end edge, so the band has no gaps at bends.
    fromSide = side;
  }
}
