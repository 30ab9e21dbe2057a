/*
 * Runs the confirmation windows around accessories, with one set of views per instance, chosen by
 * Init. Each Open method returns at once if its view was not made; otherwise it calls Reset, fills
 * the view and stores the caller's callbacks in members, from which the window's handlers take
 * them. The check draws its grid through the scroll's row handlers, which read the stored
 * accessory list. The result window is filled by a routine, since it may first have to wait for a
 * voice sheet to load.
 */
#include "ui/windows/accessory/accessory_check_window_ctrl.h"

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/accessory/accessory_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(AccessoryCheckWindowCtrl);

namespace {

using AmimeType = CguiAECtrl::AmimeType;

constexpr int kOkButton = 1;
constexpr Vec3 kCheckIconScale{0.75F, 0.75F, 1};
constexpr int kCheckPoolRows = 10;

// Pairs each window id with one type, so the Open methods that belong to another type do nothing
// on that instance.
AccessoryCheckWindowCtrl& Made(WindowId id, AccessoryCheckWindowCtrl::Type type) {
  return CanvasManager::Windows().Get<AccessoryCheckWindowCtrl>(id,
                                                                [type](AccessoryCheckWindowCtrl& w) { w.Init(type); });
}

}  // namespace

AccessoryCheckWindowCtrl& CanvasManager::HdlAccessoryCheckWindowCtrl() {
  return Made(WindowId::AccessoryCheck, AccessoryCheckWindowCtrl::Type::Check);
}

AccessoryCheckWindowCtrl& CanvasManager::HdlAccessoryOwnerSettingWindowCtrl() {
  return Made(WindowId::AccessoryOwnerSetting, AccessoryCheckWindowCtrl::Type::OwnerSetting);
}

AccessoryCheckWindowCtrl& CanvasManager::HdlAccessoryReleaseWindowCtrl() {
  return Made(WindowId::AccessoryRelease, AccessoryCheckWindowCtrl::Type::Release);
}

// Each word appears at most once, however many accessories call for it, and the order of the two
// checks fixes the order of the words. Null entries are skipped by the level check.
std::string AccessoryCheckWindowCtrl::CautionText(const AccessoryList& list) {
  std::vector<std::string> words;
  if (std::ranges::any_of(list, [](const auto& acce) { return acce && acce->Level != 1; }))
    words.emplace_back("已強化");
  if (std::ranges::any_of(list, &AccessoryUtil::IsDecidedOwner)) words.emplace_back("已綁定");
  if (words.empty()) return {};
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : "/") + word;
  return "消耗的道具包含" + joined + "的時尚飾品";
}

// Belongs to the creation of an instance: a second call would instantiate the templates again
// beside the first ones.
void AccessoryCheckWindowCtrl::Init(Type type) {
  type_ = type;
  switch (type) {
    case Type::Check: {
      Node& root = Resources::Instantiate(CheckView::kPlaces[0].templatePath, GetNode());
      const CheckView& view = check_.emplace(CheckView::PlaceIn(root));
      // Both handlers are added before Setup, so that any rows it starts get their icons.
      view.ScrollView->onStartItem.Add(this, &AccessoryCheckWindowCtrl::OnStartCheckRow);
      view.ScrollView->onUpdateItem.Add(this, &AccessoryCheckWindowCtrl::OnUpdateCheckRow);
      view.ScrollView->Setup(kCheckPoolRows, 0);
      break;
    }
    case Type::OwnerSetting: {
      // The template holds both windows; each copy shows one of them.
      Node& first = Resources::Instantiate(OwnerSettingView::kPlaces[0].templatePath, GetNode());
      ownerSetting_.emplace(OwnerSettingView::PlaceIn(first));
      OwnerSettingAfterView::PlaceIn(first).SetActive(false);
      Node& second = Resources::Instantiate(OwnerSettingAfterView::kPlaces[0].templatePath, GetNode());
      ownerSettingAfter_.emplace(OwnerSettingAfterView::PlaceIn(second));
      OwnerSettingView::PlaceIn(second).SetActive(false);
      break;
    }
    case Type::Release: {
      Node& root = Resources::Instantiate(ReleaseView::kPlaces[0].templatePath, GetNode());
      release_.emplace(ReleaseView::PlaceIn(root));
      break;
    }
    default:
      break;
  }
}

// Clears what an earlier opening left behind. Old callbacks are dropped without being called, so
// the Open methods must store theirs after this.
void AccessoryCheckWindowCtrl::Reset() {
  onDecideCb_ = nullptr;
  onCancelCb_ = nullptr;
  // A result window still waiting for its voice sheet must not open over the window that comes
  // next.
  ieSetupOwnerSettingAfter_.Stop();
  GetNode().SetActive(true);
}

