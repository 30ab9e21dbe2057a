/*
 * Fills a photo icon in layers. Setup with a pack keeps the pack, runs the Setup for static data,
 * and then adds what only an owned copy has: the sort value and the breakthrough marks. The static
 * Setup first clears the overlays through DispRemove, then draws picture, frame, stars and drop
 * mark. The drop state and the setup parameters are remembered, because DispImgDisable and
 * OnLongPress read them later. Touches on the picture arrive through the trigger that OnCreate
 * listens to.
 */
#include "ui/icons/icon_photo_ctrl.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "ui/ae/ae_layer_constraint.h"
#include "ui/icons/detail_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(IconPhotoCtrl);

using namespace IconParts;

namespace {

// Empty for a photo that is only a material.
std::string_view TypeSprite(PhotoDef::Type type, bool onCard) {
  if (type == PhotoDef::Type::PARAMETER) return onCard ? "icon_atr_parameter" : "icon_photoskill_kind01";
  if (type == PhotoDef::Type::ABILITY) return onCard ? "icon_atr_ability" : "icon_photoskill_kind02";
  return {};
}

// As DispDrop takes it.
int QuestDropOf(int photoId, int playQuestOneId, int levelRank, bool isHelper) {
  std::vector<PhotoDropItemData> drops;
  // Any id below 1, such as kAnyQuest, means no particular quest, so the drops running now are
  // used. A quest that isn't found leaves the list empty, and the result is 0.
  if (playQuestOneId < 1) {
    drops = DataManager::DmPhoto().GetPhotoQuestDropItemList(TimeManager::Now());
  } else if (const auto quest = DataManager::DmQuest().GetQuestOnePackData(playQuestOneId)) {
    drops = quest->questOne->PhotoDropItemList();
  }
  const PhotoDropItemData* drop =
      FindWhere(drops, [&](const PhotoDropItemData& each) { return each.PhotoId == photoId; });
  if (!drop) return 0;
  // With PhotoLimitOverNum 4, rank 3 gives -1 and rank 4 gives 1. A helper's photo at rank 4 still
  // gives -1 if the drop doesn't count helpers.
  return levelRank < drop->PhotoLimitOverNum || (isHelper && !drop->HelperEnabled) ? -1 : 1;
}

// The user's own photos show their changed image whatever the options say. Those of others need
// ViewPhotoAffect, and missing options count as off.
bool ShowsChangedImage(const PhotoPackData& photo) {
  const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData;
  return (photo.IsMine() || (options && options->ViewPhotoAffect)) && photo.IsImageChange();
}

}  // namespace

const IconPhotoCtrl::GUI& IconPhotoCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void IconPhotoCtrl::OnCreate() {
  Listen(NodeOf(Gui().texPhoto), {this, &IconPhotoCtrl::OnPointerClick}, {this, &IconPhotoCtrl::OnLongPress});
}

// Methods that read photoPackData or its staticData check this first, as either may be null.
bool IconPhotoCtrl::HasPack() const {
  return photoPackData && !photoPackData->IsInvalid() && photoPackData->staticData;
}

// The layouts hold their frame as a sprite or as a raw image, and the sprite wins if both exist.
// Null if there is neither.
Ref<Node> IconPhotoCtrl::Frame() const {
  const GUI& gui = Gui();
  return gui.marks.imgRareFrame ? NodeOf(gui.marks.imgRareFrame) : NodeOf(gui.rawImgRareFrame);
}

void IconPhotoCtrl::Setup(const SetupParam& param) {
  // Kept whole because IsEnableLongPress reads it after Setup is over. The overloads with separate
  // arguments don't touch it, so long press then follows the last SetupParam given, or its
  // defaults.
  setupParam_ = param;
  Setup(param.ppd, param.sortType, param.isEnableRaycast, param.dispMax, param.playQuestOneId, param.isHelper);
}

void IconPhotoCtrl::Setup(Shared<PhotoPackData> ppd, SortType sortType, bool isEnableRaycast, bool dispMax,
                          int playQuestOneId, bool isHelper) {
  DispMax = dispMax;
  photoPackData = std::move(ppd);
  // Clears the remembered drop state before the early return. Otherwise a later
  // DispImgDisable(false) could bring back the mark of the former photo.
  DispDrop(false, 0);
  if (!HasPack()) return GetNode().SetActive(false);

  const int levelRank = photoPackData->dynamicData.levelRank;
  // This must come before the three calls below, since it resets the parameter text and hides the
  // breakthrough marks. The rank passed here only decides the drop mark.
  Setup(photoPackData->staticData, sortType, isEnableRaycast, ShowsChangedImage(*photoPackData), playQuestOneId,
        levelRank, isHelper);
  DispTextParam(true);
  ShowSortValue(sortType);
  ShowBreakthrough(sortType == SortType::BREAKTHROUGH_LIMIT, levelRank);
}

