// Short ways to fill a canvas in tests: boxes placed from their parent's corner, images, labels and a rounded sprite.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// `place` counts from the parent's lower left corner.
inline Node& AddBox(Node& parent, Rect place, std::string name = "Box") {
  Node& node = Node::Create(std::move(name), parent);
  node.AddRect().SetLayout(
      {.anchorMin = {}, .anchorMax = {}, .anchoredPosition = place.Center(), .sizeDelta = place.Size()});
  return node;
}

inline ui::Image& AddImage(Node& node, Color color, const Shared<ui::Sprite>& sprite = nullptr) {
  auto& image = node.Add<ui::Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  return image;
}

inline ui::Label& AddLabel(Node& node, std::string text, float size = 20) {
  auto& label = node.Add<ui::Label>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  return label;
}

// A white disc that is sliced into a rounded rectangle.
inline Shared<ui::Sprite> RoundedSprite(int radius) {
  constexpr int kScale = 2;
  const int reach = radius * kScale;
  auto picture = gfx::Picture::Blank(Vec2Int(2 * reach + 4));
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Vec2 beyond = glm::max(glm::abs(Vec2(x, y) + 0.5F - Vec2(reach + 2)) - 2.0F, 0.0F);
      picture.Set(x, y, Color::White().WithAlpha(Clamp01(static_cast<float>(reach) + 0.5F - glm::length(beyond))));
    }
  }
  return MakeShared<ui::Sprite>(MakeShared<gfx::Texture>(picture), kScale, ui::Insets(radius));
}