void AccessoryCheckWindowCtrl::InternalCheck(CheckType type, const AccessoryList& list, Callback<> cb) {
  if (!check_) return;
  Reset();
  // Stored before Resize, since OnUpdateCheckRow reads its accessories from this member.
  feedAccessoryList_ = list;
  check_->Massage_Caution->SetText(CautionText(list));
  // For 11 accessories this asks for (11 + 4) / 5 = 3 rows.
  check_->ScrollView->Resize(CheckRows(static_cast<int>(list.size())), 0);
  const bool growth = type == CheckType::Growth;
  check_->ow->Setup(growth ? "時尚飾品強化確認" : "時尚飾品販賣確認",
                    growth ? "要強化時尚飾品嗎？" : "要販賣時尚飾品嗎？", CguiOpenWindowCtrl::PresetType::CANCEL_OK,
                    true, {this, [this](int index) {
                             // The member is emptied before the call, so the callback can open
                             // another window and store a new callback without losing it. Other
                             // buttons leave it in place until the next Reset.
                             if (index == kOkButton && onDecideCb_) std::exchange(onDecideCb_, nullptr)();
                             return true;
                           }});
  check_->ow->Open();
  onDecideCb_ = std::move(cb);
}

// Fills a new row object with its five icons once; later updates only set them up again for other
// accessories.
void AccessoryCheckWindowCtrl::OnStartCheckRow(int /*row*/, Node& rowObject) {
  std::vector<Ref<IconAccessoryCtrl>>& icons = checkIcons_.Start(rowObject);
  for (int i = 0; i < SCROLL_ITEM_NUN_H; ++i) {
    Node& icon = CanvasManager::RefResource().Icon_Accessory->Instantiate(rowObject);
    icon.SetName(std::to_string(i));
    icon.SetLocalScale(kCheckIconScale);
    icons.emplace_back(icon.Require<IconAccessoryCtrl>());
  }
}

void AccessoryCheckWindowCtrl::OnUpdateCheckRow(int row, Node& rowObject) {
  const std::span<const Ref<IconAccessoryCtrl>> icons = checkIcons_.Of(rowObject);
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    const std::size_t index = i + SCROLL_ITEM_NUN_H * row;
    // With 11 accessories, row 2 begins at index 10, which is the last one. Its other cells, 11 to
    // 14, lie past the end and get null.
    const Shared<OwnedAccessory> acce = index < feedAccessoryList_.size() ? feedAccessoryList_[index] : nullptr;
    IconAccessoryCtrl& icon = *icons[i];
    icon.Setup({.acce = acce, .isEnableRaycast = false});
    // This must be false for a null accessory, because CharaId is read whenever it is true.
    const bool owned = AccessoryUtil::IsDecidedOwner(acce);
    // Also called for accessories without an owner, so a reused icon does not go on showing the
    // character of its former row.
    icon.DispIconCharaMini(owned, owned ? DataManager::DmChara().GetCharaStaticData(acce->CharaId) : nullptr);
  }
}

void AccessoryCheckWindowCtrl::OpenOwnerSetting(const Shared<CharaPackData>& cpd,
                                                const Shared<OwnedAccessory>& accessory, Callback<> decideCb,
                                                Callback<> cancelCb) {
  if (!ownerSetting_) return;
  Reset();
  const OwnerSettingView& view = *ownerSetting_;
  // Both icons show the same accessory; only the second also shows the character, which is the
  // change the player is asked to confirm.
  view.Icon_Accessory_Before->Setup({.acce = accessory, .isEnableRaycast = false});
  view.Icon_Accessory_After->Setup({.acce = accessory, .isEnableRaycast = false});
  view.Icon_Accessory_After->DispIconCharaMini(true, cpd ? cpd->staticData : nullptr);
  view.Txt_Verification->ReplaceTextByDefault(
      "Param01", accessory && accessory->AccessoryData ? accessory->AccessoryData->Name : "");
  view.ow->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                 {this, [this](int index) {
                    // OK takes the decide callback and any other index the cancel one. Both
                    // members are cleared before the chosen one runs, so that it may open the next
                    // window, whose callbacks would otherwise be wiped here.
                    Callback<> chosen = std::exchange(index == kOkButton ? onDecideCb_ : onCancelCb_, nullptr);
                    onDecideCb_ = nullptr;
                    onCancelCb_ = nullptr;
                    if (chosen) chosen();
                    return true;
                  }});
  view.ow->Open();
  onDecideCb_ = std::move(decideCb);
  onCancelCb_ = std::move(cancelCb);
}

void AccessoryCheckWindowCtrl::OpenOwnerSettingAfter(const Shared<CharaPackData>& cpd,
                                                     const Shared<OwnedAccessory>& accessory, Callback<> cb) {
  if (!ownerSettingAfter_) return;
  Reset();
  // Has to follow Reset, which clears it, and precede the routine, whose window reads it on
  // closing.
  onDecideCb_ = std::move(cb);
  StartRoutine(ieSetupOwnerSettingAfter_, SetupOwnerSettingAfter(cpd, accessory));
}

