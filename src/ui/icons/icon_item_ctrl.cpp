/*
 * Shows an item in a cell that can be set up again and again. Setup returns early for an unchanged
 * item and count; otherwise Reset restores the common parts and ShowItem picks a picture by kind.
 * Characters, photos and accessories get a nested icon, made at first need and then kept hidden
 * for reuse, while other kinds load textures into the cell itself. The touch panel sends taps to
 * the screen's callback, or to the bonus photo window while a lottery list is held. Long presses
 * go to callbacks that Setup can bind to the description balloon.
 */
#include "ui/icons/icon_item_ctrl.h"

#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/home_furniture.h"
#include "data/item/data_manager_item.h"
#include "data/photo/data_manager_photo.h"
#include "data/tree_house/tree_house_furniture.h"
#include "engine/base/text.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/item_windows/item_detail_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(IconItemCtrl);

using namespace IconParts;
using SortFilterDefine::SortType;

namespace {

struct BonusPhotoSlotView : View<BonusPhotoSlotView> {
  using View::View;

  // Sits below the slot's root, so a slot without a photo can be hidden whole.
  Ref<IconPhotoCtrl> Icon_Photo = Bind<IconPhotoCtrl>("Icon_Photo");
};

// The window of the photos that give a quest's bonus.
struct BonusPhotoWindowView : View<BonusPhotoWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattleSelector/GUI/Prefab/GUI_BattleSelector_PhotoInfoWindow", ""}};
  using View::View;

  std::vector<BonusPhotoSlotView> Icon_Photo = BindViews<BonusPhotoSlotView>("Base/Window/UserInfo/Icon_Photo");
};

// A framed photo stands a little back from the icon's own frame.
constexpr float kFramedPhotoScale = 0.8F;

Shared<CharaStaticData> CharaOf(int charaId) { return DataManager::DmChara().GetCharaStaticData(charaId); }

// A character's materials, clothes and contacts carry item ids of their own; CharaOf needs the
// character's id instead.
int CharaIdOf(int itemId) { return DataManager::DmItem().ItemId2ChraId(itemId); }

// The photo at the level limit of its first rank, without its value.
void ShowAtItsBest(IconPhotoCtrl& icon, int photoId) {
  // An unknown id, such as the 0 given for an unused slot, sets the icon up with a null pack
  // instead of building one.
  const bool isKnown = static_cast<bool>(DataManager::DmPhoto().GetPhotoStaticData(photoId));
  icon.Setup({.ppd = isKnown ? PhotoPackData::MakeMaximum(photoId, false, true) : nullptr, .dispMax = true});
  icon.DispTextParam(false);
}

}  // namespace

IconItemCtrl& IconItemCtrl::Create(Node& parent) {
  return CanvasManager::RefResource().Icon_Item->Instantiate(parent).Require<IconItemCtrl>();
}

const IconItemCtrl::GUI& IconItemCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void IconItemCtrl::OnCreate() {
  Listen(TouchPanel(), {this, &IconItemCtrl::OnPointerClick}, {this, &IconItemCtrl::OnLongPress},
         {this, &IconItemCtrl::OnLongPressEnd});
}

void IconItemCtrl::initialize() {
  // Setup compares the next item with this member, and a null one matches no item.
  itemStaticBase = nullptr;
  dispNum = 0;
  // A nested icon may have hidden the panel.
  Show(TouchPanel(), true);
}