// May be called without a pack. The picture then takes no touches, and DispRemove keeps the kind
// mark hidden.
void IconPhotoCtrl::Setup(Shared<PhotoStaticData> psd, SortType /*sortType*/, bool isEnableRaycast, bool isChangeImage,
                          int playQuestOneId, int levelRank, bool isHelper) {
  photoStaticData = std::move(psd);
  if (!photoStaticData) return GetNode().SetActive(false);

  const PhotoStaticBase& photo = photoStaticData->baseData;
  const int rarity = ToInt(photo.rarity);
  DispRemove(false);
  ShowBare(true);
  DispInfoPop(false);
  // DispPhotoChange picks the picture from photoStaticData and type, so the member has to be set
  // by now.
  DispPhotoChange(isChangeImage);
  const GUI& gui = Gui();
  gui.texPhoto->SetRaycastTarget(isEnableRaycast && HasPack());
  // A photo with no sprite keeps the old one in the element, which DispRemove has already hidden.
  if (const std::string_view sprite = TypeSprite(photo.type, type == Type::CARD); !sprite.empty())
    SetSprite(gui.imgAttribute, sprite);
  const std::string frame = type == Type::CARD ? fmt::format("Texture2D/Frame_CardPhoto/photo_frame_big_0{}", rarity)
                                               : FrameSprite(type == Type::ICON_MINI, rarity);
  // Both calls get the same path, and the one whose element the layout lacks does nothing. On a
  // card of rarity 4 the path ends in photo_frame_big_04.
  SetSprite(gui.marks.imgRareFrame, frame);
  Load(gui.rawImgRareFrame, frame);
  ShowStars(rarity);
  SetText(gui.textCardName, photo.photoName);
  ShowBreakthrough(false, 0);
  DispDrop(DataManager::DmPhoto().IsEnablePhotoBonusByTime(photo.id, TimeManager::Now(), playQuestOneId),
           QuestDropOf(photo.id, playQuestOneId, levelRank, isHelper));
}

// Reads photoPackData unchecked, so call it only once HasPack holds. Sorting by breakthrough
// passes no value, as the marks show the rank instead. Sort types not listed write no text and
// only enable the label.
void IconPhotoCtrl::ShowSortValue(SortType sortType) const {
  using enum SortFilterDefine::SortType;
  const PhotoPackData& photo = *photoPackData;
  switch (sortType) {
    case LEVEL:
    case RARITY:
      return ShowValue(fmt::format("Lv.{}/{}", photo.dynamicData.level, photo.limitLevel()));
    case HP:
      return ShowValue(AmountText(PrjUtil::CalcParamByPhoto(photo).hp));
    case ATK:
      return ShowValue(AmountText(PrjUtil::CalcParamByPhoto(photo).atk));
    case DEF:
      return ShowValue(AmountText(PrjUtil::CalcParamByPhoto(photo).def));
    case NEW:
      return ShowValue(TimeManager::FormattedTime(photo.dynamicData.insertTime, TimeManager::Format::yyyyMMdd));
    case BREAKTHROUGH_LIMIT:
      return ShowValue(std::nullopt);
    default:
      Marks().textParam->GetLabel().SetEnabled(true);
  }
}

void IconPhotoCtrl::ShowBreakthrough(bool shown, int levelRank) const {
  const std::vector<Breakthrough>& marks = Gui().imgBreakthroughLimit;
  for (int rank = 0; rank < Count(marks); ++rank) {
    Show(marks[rank].root, shown);
    // Ranks count from 0, so level rank 2 lights the marks 0 and 1 and leaves the rest dark.
    Show(marks[rank].Icon_PhotoRebirth_Act, rank < levelRank);
  }
}

// Changes only the look. The pack and static data held from an earlier Setup stay in place.
void IconPhotoCtrl::SetupNoEquipIcon(const Shared<PhotoPackData>& photo) {
  if (photo) return;
  DispRemove(false);
  ShowBare(false);
}

// DispRemove calls this for icons without a pack too, hence the null check. They show no lock.
void IconPhotoCtrl::SetupImgLock() const { DispLockIcon(photoPackData && photoPackData->dynamicData.lockFlag); }

