// The photo growth screen's buttons, its confirmation and the growth command.
#include <string>

#include "chara/photo_grow/photo_grow_auth.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "core/upcall.h"
#include "data/chara/chara_static_ability.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/text/amount_text.h"

namespace {

using SortType = SortFilterDefine::SortType;

// The row count, the row builder and the cell index all use this one value; if they differed,
// photos would be skipped or shown twice.
constexpr int kConfirmIconsPerRow = 5;
constexpr int kCautionRarity = 3;
constexpr int kYes = 1;
constexpr Vec3 kConfirmIconScale{0.75F, 0.75F, 1};

int OwnCoins() { return static_cast<int>(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num); }

// A missing ability yields an empty text, so the window never keeps the text of the photo shown
// before.
std::string AbilityText(const Shared<CharaStaticAbility>& ability) { return ability ? ability->abilityEffect : ""; }

}  // namespace

// Buttons are told apart by address. The handlers test CurrentMode but only write requestMode, so
// a press acts on the mode in force and not on one merely requested.
void SelPhotoGrowCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (CurrentMode != Mode::GROW_MAIN) return;
  const PhotoGrowMain& main = guiData->photoGrowMain;
  if (&button == main.ButtonL.Get()) {
    // The selection is emptied before the preview is calculated from it, and the cells are redrawn
    // last because their marks use the flags that the preview sets.
    ClearFeedPhotoPackList();
    SettingGrowMainBySelectInfo();
    RefreshMain();
  } else if (&button == main.ButtonC.Get()) {
    PhotoGrowSelectWindowCtrl::WindowGUI& window = guiData->photoGrowSelectWindow.windowGUI;
    window.SelectSetup(LatestRarityList, LatestPhotoLevelList, LatestPhotoTypeList);
    window.baseWindow->Open();
  } else if (&button == main.Btn_Info.Get()) {
    OpenCharacteristicWindow();
  }
}

void SelPhotoGrowCtrl::OpenCharacteristicWindow() const {
  if (!CheckBasePhoto()) return;
  const WindowPhotoCharacteristic& window = guiData->photoCharacteristicWindow;
  window.owCtrl->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CLOSE, true,
                       {this, [](int) { return true; }});
  for (const Ref<CguiTextCtrl>& name : {window.Txt_PhotoName_Before, window.Txt_PhotoName_After}) {
    name->SetText(basePhotoPackData->staticData->baseData.photoName);
  }
  window.Txt_Info_Before->SetText(AbilityText(basePhotoPackData->GetSwitchAbility(false)));
  window.Txt_Info_After->SetText(AbilityText(basePhotoPackData->GetSwitchAbility(true)));
  window.owCtrl->Open();
}