void IconItemCtrl::Setup(Shared<ItemStaticBase> isb, int num, const SetupParam& setupParam) {
  GetNode().SetActive(static_cast<bool>(isb));
  Show(Gui().markNew, false);
  // Only the item and the count are compared. The same item with count 5 again returns here even
  // if its marks or frame should differ, so such a change needs forceSetup. A null item merely
  // hides the node and keeps itemStaticBase, so the same item can reappear without a repaint.
  if (!isb || (!setupParam.forceSetup && isb == itemStaticBase && num == dispNum)) return;

  // Reset must come first: it shows the texture, the frame and the touch panel, which a nested
  // icon then hides again.
  Reset(*isb, num, setupParam);
  ShowItem(isb, setupParam);
  // Moved from only now, since Reset and ShowItem still needed it.
  itemStaticBase = std::move(isb);
  // Without useInfo the long-press callbacks stay as they are; with it, both are replaced,
  // including any that a screen added.
  if (!setupParam.useInfo) return;
  // The flag is captured by value because setupParam may be gone by the time of the press.
  callbackLCL_ = Unowned([withCount = setupParam.viewItemCount](IconItemCtrl& icon) { icon.OpenInfo(withCount); });
  callbackRL_ = [](IconItemCtrl&) { CloseInfo(); };
}

void IconItemCtrl::Reset(const ItemStaticBase& isb, int num, const SetupParam& param) {
  const GUI& gui = Gui();
  // The three material portraits are hidden through their holders, as ShowMaterial shows them.
  for (const Ref<Node>& part :
       {ParentOf(gui.charaIcon01), ParentOf(gui.charaIcon02), ParentOf(gui.charaIcon03), NodeOf(gui.charaIconDress),
        NodeOf(gui.cover), NodeOf(iconChara_), NodeOf(iconPhoto_), NodeOf(iconAccessory_)}) {
    Show(part, false);
  }
  Show(gui.TouchPanel, true);
  Show(gui.itemTexture, true);
  // Undoes the smaller scale that a framed photo leaves behind.
  gui.itemTexture->GetNode().SetLocalScale(Vec3(1));

  dispNum = num;
  // The overload without a count passes -1, which hides the number.
  Show(gui.numText, num > 0);
  if (IsShown(gui.numText)) {
    gui.numText->SetText(AmountText(num));
    const Color color = gui.numColors->GetGameObjectById(param.isCampaign ? "CAMPAIGN" : "NORMAL");
    gui.numText->SetTextColor(color);
  }

  const ItemDef::Rarity rarity = isb.GetRarity();
  // Other rarities have no frame texture to load here; whether the frame shows is up to useFrame
  // alone.
  if (rarity >= ItemDef::Rarity::STAR1 && rarity <= ItemDef::Rarity::STAR5) {
    Load(gui.rareFrame, fmt::format("Texture2D/Frame_ItemIcon/itemicon_frame{:02}", ToInt(rarity)));
  }
  Show(gui.rareFrame, param.useFrame);
  Show(gui.markGentei, param.gentei);
  Show(gui.markEvent, param.photoDrop);
  // Kept for the tap. The condition mark shows exactly when the list has entries.
  photoLottery_ = param.photoLottery;
  Show(gui.markCondition, !photoLottery_.empty());
}

void IconItemCtrl::ShowItem(const Shared<ItemStaticBase>& isb, const SetupParam& param) {
  using enum ItemDef::Kind;
  const GUI& gui = Gui();
  const int id = isb->GetId();
  switch (isb->GetKind()) {
    case CHARA:
      return ShowChara(CharaIdOf(id), param);
    case PHOTO:
      return ShowPhoto(id, param);
    case ACCESSORY_ITEM:
      return ShowAccessory(id, param);
    case RANK_UP:
      return ShowMaterial(id, gui.charaIcon02, "icon_item_gembase02");
    case PHOTO_FRAME_UP:
      // The only material with a cover; Reset hides it again for the next item.
      Show(gui.cover, true);
      Load(gui.cover, std::string(ItemDef::kIconFolder) + "icon_item_gemcover");
      return ShowMaterial(id, gui.charaIcon01, "icon_item_gembase01");
    case PROMOTE_EXT:
      return ShowMaterial(id, gui.charaIcon03, "icon_item_gembase03");
    case CLOTHES:
    case CHARA_CONTACT:
      return ShowWithPortrait(*isb, CharaIdOf(id));
    default:
      break;
  }
  // Furniture is told apart by its class, not by its kind. What is neither sort of furniture just
  // loads its own icon.
  if (const auto furniture = isb.As<HomeFurnitureStatic>()) return SetFurnitureIcon(*furniture);
  if (const auto furniture = isb.As<TreeHouseFurnitureStatic>())
    return ShowWithPortrait(*isb, furniture->iconCharaId());
  Load(gui.itemTexture, isb->GetIconName());
}