void IconPhotoCtrl::DispDrop(bool bonusDrop, int questDrop) {
  const GUI& gui = Gui();
  // Both values are stored even when nothing is shown, so that DispImgDisable(false) can draw the
  // same mark again.
  enablePhotoBonus_ = bonusDrop;
  isQuestDrop_ = questDrop;
  Show(gui.imgDrop, bonusDrop || questDrop != 0);
  if (!IsShown(gui.imgDrop)) return;

  // Variant 1 is a bonus alone. A quest drop of 1 gives 2 with a bonus and 3 without, and one of
  // -1 gives 4 or 5. The glow uses these numbers, while the sprites skip one: -1 without a bonus
  // is glow 5 and sprite 6.
  const int variant = questDrop == 0 ? 1 : (questDrop > 0 ? 2 : 4) + (bonusDrop ? 0 : 1);
  // There is no sprite 2.
  gui.imgDropSprites->Replace(variant == 1 ? 1 : variant + 1);
  gui.dropGlowVariants->Replace(std::to_string(variant));
  ShowLooping(gui.dropGlow, true);
}

void IconPhotoCtrl::DispPhotoChange(bool isChangeByMax) {
  isDispChangePhoto = isChangeByMax;
  // The holo loops only for a changed image, and never without static data. The flag above is kept
  // in either case.
  ShowLooping(Gui().holoAe, isChangeByMax && photoStaticData);
  if (!photoStaticData) return;
  const std::string path = type == Type::CARD   ? photoStaticData->GetCardImageName()
                           : type == Type::ICON ? photoStaticData->GetIconName()
                                                : photoStaticData->GetMiniIconName();
  // The changed picture lies beside the normal one, with "_2" added to its path.
  Load(Gui().texPhoto, isChangeByMax ? GetPhotoChangeName(path) : path);
}

void IconPhotoCtrl::DispRarity(bool flag) const {
  ShowStars(flag && photoStaticData ? ToInt(photoStaticData->GetRarity()) : 0);
}

void IconPhotoCtrl::DispRemove(bool flag) const {
  // An earlier Setup without a photo may have hidden the whole icon, and the remove mark has to be
  // visible.
  if (flag) ForceActive();
  Show(Marks().removeObj, flag);
  DispIconCharaMini(false);
  DispMarkNotYetReleased(false);
  DispTextDisable(false);
  DispInfoPop(false);
  SetupImgLock();
  DispTextParam(!flag);
  // Only emptiness matters here, and it is the same for card and icon sprites, so the second
  // argument makes no difference.
  DispAttribute(HasPack() && !TypeSprite(photoPackData->staticData->baseData.type, false).empty());
  DispUpto(false);
  DispUptoLv(false);
  DispLockNotOwn(false);
}

// Disabling hides the drop mark but leaves its stored state alone. Enabling draws it again from
// that state.
void IconPhotoCtrl::DispImgDisable(bool flag) {
  DecoratedIcon::DispImgDisable(flag);
  if (flag) return Show(Gui().imgDrop, false);
  DispDrop(enablePhotoBonus_, isQuestDrop_);
}

void IconPhotoCtrl::DispInfoPop(bool flag, const Text& str) const {
  Show(Gui().imgInfoPop, flag);
  // Without a string the pop-up keeps its former text.
  if (str) SetText(Gui().infoPopText, *str);
}

void IconPhotoCtrl::InvalidAE() const {
  const GUI& gui = Gui();
  Show(gui.changeAe, false);
  if (auto* constraint = gui.All ? gui.All->Peek<AELayerConstraint>() : nullptr) constraint->SetEnabled(false);
}

void IconPhotoCtrl::OnLongPress() {
  // Long press needs both the long press and the raycast flag of the stored parameters, as well as
  // a valid pack to show.
  if (!IsEnableLongPress() || !HasPack()) return;
  PhotoDetailWindow::SetupParam param{.ppd = photoPackData,
                                      .dispMax = DispMax,
                                      .cb = {this, &IconPhotoCtrl::CallUpdateStatusListener},
                                      .ipc = this,
                                      .closeWindowCB = {this, &IconPhotoCtrl::CallClaseWindowListener}};
  // The list is asked for at the moment of the press, so the window pages through the photos as
  // they are then. Null and invalid entries are dropped, and without a provider the list is left
  // unset.
  if (onReturnPhotoPackDataList) {
    param.dispPhotoPacks = Where(onReturnPhotoPackDataList(),
                                 [](const Shared<PhotoPackData>& photo) { return photo && !photo->IsInvalid(); });
  }
  Upcall<PhotoDetailWindow>::Get().Open(param);
}