// Takes its arguments by value, because the routine outlives the call that starts it: references
// to the caller's objects could dangle after the first wait. It uses ownerSettingAfter_ without a
// test, so it may be started only where that view exists.
Routine AccessoryCheckWindowCtrl::SetupOwnerSettingAfter(Shared<CharaPackData> cpd, Shared<OwnedAccessory> accessory) {
  // Without a character or its static data the name stays empty, and loading, voice and unloading
  // are all left out.
  const std::string sheet = cpd && cpd->staticData ? cpd->staticData->cueSheetName() : "";
  if (!sheet.empty()) co_await SoundManager::LoadCueSheetWithDownload(sheet);
  // Noted after the wait, for the button handler below, which unloads the sheet.
  loadedCueSheet_ = sheet;
  const OwnerSettingAfterView& view = *ownerSettingAfter_;
  view.Icon_Accessory->Setup({.acce = accessory, .isEnableRaycast = false});
  view.Icon_Chara->SetupPrm({.cpd = cpd});
  view.Icon_Chara->DispRanking();
  // `sheet` is captured by value, since the handler can run after the routine and its locals have
  // ended. The handler changes to the looping animation and plays the voice, which needs the sheet
  // loaded above.
  view.AEImage_Back->PlayAnimation(AmimeType::START,
                                   {this, [this, sheet] {
                                      ownerSettingAfter_->AEImage_Back->PlayAnimation(AmimeType::LOOP);
                                      if (!sheet.empty()) SoundManager::PlayVoice(sheet, VOICE_TYPE::JOY01);
                                      SoundManager::Play("prd_se_accessory_ownership");
                                    }});
  view.AEImage_Front->PlayAnimation(
      AmimeType::START, {this, [this] { ownerSettingAfter_->AEImage_Front->PlayAnimation(AmimeType::LOOP); }});
  const std::string name = accessory && accessory->AccessoryData ? accessory->AccessoryData->Name : "";
  view.ow->Setup(std::nullopt, name + "的持有者決定了！", CguiOpenWindowCtrl::PresetType::CLOSE, true,
                 {this,
                  [this](int) {
                    ownerSettingAfter_->AEImage_Back->PlayAnimation(AmimeType::END);
                    ownerSettingAfter_->AEImage_Front->PlayAnimation(AmimeType::END);
                    // Emptying the name along with the unload keeps a second press from unloading
                    // the sheet twice.
                    if (!loadedCueSheet_.empty()) SoundManager::UnloadCueSheet(std::exchange(loadedCueSheet_, ""));
                    return true;
                  }},
                 {this, [this] {
                    // Kept apart from the button handler, which only starts the end animations and
                    // frees the sheet, so the caller goes on after the window has closed.
                    if (onDecideCb_) std::exchange(onDecideCb_, nullptr)();
                  }});
  view.ow->Open();
}

void AccessoryCheckWindowCtrl::OpenRelease(Callback<> cb) {
  if (!release_) return;
  Reset();
  const ReleaseView& view = *release_;
  const ItemData held = AccessoryUtil::GetReleaseAccessoryItemData();
  // This one answer decides the colour of the stock, the figure after the release, the note and
  // the state of the OK button, so they agree with each other.
  const bool affordable = AccessoryUtil::CanReleasedAccessory();
  const std::string name = held.staticData ? held.staticData->GetName() : "";
  if (held.staticData) view.Icon_Tex->SetRawImage(held.staticData->GetIconName());
  view.Txt01->SetText(name);
  const std::string count = AmountText(held.num);
  view.Num_BeforeTxt->SetText(affordable ? count : PrjUtil::ColorRedStartTag + count + PrjUtil::ColorEndTag);
  // The dash stands in for a count below zero: with 0 held and 1 needed, the subtraction would
  // give -1.
  view.Num_AfterTxt->SetText(affordable ? AmountText(held.num - AccessoryUtil::GetNeedReleaseAccessoryItemNum()) : "-");
  view.Txt_Note->GetNode().SetActive(!affordable);
  if (!affordable) view.Txt_Note->ReplaceTextByDefault("Param01", name);
  view.ow->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                 {this, [this](int index) {
                    // The callback is taken out on any button, so cancelling also discards it.
                    Callback<> chosen = std::exchange(onDecideCb_, nullptr);
                    if (index == kOkButton && chosen) chosen();
                    return true;
                  }});
  // The handler does not look at the stock again, so this button state is what ties OK to having
  // enough items.
  view.ow->choiceR().Require<CguiButtonCtrl>().SetActEnable(affordable);
  view.ow->Open();
  onDecideCb_ = std::move(cb);
}