template <class Icon>
void IconItemCtrl::Nest(Ref<Icon>& icon, const Shared<Template>& source, const SetupParam& param) {
  const GUI& gui = Gui();
  // With the cell's panel hidden, touches reach the nested icon and its own long press works.
  for (const Ref<Node>& part : {NodeOf(gui.itemTexture), NodeOf(gui.rareFrame), gui.TouchPanel}) Show(part, false);
  if (icon) return;
  // Reached only when an icon is made, so enableIconScale has no effect on one that already
  // exists.
  if (!param.enableIconScale) gui.Icon_Other->SetLocalScale(Vec3(1));
  icon = source->Instantiate(gui.Icon_Other).template Require<Icon>();
}

void IconItemCtrl::ShowChara(int charaId, const SetupParam& param) {
  // Undoes what Reset showed: a character has no count.
  Show(Gui().numText, false);
  Nest(iconChara_, CanvasManager::RefResource().Icon_Chara, param);
  // With no detail setting the nested icon ignores long presses.
  const auto detail =
      param.useMaxDetail ? MakeShared<DetailParamSetting>(DetailParamSetting::Preset::DISPLAY) : nullptr;
  iconChara_->Setup(CharaPackData::MakeInitial(charaId), SortType::INVALID, false, detail);
  // Has to follow the nested Setup, which shows the stars again each time.
  iconChara_->DispRarity(false);
}

void IconItemCtrl::ShowPhoto(int photoId, const SetupParam& param) {
  Nest(iconPhoto_, CanvasManager::RefResource().Icon_Photo, param);
  iconPhoto_->InvalidAE();
  if (param.useMaxDetail) {
    ShowAtItsBest(*iconPhoto_, photoId);
  } else {
    // Else a long press would open the photo that the cell showed before.
    iconPhoto_->photoPackData = nullptr;
    iconPhoto_->Setup(DataManager::DmPhoto().GetPhotoStaticData(photoId), SortType::LEVEL);
  }
  iconPhoto_->DispRarity(false);
  if (param.noPhotoEffect) iconPhoto_->DispDrop(false, 0);
  // Called only on a difference, so an icon already in the wanted state is left alone.
  if (param.isDispChangePhoto != iconPhoto_->isDispChangePhoto) iconPhoto_->DispPhotoChange(param.isDispChangePhoto);
}

void IconItemCtrl::ShowAccessory(int itemId, const SetupParam& param) {
  Nest(iconAccessory_, CanvasManager::RefResource().Icon_Accessory, param);
  iconAccessory_->SetupByAccessoryData(DataManager::DmChAccessory().GetAccessoryData(itemId), true, param.useMaxDetail);
  iconAccessory_->DispRarity(false);
}

// The portrait lies in its holder over a common base picture. Without a character the holder still
// shows, with an empty texture name.
void IconItemCtrl::ShowMaterial(int itemId, const Ref<CguiRawImageCtrl>& portrait, std::string_view base) const {
  const Shared<CharaStaticData> chara = CharaOf(CharaIdOf(itemId));
  Show(ParentOf(portrait), true);
  Load(portrait, chara ? chara->GetMiniIconName() : "");
  Load(Gui().itemTexture, fmt::format("{}{}", ItemDef::kIconFolder, base));
}

