#include "ui/icons/icon_tree_house_furniture_ctrl.h"

#include "data/tree_house/tree_house_furniture.h"

REGISTER_COMPONENT(IconTreeHouseFurnitureCtrl);

using namespace IconParts;

void IconTreeHouseFurnitureCtrl::Setup(const SetupParam& param) {
  treeHouseFurnitureStatic = param.thfs;
  GetNode().SetActive(static_cast<bool>(param.thfs));
  if (!param.thfs) return;
  DispFurnitureChange();
  if (texFurniture) texFurniture->SetRaycastTarget(false);
  Load(rawImgRareFrame, fmt::format("Texture2D/Frame_CardInterior/interior_frame_0{}", ToInt(param.thfs->GetRarity())));
  SetText(textCardName, param.thfs->GetName());
}

void IconTreeHouseFurnitureCtrl::DispFurnitureChange() const {
  if (!treeHouseFurnitureStatic) return;
  const TreeHouseFurnitureStatic& furniture = *treeHouseFurnitureStatic;
  const std::string picture = furniture.embedTexturePath();
  const std::string background = furniture.embedTexturePathSub();
  const bool hangs = furniture.category() == TreeHouseFurnitureStatic::Category::WALL_HANGINGS;
  const bool showsChara =
      hangs && picture.starts_with("Texture2D/Icon_Dressup/") && background.starts_with("Texture2D/Icon_Dressup_Bg/");
  const bool showsPhoto = hangs && picture.starts_with("Texture2D/Photo/Card_Photo/");

  const auto present = [](const Ref<CguiRawImageCtrl>& image, bool shown, const std::string& path) {
    Show(image, shown);
    if (shown) Load(image, path);
  };
  Show(texBasePoster, showsChara || showsPhoto);
  present(texPhotoPoster, showsPhoto, picture);
  present(texFriendsPosterBg, showsChara, background);
  present(texFriendsPosterChara, showsChara, picture);
  present(texFurniture, !showsChara && !showsPhoto, furniture.infoThumbnailPath());
}
