/*
 * Keeps one child graphic for each image name of a label and lays it over the placeholder of the
 * same rank in the text. SetImageNames makes and destroys the children; Update then has Place fit
 * each one to the characters laid out there. Names must be set after the text, since a different
 * text empties them.
 */
#include "ui/text/text_with_images.h"

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "ui/effects/text_effects.h"
#include "ui/text/text_markup.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(TextWithIcon);
REGISTER_COMPONENT(TextWithRawImage);

namespace {

template <class T>
T& AddImage(Node& label, const std::string& name) {
  Node& node = Node::Create(name, label);
  node.SetLayer(label.Layer());
  node.AddRect();
  T& image = node.Add<T>();
  // Stays hidden until Place finds its spot, and being disabled makes the first placing go through
  // whatever the layout.
  image.SetEnabled(false);
  return image;
}

}  // namespace

void TextWithImages::SetText(std::string text) {
  if (text == Text()) return;
  Label::SetText(std::move(text));
  SetImageNames({});
}

// Rebuilds only what follows the common beginning: from a, b, c to a, x, c the first picture
// stays, b and c are destroyed, x and c made. A name without a picture takes a null entry, so both
// lists share their indices.
void TextWithImages::SetImageNames(std::vector<std::string> names) {
  const auto kept = static_cast<std::size_t>(std::ranges::mismatch(names_, names).in1 - names_.begin());
  for (; images_.size() > kept; images_.pop_back()) {
    if (images_.back()) images_.back()->GetNode().Destroy();
  }
  names_ = std::move(names);
  while (images_.size() < names_.size()) images_.push_back(MakeImage(names_[images_.size()]));
}

void TextWithImages::Update() {
  std::size_t from = 0;
  // Walks a copy, because a hook run by OnPlaced may change the names, and images_ with them,
  // during the loop.
  for (const Ref<ui::Graphic>& image : std::vector(images_)) {
    const std::size_t placeholder = Text().find(kPlaceholder, from);
    if (placeholder == std::string::npos) return;
    from = placeholder + kPlaceholder.size();
    // An icon that could not be made keeps its placeholder empty.
    if (!image) continue;
    Place(*image, placeholder);
  }
}

void TextWithImages::Place(ui::Graphic& image, std::size_t placeholder) {
  const Vec2 shape = Prepare(image);
  const std::optional<Rect> first = QuadAt(placeholder);
  const std::optional<Rect> last = QuadAt(placeholder + kPlaceholder.size() - 1);
  // A zero width must stop here, since the size below is divided by it.
  if (shape.x == 0 || !first || !last) return image.SetEnabled(false);

  Vec3 left(first->x, first->Center().y, 0);
  Vec3 right(last->Max().x, last->Center().y, 0);
  if (const auto* italic = GetNode().Peek<Italic>()) {
    left = italic->GetTransformItalic().transform(left);
    right = italic->GetTransformItalic().transform(right);
  }
  const Vec2 pivot = GetRect().Pivot();
  // The height follows the picture's proportions: a 64 by 32 sprite over 20 units of text becomes
  // 20 by 10 at iconScale 1.
  const RectLayout layout{.anchorMin = pivot,
                          .anchorMax = pivot,
                          .anchoredPosition = (left + right) / 2.0F,
                          .sizeDelta = shape / shape.x * glm::distance(left, right) * iconScale};
  // An unchanged place ends here, so the update hooks run only when a picture appears, moves or
  // changes size.
  if (image.IsEnabled() && image.GetRect().Layout() == layout) return;
  image.GetRect().SetLayout(layout);
  image.SetEnabled(true);
  OnPlaced(image);
}

Ref<ui::Graphic> TextWithIcon::MakeImage(const std::string& name) {
  const Icon* entry = TextManager::FindIcon(name);
  if (!entry) return nullptr;
  ui::Image& image = AddImage<ui::Image>(GetNode(), name);
  image.GetNode().SetLocalScale({entry->scale, entry->scale, 1});
  image.SetSprite(entry->sprite);
  image.material = entry->material;
  TextManager::Hooks().onCreateImage(*this, image, *entry);
  return image;
}

Vec2 TextWithIcon::Prepare(ui::Graphic& image) {
  const Shared<ui::Sprite>& sprite = static_cast<ui::Image&>(image).GetSprite();
  return sprite ? sprite->Size() : Vec2(0);
}

void TextWithIcon::OnPlaced(ui::Graphic& image) {
  TextManager::Hooks().onUpdateImage(*this, static_cast<ui::Image&>(image));
}

Ref<ui::Graphic> TextWithRawImage::MakeImage(const std::string& name) {
  ui::RawImage& image = AddImage<ui::RawImage>(GetNode(), name);
  Prepare(image);
  TextManager::Hooks().onCreateRawImage(*this, image, name);
  return image;
}

Vec2 TextWithRawImage::Prepare(ui::Graphic& image) {
  auto& raw = static_cast<ui::RawImage&>(image);
  raw.SetUvRect(uvRect);
  if (mat) raw.material = mat;
  // Half the width of a 256 by 128 texture gives 128 by 128.
  return raw.GetTexture() ? Vec2(raw.GetTexture()->Size()) * uvRect.Size() : Vec2(0);
}

void TextWithRawImage::OnPlaced(ui::Graphic& image) {
  TextManager::Hooks().onUpdateRawImage(*this, static_cast<ui::RawImage&>(image));
}

}  // namespace ORVFW::uGUI