void IconItemCtrl::ShowWithPortrait(const ItemStaticBase& isb, int charaId) const {
  const Shared<CharaStaticData> chara = CharaOf(charaId);
  const GUI& gui = Gui();
  // Clothes, contacts and furniture without a known character show just their own picture.
  Show(gui.charaIconDress, static_cast<bool>(chara));
  if (chara) Load(gui.charaIconDress, chara->GetMiniIconName());
  Load(gui.itemTexture, isb.GetIconName());
}

void IconItemCtrl::SetFurnitureIcon(const HomeFurnitureStatic& furn) const {
  const Ref<CguiRawImageCtrl>& itemTexture = Gui().itemTexture;
  // A model's file name marks ordinary furniture with its own icon; without one the piece is a
  // photo in a frame.
  if (!furn.modelFileName.empty()) return Load(itemTexture, furn.GetIconName());
  itemTexture->GetNode().SetLocalScale(Vec3(kFramedPhotoScale));
  // Turns the path of the full card into that of its icon: "Card_Photo/card_photo_12" becomes
  // "Icon_Photo/icon_photo_12". Both spellings occur in the search because the match is by case.
  Load(itemTexture, Replace(Replace(furn.photoTexturePath, "Card_Photo", "Icon_Photo"), "card_photo", "icon_photo"));
}

void IconItemCtrl::SetActEnable(bool enabled) const {
  const GUI& gui = Gui();
  Tint(enabled ? Color::White() : DisableColor, gui.itemTexture, gui.charaIcon01, gui.charaIcon02, gui.charaIcon03,
       gui.rareFrame, gui.cover, gui.markGentei, gui.markEvent, gui.markCondition);
  // The number takes a single grey level, the red part of DisableColor.
  gui.numText->SetTextGrayScale(enabled ? 1 : DisableColor.r);
  // The nested character icon has its own parts to tint, and may not have been made yet.
  if (iconChara_) iconChara_->IsEnableMask(!enabled);
}

void IconItemCtrl::SetRaycastTargetIconItem(bool enabled) const {
  // Affects the cell's own panel, not the touches of a nested icon.
  TouchPanel()->Require<ui::Graphic>().raycast = enabled;
}

void IconItemCtrl::OnPointerClick() {
  // A lottery list takes the tap before the screen's callback.
  if (photoLottery_.empty()) return callbackCL_(*this);
  OpenBonusPhotoInfo(photoLottery_);
}

void IconItemCtrl::OpenInfo(bool viewItem) const { CanvasManager::HdlItemDetailCtrl().Open(*this, viewItem); }

// A press also ends when the shell is taken down under it, and then there is no balloon to close.
void IconItemCtrl::CloseInfo() {
  if (!CanvasManager::IsInitialized()) return;
  if (const auto balloon = CanvasManager::Windows().Find<ItemDetailCtrl>(WindowId::ItemDetail)) balloon->Close();
}

void IconItemCtrl::OpenBonusPhotoInfo(const std::vector<int>& photo) const {
  // A hidden condition mark blocks the window even when photos are passed in.
  if (!IsShown(Gui().markCondition) || photo.empty()) return;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBonusPhotoInfo();
  window.Setup(std::nullopt, std::nullopt, std::nullopt, true);
  for (int index = 0; const BonusPhotoSlotView& slot : BonusPhotoWindowView(window.GetNode()).Icon_Photo) {
    // The window has a fixed row of slots. With two photos, slots 0 and 1 show them and the rest
    // are hidden; photos beyond the last slot are not listed.
    slot.root->SetActive(index < Count(photo));
    IconPhotoCtrl& icon = *slot.Icon_Photo;
    // The slot's state, just set from the index, keeps photo[index] within the list.
    ShowAtItsBest(icon, slot.root->IsActive() ? photo[index] : 0);
    icon.DispDrop(false, 0);
    ++index;
  }
  // Opened last, when the slots no longer hold the photos of an earlier list.
  window.ForceOpen();
}
