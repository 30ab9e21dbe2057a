/*
 * Applies sprites and colours from id tables to images, and numbers the nodes of an option list.
 */
#include "ui/widgets/cgui_image_ctrl.h"

#include <utility>

#include "data/photo/photo_static_data.h"

REGISTER_COMPONENT(CguiColorCtrl);
REGISTER_COMPONENT(CguiImageCtrl);
REGISTER_COMPONENT(CguiOptionBoxCtrl);
REGISTER_COMPONENT(CguiReplaceSpriteCtrl);

void CguiImageCtrl::ReplaceColorByCguiColorCtrl(const std::string& key) const {
  if (const auto* colors = GetNode().Peek<CguiColorCtrl>()) GetImage().SetColor(colors->GetGameObjectById(key));
}

void CguiReplaceSpriteCtrl::Replace(int id) const {
  auto* image = GetNode().Peek<ui::Image>();
  if (!image) return;
  const Shared<ui::Sprite> sprite = GetSpriteById(id);
  image->SetSprite(sprite);
  // Opacity 0.8 is stored at the first id without a sprite; a second such id must not store the 0
  // set here, or the next sprite would stay invisible.
  if (sprite && hiddenAlpha) {
    image->SetAlpha(*std::exchange(hiddenAlpha, std::nullopt));
  } else if (!sprite && !hiddenAlpha) {
    hiddenAlpha = image->GetColor().a;
    image->SetAlpha(0);
  }
}

void CguiReplaceSpriteCtrl::Replace(const Node& go, int id) const {
  if (auto* image = go.Peek<ui::Image>()) image->SetSprite(GetSpriteById(id));
}

void CguiReplaceSpriteCtrl::Replace(PhotoDef::Type type) const {
  // Other types use -1, which gives no sprite unless the table has that id.
  Replace(type == PhotoDef::Type::PARAMETER ? 2 : type == PhotoDef::Type::ABILITY ? 1 : -1);
}

int CguiOptionBoxCtrl::AddOptionObj(Ref<Node> obj) {
  // An empty list starts at 1; after a last id of 7 comes 8.
  const int id = m_OptionImageList.empty() ? 1 : m_OptionImageList.back().first + 1;
  m_OptionImageList[id] = std::move(obj);
  return id;
}
