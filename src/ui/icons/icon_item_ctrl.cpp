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

REGISTER_COMPONENT(IconItemCtrl);

using namespace IconParts;
using SortFilterDefine::SortType;

namespace {

struct BonusPhotoSlotView : View<BonusPhotoSlotView> {
  using View::View;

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

int CharaIdOf(int itemId) { return DataManager::DmItem().ItemId2ChraId(itemId); }

// The photo at the level limit of its first rank, without its value.
void ShowAtItsBest(IconPhotoCtrl& icon, int photoId) {
  const bool isKnown = static_cast<bool>(DataManager::DmPhoto().GetPhotoStaticData(photoId));
  icon.Setup({.ppd = isKnown ? PhotoPackData::MakeMaximum(photoId, false, true) : nullptr, .dispMax = true});
  icon.DispTextParam(false);
}

}  // namespace

IconItemCtrl& IconItemCtrl::Create(Node& parent) {
  return CanvasManager::RefResource().Icon_Item->Instantiate(parent).Require<IconItemCtrl>();
}

void IconItemCtrl::OnCreate() {
  Listen(TouchPanel(), {this, &IconItemCtrl::OnPointerClick}, {this, &IconItemCtrl::OnLongPress},
         {this, &IconItemCtrl::OnLongPressEnd});
}

void IconItemCtrl::initialize() {
  itemStaticBase = nullptr;
  dispNum = 0;
  Show(TouchPanel(), true);
}

void IconItemCtrl::Setup(Shared<ItemStaticBase> isb, int num, const SetupParam& setupParam) {
  GetNode().SetActive(static_cast<bool>(isb));
  Show(markNew, false);
  if (!isb || (!setupParam.forceSetup && isb == itemStaticBase && num == dispNum)) return;

  Reset(*isb, num, setupParam);
  ShowItem(isb, setupParam);
  itemStaticBase = std::move(isb);
  if (!setupParam.useInfo) return;
  callbackLCL_ = Unowned([withCount = setupParam.viewItemCount](IconItemCtrl& icon) { icon.OpenInfo(withCount); });
  callbackRL_ = [](IconItemCtrl&) { CloseInfo(); };
}

void IconItemCtrl::Reset(const ItemStaticBase& isb, int num, const SetupParam& param) {
  for (const Ref<Node>& part :
       {ParentOf(charaIcon01), ParentOf(charaIcon02), ParentOf(charaIcon03), NodeOf(charaIconDress), NodeOf(cover),
        NodeOf(iconChara_), NodeOf(iconPhoto_), NodeOf(iconAccessory_)}) {
    Show(part, false);
  }
  Show(TouchPanel(), true);
  Show(itemTexture, true);
  if (itemTexture) itemTexture->GetNode().SetLocalScale(Vec3(1));

  dispNum = num;
  Show(numText, num > 0);
  if (IsShown(numText)) {
    numText->SetText(std::to_string(num));
    const Color color =
        numText->GetNode().Require<CguiColorCtrl>().GetGameObjectById(param.isCampaign ? "CAMPAIGN" : "NORMAL");
    numText->SetTextDefaultColor(color);
    numText->GetLabel().SetColor(color);
  }

  const ItemDef::Rarity rarity = isb.GetRarity();
  if (rarity >= ItemDef::Rarity::STAR1 && rarity <= ItemDef::Rarity::STAR5) {
    Load(rareFrame, fmt::format("Texture2D/Frame_ItemIcon/itemicon_frame{:02}", ToInt(rarity)));
  }
  Show(rareFrame, param.useFrame);
  Show(markGentei, param.gentei);
  Show(markEvent, param.photoDrop);
  photoLottery_ = param.photoLottery;
  Show(markCondition, !photoLottery_.empty());
}

void IconItemCtrl::ShowItem(const Shared<ItemStaticBase>& isb, const SetupParam& param) {
  using enum ItemDef::Kind;
  const int id = isb->GetId();
  switch (isb->GetKind()) {
    case CHARA:
      return ShowChara(CharaIdOf(id), param);
    case PHOTO:
      return ShowPhoto(id, param);
    case ACCESSORY_ITEM:
      return ShowAccessory(id, param);
    case RANK_UP:
      return ShowMaterial(id, charaIcon02, "icon_item_gembase02");
    case PHOTO_FRAME_UP:
      Show(cover, true);
      Load(cover, std::string(ItemDef::kIconFolder) + "icon_item_gemcover");
      return ShowMaterial(id, charaIcon01, "icon_item_gembase01");
    case PROMOTE_EXT:
      return ShowMaterial(id, charaIcon03, "icon_item_gembase03");
    case CLOTHES:
    case CHARA_CONTACT:
      return ShowWithPortrait(*isb, CharaIdOf(id));
    default:
      break;
  }
  if (const auto furniture = isb.As<HomeFurnitureStatic>()) return SetFurnitureIcon(*furniture);
  if (const auto furniture = isb.As<TreeHouseFurnitureStatic>())
    return ShowWithPortrait(*isb, furniture->iconCharaId());
  Load(itemTexture, isb->GetIconName());
}

template <class Icon>
bool IconItemCtrl::Nest(Ref<Icon>& icon, const Shared<Template>& source, const SetupParam& param) {
  const Ref<Node> holder = GetNode().Find("Icon_Other");
  if (!holder) return false;
  for (const Ref<Node>& part : {NodeOf(itemTexture), NodeOf(rareFrame), TouchPanel()}) Show(part, false);
  if (icon) return true;
  if (!param.enableIconScale) holder->SetLocalScale(Vec3(1));
  icon = source->Instantiate(holder).template Require<Icon>();
  return true;
}

void IconItemCtrl::ShowChara(int charaId, const SetupParam& param) {
  Show(numText, false);
  if (!Nest(iconChara_, CanvasManager::RefResource().Icon_Chara, param)) return;
  const auto detail =
      param.useMaxDetail ? MakeShared<DetailParamSetting>(DetailParamSetting::Preset::DISPLAY) : nullptr;
  iconChara_->Setup(CharaPackData::MakeInitial(charaId), SortType::INVALID, false, detail);
  iconChara_->DispRarity(false);
}

void IconItemCtrl::ShowPhoto(int photoId, const SetupParam& param) {
  if (!Nest(iconPhoto_, CanvasManager::RefResource().Icon_Photo, param)) return;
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
  if (param.isDispChangePhoto != iconPhoto_->isDispChangePhoto) iconPhoto_->DispPhotoChange(param.isDispChangePhoto);
}

void IconItemCtrl::ShowAccessory(int itemId, const SetupParam& param) {
  if (!Nest(iconAccessory_, CanvasManager::RefResource().Icon_Accessory, param)) return;
  iconAccessory_->SetupByAccessoryData(DataManager::DmChAccessory().GetAccessoryData(itemId), true, param.useMaxDetail);
  iconAccessory_->DispRarity(false);
}

void IconItemCtrl::ShowMaterial(int itemId, const Ref<CguiRawImageCtrl>& portrait, std::string_view base) const {
  const Shared<CharaStaticData> chara = CharaOf(CharaIdOf(itemId));
  Show(ParentOf(portrait), true);
  Load(portrait, chara ? chara->GetMiniIconName() : "");
  Load(itemTexture, fmt::format("{}{}", ItemDef::kIconFolder, base));
}

void IconItemCtrl::ShowWithPortrait(const ItemStaticBase& isb, int charaId) const {
  const Shared<CharaStaticData> chara = CharaOf(charaId);
  Show(charaIconDress, static_cast<bool>(chara));
  if (chara) Load(charaIconDress, chara->GetMiniIconName());
  Load(itemTexture, isb.GetIconName());
}

void IconItemCtrl::SetFurnitureIcon(const HomeFurnitureStatic& furn) const {
  if (!furn.modelFileName.empty()) return Load(itemTexture, furn.GetIconName());
  if (itemTexture) itemTexture->GetNode().SetLocalScale(Vec3(kFramedPhotoScale));
  Load(itemTexture, Replace(Replace(furn.photoTexturePath, "Card_Photo", "Icon_Photo"), "card_photo", "icon_photo"));
}

void IconItemCtrl::SetActEnable(bool enabled) const {
  Tint(enabled ? Color::White() : DisableColor, itemTexture, charaIcon01, charaIcon02, charaIcon03, rareFrame, cover,
       markGentei, markEvent, markCondition);
  if (numText) numText->SetTextGrayScale(enabled ? 1 : DisableColor.r);
  if (iconChara_) iconChara_->IsEnableMask(!enabled);
}

void IconItemCtrl::SetRaycastTargetIconItem(bool enabled) const {
  if (const Ref<Node> panel = TouchPanel()) panel->Require<ui::Graphic>().raycast = enabled;
}

void IconItemCtrl::OnPointerClick() {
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
  if (!IsShown(markCondition) || photo.empty()) return;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBonusPhotoInfo();
  window.Setup(std::nullopt, std::nullopt, std::nullopt, true);
  for (int index = 0; const BonusPhotoSlotView& slot : BonusPhotoWindowView(window.GetNode()).Icon_Photo) {
    slot.root->SetActive(index < Count(photo));
    IconPhotoCtrl& icon = *slot.Icon_Photo;
    ShowAtItsBest(icon, slot.root->IsActive() ? photo[index] : 0);
    icon.DispDrop(false, 0);
    ++index;
  }
  window.ForceOpen();
}