// Sends nothing to the server: it fills the window from the current selection, and the answer
// comes to OnSelectOpenWindowButtonCallback.
void SelPhotoGrowCtrl::OnClickPhotoGrowExecuteButton(CguiButtonCtrl& /*button*/) {
  if (CurrentMode != Mode::GROW_MAIN || !CheckBasePhoto()) return;
  const PhotoGrowConfirmWindow& window = guiData->photoGrowConfirmWindow;
  window.owCtrl->Setup("相片強化", "確定要強化相片嗎？", CguiOpenWindowCtrl::PresetType::NO_YES, true,
                       {this, &SelPhotoGrowCtrl::OnSelectOpenWindowButtonCallback});

  const bool rare = std::ranges::any_of(feedPhotoPackList, [](const Shared<PhotoPackData>& photo) {
    return ToInt(photo->staticData->GetRarity()) >= kCautionRarity;
  });
  // Experience alone counts as grown: a level 1 photo with 10 exp brings the caution too.
  const bool grown = std::ranges::any_of(feedPhotoPackList, [](const Shared<PhotoPackData>& photo) {
    return photo->dynamicData.level != 1 || photo->dynamicData.exp != 0;
  });
  std::string caution = rare ? "※包含★3以上的相片※" : "";
  if (grown) caution += std::string(rare ? "\n" : "") + "※包含已強化的相片※";
  window.MassageCautionText->SetText(caution);

  const int levelRank = basePhotoPackData->dynamicData.levelRank;
  // Rebuilt at each press, in selection order. The count is taken before the push, so with two
  // ranks left and three eligible photos the first two are flagged true and the third false.
  _feedPhotoPackList.clear();
  for (const Shared<PhotoPackData>& photo : feedPhotoPackList) {
    if (!CanLevelLimitOver(photo)) continue;
    _feedPhotoPackList.push_back(
        {.data = photo, .IsDispOverlimits = Count(_feedPhotoPackList) < PhotoGrowRules::kMaxLevelRank - levelRank});
  }

  // A local calculation for the window only; the presentation later uses the result fetched after
  // the server's answer.
  const PhotoLevelupResult plr = PhotoUtil::CalcPhotoGrow(*basePhotoPackData, feedPhotoPackList);
  window.RightFukidasiBase->SetActive(!plr.BonusRrityList.empty());
  std::string marks;
  for (const ItemDef::Rarity rarity : plr.BonusRrityList) marks += fmt::format("☆{}", ToInt(rarity));
  window.RightFukidasiText->SetParams(marks);
  window.LeftFukidasiBase->SetActive(false);

  // Division rounded up: 11 photos give (11 + 4) / 5 = 3 rows, and 10 give 2.
  const int rows = (Count(feedPhotoPackList) + kConfirmIconsPerRow - 1) / kConfirmIconsPerRow;
  window.ScrollView->Resize(rows, 0);
  window.Num_CoinOwn->SetText(AmountText(OwnCoins()));
  window.Num_CoinUse->SetText(AmountText(Cost()));
  window.owCtrl->Open();
  requestMode = Mode::OW_CONFIRM;
}

// Only builds the cells, hence the unused index; OnUpdateItemWindowPhotoGrow puts the photos in.
void SelPhotoGrowCtrl::OnStartItemWindowPhotoGrow(int /*index*/, Node& row) {
  photo_icon_rows::BuildConfirmRow(row, kConfirmIconsPerRow, kConfirmIconScale, confirmRows_,
                                   {this, [](IconPhotoCtrl& icon) {
                                      if (const Ref<CguiAECtrl> change = icon.aeEffChange()) {
                                        change->GetNode().SetActive(false);
                                      }
                                    }});
}

void SelPhotoGrowCtrl::OnUpdateItemWindowPhotoGrow(int index, Node& row) {
  const photo_icon_rows::ConfirmRow* made = photo_icon_rows::ConfirmRowOf(confirmRows_, row);
  if (!made) return;
  for (int k = 0; k < Count(made->icons); ++k) {
    IconPhotoCtrl& icon = *made->icons.at(k);
    // Row 2, cell 1 is photo 11. With 12 photos the next cell would be 12, past the end, and gets
    // a null photo.
    const int at = index * kConfirmIconsPerRow + k;
    const Shared<PhotoPackData> photo = at < Count(feedPhotoPackList) ? feedPhotoPackList.at(at) : nullptr;
    icon.Setup(photo, SortType::LEVEL, false, false, IconPhotoCtrl::SetupParam::kAnyQuest, false);
    // Matched by pointer, so both lists must hold the same objects. A photo that raises no rank is
    // not found, and one beyond the remaining ranks is found with its flag false.
    const FeedPhotoPack* raising =
        photo ? FindWhere(_feedPhotoPackList, [&](const FeedPhotoPack& pack) { return pack.data == photo; }) : nullptr;
    icon.DispInfoPop(raising && raising->IsDispOverlimits, kLimitOverText);
  }
}

