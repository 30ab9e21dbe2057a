/*
 * Shows an accessory on an icon and opens the detail window on a long press. Setup takes an owned
 * accessory and adds the sort value; it goes through SetupByAccessoryData, which draws from the
 * accessory's kind alone. Both leave `accessory`, `accessoryData` and `dispLvMaxDetail_` behind,
 * and OnLongPress later reads them to decide what to open.
 */
#include "ui/icons/icon_accessory_ctrl.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/accessory/accessory_util.h"
#include "ui/icons/detail_windows.h"

REGISTER_COMPONENT(IconAccessoryCtrl);

using namespace IconParts;

namespace {

DecoratedIcon::Text SortValue(const Shared<OwnedAccessory>& accessory, SortFilterDefine::SortType sortType) {
  using enum SortFilterDefine::SortType;
  const AccessoryLevelParam& param = accessory->Param;
  switch (sortType) {
    case LEVEL:
    case RARITY:
      return AccessoryUtil::MakeLevelString(accessory, true);
    case HP:
      return std::to_string(param.Hp);
    case ATK:
      return std::to_string(param.Atk);
    case DEF:
      return std::to_string(param.Def);
    case NEW:
      return TimeManager::FormattedTime(accessory->GetTime, TimeManager::Format::yyyyMMdd);
    case AVOIDANCE:
      return AccessoryUtil::GetPermillageText(param.Avoid);
    case BEAT_DAMAGE:
      return AccessoryUtil::GetPermillageText(param.Beat);
    case ACTION_DAMAGE:
      return AccessoryUtil::GetPermillageText(param.Action);
    case TRY_DAMAGE:
      return AccessoryUtil::GetPermillageText(param.Try);
    // No text makes ShowValue switch the label off.
    default:
      return std::nullopt;
  }
}

}  // namespace

const IconAccessoryCtrl::GUI& IconAccessoryCtrl::Gui() const {
  // Binding here lets Setup and OnCreate come in either order.
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void IconAccessoryCtrl::OnCreate() {
  Listen(NodeOf(Gui().texAccessory), {this, &IconAccessoryCtrl::OnPointerClick},
         {this, &IconAccessoryCtrl::OnLongPress});
}

void IconAccessoryCtrl::Setup(const SetupParam& param) {
  setupParam_ = param;
  // Must be set before the call below, which reads it for the lock and for whether the icon takes
  // touches.
  accessory = param.acce;
  SetupByAccessoryData(accessory ? accessory->AccessoryData : nullptr, param.isEnableRaycast);
  if (!accessoryData) return;
  // ShowBare has hidden the value's node during the call above, so it is shown again here.
  DispTextParam(true);
  ShowValue(SortValue(accessory, param.sortType));
}

void IconAccessoryCtrl::SetupByAccessoryData(Shared<AccessoryData> acceData, bool isEnableRaycast, bool dispMax) {
  accessoryData = std::move(acceData);
  dispLvMaxDetail_ = dispMax;
  if (!accessoryData) return GetNode().SetActive(false);

  const int rarity = accessoryData->Rarity.Rarity;
  ShowBare(true);
  DispRemove(false);
  const GUI& gui = Gui();
  gui.imgBase->Replace(rarity);
  Load(gui.texAccessory, accessoryData->IconPath());
  // An accessory that is not owned takes touches just when its highest level can be shown.
  gui.texAccessory->SetRaycastTarget(isEnableRaycast && (accessory || dispMax));
  SetSprite(gui.marks.imgRareFrame, FrameSprite(type == Type::ICON_MINI, rarity));
  ShowStars(rarity);
  DispLockIcon(accessory && accessory->IsLock);
}

// With an accessory worn this does nothing and leaves the icon as it was set up.
void IconAccessoryCtrl::SetupNoEquipIcon(const Shared<OwnedAccessory>& worn) {
  if (worn) return;
  // An icon that showed an accessory before forgets it, so that a long press opens nothing.
  accessory = nullptr;
  // OnLongPress falls back on this when `accessory` is null, so both have to go.
  accessoryData = nullptr;
  ShowBare(false);
}

void IconAccessoryCtrl::DispRarity(bool flag) const {
  ShowStars(flag && accessoryData ? accessoryData->Rarity.Rarity : 0);
}

// Turning the mark off does not bring the base back; that takes a new set-up.
void IconAccessoryCtrl::DispRemove(bool flag) {
  Show(Marks().removeObj, flag);
  if (!flag) return;
  ShowBare(false);
  // Has to follow ShowBare, which turns the top layer on.
  DispTop(false);
  DispOver(true);
}

void IconAccessoryCtrl::OnLongPress() {
  if (!IsEnableLongPress()) return;
  AccessoryDetailWindow& window = Upcall<AccessoryDetailWindow>::Get();
  if (!accessory) {
    // A kind without an owned accessory opens at its highest level if it was set up with
    // `dispMax`, and otherwise not at all.
    if (accessoryData && dispLvMaxDetail_) window.Open({.dispMaxAccessoryId = accessoryData->ItemId});
    return;
  }
  AccessoryDetailWindow::SetupParam param{.acce = accessory,
                                          .updateStasusEndCb = {this, &IconAccessoryCtrl::CallUpdateStatusListener},
                                          .windowCloseEndCb = {this, &IconAccessoryCtrl::CallCloseWindowListener}};
  // Without this callback the list stays absent. Null entries are dropped, so the window pages
  // through real accessories.
  if (onReturnAccessoryList) {
    param.acceList =
        Where(onReturnAccessoryList(), [](const Shared<OwnedAccessory>& each) { return static_cast<bool>(each); });
  }
  window.Open(param);
}
