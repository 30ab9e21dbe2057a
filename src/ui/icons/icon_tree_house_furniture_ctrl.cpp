/*
 * Shows a piece of furniture as a card with frame and name. Setup stores the furniture and hides
 * the card if there is none. DispFurnitureChange then picks one of three pictures from the
 * furniture's category and texture paths, and can be called again on its own.
 */
#include "ui/icons/icon_tree_house_furniture_ctrl.h"

#include "data/tree_house/tree_house_furniture.h"

REGISTER_COMPONENT(IconTreeHouseFurnitureCtrl);

using namespace IconParts;

const IconTreeHouseFurnitureCtrl::GUI& IconTreeHouseFurnitureCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void IconTreeHouseFurnitureCtrl::Setup(const SetupParam& param) {
  // Stored before the early return, so that after an empty Setup DispFurnitureChange finds null
  // and does nothing.
  treeHouseFurnitureStatic = param.thfs;
  GetNode().SetActive(static_cast<bool>(param.thfs));
  if (!param.thfs) return;
  DispFurnitureChange();
  const GUI& gui = Gui();
  gui.texFurniture->SetRaycastTarget(false);
  Load(gui.rawImgRareFrame,
       fmt::format("Texture2D/Frame_CardInterior/interior_frame_0{}", ToInt(param.thfs->GetRarity())));
  SetText(gui.textCardName, param.thfs->GetName());
}

void IconTreeHouseFurnitureCtrl::DispFurnitureChange() const {
  if (!treeHouseFurnitureStatic) return;
  const TreeHouseFurnitureStatic& furniture = *treeHouseFurnitureStatic;
  const std::string picture = furniture.embedTexturePath();
  const std::string background = furniture.embedTexturePathSub();
  const bool hangs = furniture.category() == TreeHouseFurnitureStatic::Category::WALL_HANGINGS;
  // A character poster needs both paths to match. If only the picture does, the card falls back to
  // the thumbnail.
  const bool showsChara =
      hangs && picture.starts_with("Texture2D/Icon_Dressup/") && background.starts_with("Texture2D/Icon_Dressup_Bg/");
  const bool showsPhoto = hangs && picture.starts_with("Texture2D/Photo/Card_Photo/");

  // A hidden image isn't loaded and keeps its former picture.
  const auto present = [](const Ref<CguiRawImageCtrl>& image, bool shown, const std::string& path) {
    Show(image, shown);
    if (shown) Load(image, path);
  };
  const GUI& gui = Gui();
  // The poster images are children of this node, so it must be active for either kind to be seen.
  Show(gui.texBasePoster, showsChara || showsPhoto);
  present(gui.texPhotoPoster, showsPhoto, picture);
  present(gui.texFriendsPosterBg, showsChara, background);
  present(gui.texFriendsPosterChara, showsChara, picture);
  present(gui.texFurniture, !showsChara && !showsPhoto, furniture.infoThumbnailPath());
}