// Answers count only in OW_CONFIRM, so a further press after the mode has moved on cannot send a
// second request. A refusal leaves the selection as it was.
bool SelPhotoGrowCtrl::OnSelectOpenWindowButtonCallback(int index) {
  if (CurrentMode != Mode::OW_CONFIRM) return true;
  if (index != kYes) {
    requestMode = Mode::GROW_MAIN;
    return true;
  }
  // Taken before the request starts, so that it covers the wait for the server. It ends in
  // ReturnAfterGrowth or passes to the presentation.
  growHold_ = MissionNoticeHold(NoticeHoldKind::PhotoGrow);
  StartRoutine(serverRequestGrow, ServerRequestGrow(basePhotoPackData, feedPhotoPackList));
  // The panel is hidden only when its closing animation ends, which may be before or after the
  // server's answer; mainShown_ changes together with the root.
  guiData->photoGrowMain.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::END,
                                                          {this, [this] {
                                                             guiData->photoGrowMain.root->SetActive(false);
                                                             mainShown_ = false;
                                                           }});
  requestMode = Mode::SERVER_REQUEST_GROW;
  return true;
}

// The parameters are taken by value: the coroutine outlives the caller's statement, and its own
// copies stay valid if the screen changes its base or selection meanwhile.
Routine SelPhotoGrowCtrl::ServerRequestGrow(Shared<PhotoPackData> basePhoto, PhotoList feedPhotoList) {
  // Cleared first, so a success left from an earlier growth cannot be read as the answer to this
  // one.
  growAnswered_ = false;
  DataManager::DmPhoto().RequestActionPhotoGrow(basePhoto, feedPhotoList);
  growAnswered_ = co_await RequestsAnswered();
}

void SelPhotoGrowCtrl::StartGrowEffect() {
  if (!growAnswered_) {
    // A refused growth has no after-values to show: the screen reloads and goes back to the materials.
    ReturnAfterGrowth();
    return;
  }
  const Shared<PhotoLevelupResult> result = DataManager::DmPhoto().GetPhotoGrowResult();
  // A null result is not dereferenced and selects the template for a growth without a picture
  // change.
  const bool changes = result && PhotoGrowAuth::ChangesPicture(*result);
  Node& node = Resources::Instantiate(PhotoGrowAuth::TemplateOf(changes), GetNode());
  photoGrowAuth_ = node.Add<PhotoGrowAuth>();
  // The phase goes by reference, so the presentation drives the screen's own member.
  // optionPhotoPacks still holds what the last preview collected, and the notice hold changes
  // owner here.
  photoGrowAuth_->Open(*this, GrowEffectPahse, basePhotoPackData, optionPhotoPacks, std::move(growHold_));
}

void SelPhotoGrowCtrl::SettingGrowMainDuringAuth() {
  // The reload comes first, so the panel is filled from the grown values; SettingGrowMain then
  // also drops the materials.
  ReloadDataManager();
  SettingGrowMain();
}

void SelPhotoGrowCtrl::ShowMainAfterGrowth() {
  requestMode = Mode::GROW_MAIN;
  PhotoGrowMain& main = guiData->photoGrowMain;
  main.root->SetActive(true);
  mainShown_ = true;
  SettingGrowMain();
  RefreshMain();
  main.SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
}

// The hold is released here because no presentation was opened to take it over. Data is reloaded
// before sorting, and sorted before the panel is shown.
void SelPhotoGrowCtrl::ReturnAfterGrowth() {
  growHold_ = {};
  GrowEffectPahse = PhotoGrowEffectPahse::None;
  ReloadDataManager();
  ExecSort();
  ShowMainAfterGrowth();
}

void SelPhotoGrowCtrl::RefreshAfterAuth() {
  ReloadDataManager();
  const PhotoGrowRules::GrowPhoto* base = RuleBase();
  // Judged after the reload. A missing base takes the same way as a fully grown one, back to the
  // photo list.
  if (base && !PhotoGrowRules::IsFullyGrown(*base)) {
    ShowMainAfterGrowth();
  } else {
    // The photo window would reopen on a photo that can grow no further.
    Upcall<PhotoDetailWindow>::Get().ResetPrevData();
    basePhotoPackData = nullptr;
    // Cleared together with basePhotoPackData, so RuleBase() returns null once no base is chosen.
    ruleBase_.reset();
    requestMode = Mode::PHOTO_SELECT;
  }
  // Sorting comes last because the sort target carries the base, which may just have been cleared.
  ExecSort();
}
