// CguiImageCtrl: the game's image, and the tables from which an image takes a sprite or a colour by id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/collections.h"
#include "engine/ui/image.h"
#include "ui/widgets/cgui_behaviour.h"

namespace PhotoDef {
enum class Type;
}

class CguiImageCtrl : public CguiBehaviour {
 public:
  // The image on the same node.
  ui::Image& GetImage() const { return GetNode().Require<ui::Image>(); }

  // No sprite when there is none of that name.
  void SetImageByName(std::string_view spriteName) const { GetImage().SetSprite(ui::Sprite::Named(spriteName)); }
  // From the colour table on the same node, when there is one.
  void ReplaceColorByCguiColorCtrl(const std::string& key) const;
};

class CguiColorCtrl : public CguiBehaviour {
 public:
  // Opaque black for an id that is not in the table.
  Color GetGameObjectById(const std::string& id) const { return ValueOr(m_ColorList, id, Color::Black()); }

  OrderedMap<std::string, Color> m_ColorList;
  FIELDS(m_ColorList);
};

// An id without an entry gives no sprite, and the image then shows nothing, where an image without a sprite would fill
// its rectangle with its colour; it still takes the touches that it took.
class CguiReplaceSpriteCtrl : public Component {
 public:
  Shared<ui::Sprite> GetSpriteById(int id) const { return ValueOr(m_SpriteList, id); }
  // On the image of this node, or of `go` (which keeps its colour, and so shows its rectangle for an id without an
  // entry), when there is one.
  void Replace(int id) const;
  void Replace(const Node& go, int id) const;
  void Replace(PhotoDef::Type type) const;

  OrderedMap<int, Shared<ui::Sprite>> m_SpriteList;
  // The image's own opacity while it shows nothing, to give back with the next sprite; a copy keeps it.
  mutable std::optional<float> hiddenAlpha;
  FIELDS(m_SpriteList, hiddenAlpha);
};

// Lists nodes by number.
class CguiOptionBoxCtrl : public CguiBehaviour {
 public:
  Ref<Node> GetGameObjectById(int id) const { return ValueOr(m_OptionImageList, id); }
  template <class T>
  Ref<T> GetComponentById(int id) const {
    const Ref<Node> node = GetGameObjectById(id);
    return node ? node->Get<T>() : nullptr;
  }
  // Gives its id: one more than the last.
  int AddOptionObj(Ref<Node> obj);

  OrderedMap<int, Ref<Node>> m_OptionImageList;
  FIELDS(m_OptionImageList);
};
