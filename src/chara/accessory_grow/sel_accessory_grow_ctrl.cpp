/*
 * Runs the two pages of accessory growth as a small state machine. Touches and buttons only write
 * requestMode_; Update sees that it differs from currentMode_ and has ShowPage swap the pages and
 * refill the coming one. baseAccessory_ and feedAccessories_ are shared by the pages, the cell
 * binders and the growth request, and a change to the materials is followed by a new preview and
 * then a redraw of the cells. Init comes first, then Setup at each visit, then SetupBySceneForce
 * if one accessory was asked for.
 */
#include "chara/accessory_grow/sel_accessory_grow_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/accessory/accessory_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"

REGISTER_COMPONENT(SelAccessoryGrowCtrl);

namespace {

using Scales = AccessoryIconList::Scales;
using AccessoryUtil::ParamPackData::BaseParam;
using AccessoryUtil::ParamPackData::GrowthParam;

constexpr std::array<Scales, 4> kSelectScales{{
    {{0.6F, 0.6F, 1}, {0.6F, 0.6F, 1}, {0.75F, 0.75F, 1}},
    {{0.75F, 0.75F, 1}, {0.75F, 0.75F, 1}, {0.85F, 0.85F, 1}},
    {{0.85F, 0.85F, 1}, {0.85F, 0.85F, 1}, {0.85F, 0.85F, 1}},
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
}};
constexpr std::array<Scales, 4> kFeedScales{{
    {{0.52F, 0.52F, 1}, {0.85F, 0.85F, 1}, {0.85F, 0.85F, 1}},
    {{0.6F, 0.6F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{0.7F, 0.7F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
}};

DataManagerCharaAccessory& Accessories() { return DataManager::DmChAccessory(); }

// Without master data the limit is 0, so IsAtLimit holds from level 0 up. With a limit of 40,
// level 39 may still grow and level 40 may not.
int LevelLimit(const OwnedAccessory& acce) { return acce.AccessoryData ? acce.AccessoryData->Rarity.LevelLimit : 0; }
bool IsAtLimit(const OwnedAccessory& acce) { return acce.Level >= LevelLimit(acce); }

// This only turns the owner's mark on; for an accessory without a decided owner, or with no data
// for that owner, the icon is left as it was.
void ShowOwner(IconAccessoryCtrl& icon, const Shared<OwnedAccessory>& acce) {
  if (!AccessoryUtil::IsDecidedOwner(acce)) return;
  if (const auto owner = DataManager::DmChara().GetCharaStaticData(acce->CharaId)) icon.DispIconCharaMini(true, owner);
}

}  // namespace

SelAccessoryGrowCtrl::SelAccessoryGrowCtrl() = default;
SelAccessoryGrowCtrl::~SelAccessoryGrowCtrl() = default;

// Places both pages from one prefab and wires the controls that need no list. Both pages start
// hidden, and ShowPage brings in the first one after Setup.
void SelAccessoryGrowCtrl::Init() {
  Node& root = Resources::Instantiate("SceneAccessory/GUI/Prefab/GUI_AccessoryGrow", GetNode());
  const Select& select = select_.emplace(Select::PlaceIn(root));
  const Grow& grow = grow_.emplace(Grow::PlaceIn(root));
  select.AccessoryGrow_Top->GetNode().SetActive(false);
  grow.AccessoryGrow_Main->GetNode().SetActive(false);
  select.Txt_None_Nofilter->SetActive(false);
  select.Txt_None_Noitem->SetActive(false);
  grow.Txt_None_Nofilter->SetActive(false);
  grow.AEImage_LvUp->GetNode().SetActive(false);
  // Touching the accessory being grown acts like the menu's return, but the result is dropped:
  // when the return names another scene, nothing happens here.
  grow.Icon_Accessory->AddOnClickListener({this, [this](IconAccessoryCtrl&) {
                                             SoundManager::Play("prd_se_click");
                                             ReturnAccessorySelect();
                                           }});
  // The lock is read from baseAccessory_ at each update, so this one listener serves whichever
  // accessory is picked later.
  grow.Icon_Accessory->AddOnUpdateStatus(
      {this, [this](IconAccessoryCtrl& icon) { icon.DispLockIcon(baseAccessory_ && baseAccessory_->IsLock); }});
  select.Btn_Sale->AddOnClickListener({this, &SelAccessoryGrowCtrl::OnClickSale});
  // Takes back all chosen materials. The preview has to be redone before the cells, because it
  // resets simulateGrowLvMax_, which BindFeedCell reads to disable icons.
  grow.ButtonL->AddOnClickListener({this, [this] {
                                      if (currentMode_ != Mode::GROW) return;
                                      feedAccessories_.clear();
                                      SettingGrowBySelectInfo();
                                      growList_.Refresh();
                                    }});
  grow.ButtonR->AddOnClickListener({this, &SelAccessoryGrowCtrl::OnClickGrow});
}

// The lists are made at the first visit: the scene makes every screen with itself, and the sort bars read the saved
// sorts, which exist once the game has started.
void SelAccessoryGrowCtrl::MakeLists() {
  // The first bar stands for all that is made here, so later visits keep the same bars and lists.
  if (selectSortFilterBar_) return;
  const Select& select = *select_;
  const Grow& grow = *grow_;
  selectSortFilterBar_ =
      std::make_unique<SortFilterBtnsAllCtrl>(SortFilterDefine::RegisterType::ACCESSORY_GROW_BASE, select.SortFilterBar,
                                              Callback<>{this, &SelAccessoryGrowCtrl::RefreshSelectAccessoryList});
  growSortFilterBar_ = std::make_unique<SortFilterBtnsAllCtrl>(
      SortFilterDefine::RegisterType::ACCESSORY_GROW_MATERIAL, grow.SortFilterBar,
      Callback<>{this, &SelAccessoryGrowCtrl::RefreshGrowAccessoryList});
  selectList_.Setup({.packs = AccessoryListSizes::DataPackType::All,
                     .scales = kSelectScales,
                     .place = SortFilterDefine::IconPlace::AccessoryGrow,
                     .rowParent = GetNode(),
                     .scroll = select.ScrollView,
                     .sizeButton = select.Btn_SizeChange,
                     .bindCell = {this, &SelAccessoryGrowCtrl::BindSelectCell},
                     .touched = {this, [this](IconAccessoryCtrl& icon) { OnTouchAccessoryIcon(Type::SELECT, icon); }},
                     .statusChanged = {this, [this](IconAccessoryCtrl&) { selectList_.Refresh(); }}});
  growList_.pagesInDetail = false;
  growList_.Setup({.packs = AccessoryListSizes::DataPackType::Set,
                   .scales = kFeedScales,
                   .place = SortFilterDefine::IconPlace::AccessoryGrowMaterial,
                   .rowParent = GetNode(),
                   .scroll = grow.ScrollView,
                   .sizeButton = grow.Btn_SizeChange,
                   .bindCell = {this, &SelAccessoryGrowCtrl::BindFeedCell},
                   .touched = {this, [this](IconAccessoryCtrl& icon) { OnTouchAccessoryIcon(Type::GROW, icon); }},
                   .statusChanged = {this, &SelAccessoryGrowCtrl::OnUpdateAccessoryLock}});
}

// Starts a visit afresh: a growth routine left from the last visit is stopped before the modes are
// reset, so that it cannot go on to change requestMode_ during this one.
void SelAccessoryGrowCtrl::Setup(SetupParam param) {
  MakeLists();
  setupParam_ = std::move(param);
  serverRequestGrow_.Stop();
  pageChange_.Stop();
  requestMode_ = Mode::SELECT;
  // INVALID differs from the requested SELECT, so the next Update opens the select page even if
  // the last visit ended there. It also tells ShowPage that there is no page to animate away.
  currentMode_ = Mode::INVALID;
  select_->AccessoryGrow_Top->GetNode().SetActive(false);
  grow_->AccessoryGrow_Main->GetNode().SetActive(false);
  RefreshSelectAccessoryList();
  growList_.Rebuild();
}

void SelAccessoryGrowCtrl::SetupBySceneForce(std::int64_t accessoryId) {
  const auto held = Accessories().GetUserAccessoryList();
  const auto* found = FindWhere(held, [&](const auto& acce) { return acce->UniqId == accessoryId; });
  // An accessory the player does not hold leaves the visit as Setup made it, on the select page.
  if (!found) return;
  baseAccessory_ = *found;
  // After Setup this makes the current page SELECT, as if it had already been shown. With the node
  // switched on below, the next Update takes the usual way from select to grow, with the select
  // page's end animation first.
  currentMode_ = requestMode_;
  requestMode_ = Mode::GROW;
  select_->AccessoryGrow_Top->GetNode().SetActive(true);
}

// The chosen materials are dropped with the pages, but the base accessory and the modes stay;
// Setup resets the modes at the next visit.
void SelAccessoryGrowCtrl::Dest() {
  feedAccessories_.clear();
  select_->AccessoryGrow_Top->GetNode().SetActive(false);
  grow_->AccessoryGrow_Main->GetNode().SetActive(false);
}

void SelAccessoryGrowCtrl::UpdateNumOwn() const {
  const int owned = static_cast<int>(Accessories().GetUserAccessoryList().size());
  select_->Num_Own->ReplaceTextByDefault("Param01",
                                         AmountText(owned) + "/" + AmountText(Accessories().AccessoryStockLimit()));
}

// Swaps the pages in two steps: the shown page plays its end animation, and bringIn then hides it
// and starts the coming one. If no other page is up, bringIn runs at once. It relies on
// currentMode_ still naming the page being left.
void SelAccessoryGrowCtrl::ShowPage(Mode page) {
  const bool toGrow = page == Mode::GROW;
  ExAnimator& leaving = toGrow ? *select_->AccessoryGrow_Top : *grow_->AccessoryGrow_Main;
  ExAnimator& coming = toGrow ? *grow_->AccessoryGrow_Main : *select_->AccessoryGrow_Top;
  const bool fromOther = currentMode_ == (toGrow ? Mode::SELECT : Mode::GROW);
  const Callback<> bringIn{
      this, [this, toGrow] {
        ExAnimator& next = toGrow ? *grow_->AccessoryGrow_Main : *select_->AccessoryGrow_Top;
        (toGrow ? *select_->AccessoryGrow_Top : *grow_->AccessoryGrow_Main).GetNode().SetActive(false);
        next.GetNode().SetActive(true);
        // The count is written anew each time the select page comes in, as the holdings may have
        // changed on the grow page.
        if (!toGrow) UpdateNumOwn();
        next.ExPlayAnimation(ExCguiStatus::START);
      }};
  if (fromOther && leaving.GetNode().IsActive()) {
    leaving.ExPlayAnimation(ExCguiStatus::END, bringIn);
  } else {
    coming.GetNode().SetActive(true);
    bringIn();
  }
  // The coming page is filled right away, without waiting for the leaving page's animation.
  toGrow ? RefreshGrow() : RefreshSelectAccessoryList();
}

void SelAccessoryGrowCtrl::Update() {
  if (requestMode_ != currentMode_) {
    const Mode page = requestMode_;
    ShowPage(page);
    // Written only after ShowPage, which reads the old value to find the page being left. If it
    // were set earlier, fromOther would be false and the end animation would be skipped.
    currentMode_ = page;
  }
}

void SelAccessoryGrowCtrl::RefreshSelectAccessoryList() {
  const Select& select = *select_;
  selectList_.sortType = selectSortFilterBar_->SortType();
  selectList_.Show(selectSortFilterBar_->GetSortFilteredAccessoryList());
  selectList_.Rebuild();
  // The two notes exclude each other: one says that the player holds nothing, the other that
  // accessories are held but none passes the filter.
  const bool noItem = Accessories().GetUserAccessoryList().empty();
  select.Txt_None_Noitem->SetActive(noItem);
  select.Txt_None_Nofilter->SetActive(!noItem && selectList_.Entries().empty());
  selectList_.Show(selectList_.Entries());
}

// The disabled image set here is more than a look: OnTouchAccessoryIcon refuses a select icon that
// shows it. A new reason to bar an accessory from growing therefore has to disable the image here.
void SelAccessoryGrowCtrl::BindSelectCell(IconAccessorySet& cell, int index) const {
  const Shared<OwnedAccessory>& acce = selectList_.Entries().at(index);
  IconAccessoryCtrl& icon = *cell.iconAccessoryCtrl;
  ShowOwner(icon, acce);
  if (!AccessoryUtil::CanEquipped(acce)) {
    icon.DispImgDisable(true);
    // The mark reads 無法選擇 by itself; a second line would repeat it.
    icon.DispTextDisable(true, std::string(), PrjUtil::MakeMessage(std::string(AccessoryUtil::NoSelectedText)));
  } else if (IsAtLimit(*acce)) {
    icon.DispImgDisable(true);
    icon.DispTextDisable(true, PrjUtil::MakeMessage("LvMAX"));
  }
  // Worn and unlocked, it says so, grown to its limit or not.
  if (AccessoryUtil::IsEquipped(acce) && !acce->IsLock) icon.DispParty(true);
}

// Fills the page for a new base accessory, and again after a growth. The materials are cleared
// first, so the preview and the list both start with nothing chosen.
void SelAccessoryGrowCtrl::RefreshGrow() {
  const Grow& grow = *grow_;
  feedAccessories_.clear();
  if (!baseAccessory_) return;
  grow.Icon_Accessory->Setup({.acce = baseAccessory_});
  ShowOwner(*grow.Icon_Accessory, baseAccessory_);
  grow.AccessoryName->SetText(baseAccessory_->AccessoryData ? baseAccessory_->AccessoryData->Name : "");
  grow.Txt02->SetText(AccessoryUtil::MakeDispTypeString(baseAccessory_));
  grow.Num_Lv_Before->ReplaceTextByDefault("Param01", AccessoryUtil::MakeLevelString(baseAccessory_, false));
  std::vector<BaseParam> rows;
  AccessoryUtil::ParamPackData::CreateDispList(rows, {baseAccessory_});
  // Each row on the page is written, even past the end of the data, so that no values of the
  // previous accessory remain. With 2 entries and 4 rows, the last two get an empty BaseParam.
  for (std::size_t i = 0; i < grow.Params.size(); ++i) {
    const BaseParam entry = i < rows.size() ? rows[i] : BaseParam{};
    AccessoryParamRow::Setup(grow.Params[i].row, entry);
    // The after column starts out with the present values in the default colour;
    // SettingGrowBySelectInfo then overwrites the rows it has a preview for.
    grow.Params[i].Num_After->SetText(AccessoryUtil::ParamValueText(entry.type, entry.value));
    grow.Params[i].Num_After->SetTextDefaultColor(AccessoryUtil::NORMAL_PARAM_COLOR);
  }
  // The preview goes before the list because it sets simulateGrowLvMax_, which the list's cells
  // read when they are bound.
  SettingGrowBySelectInfo();
  RefreshGrowAccessoryList();
}

// Recomputes all that depends on the chosen materials: the after values, the limit flag, the
// buttons and the count. It does not redraw the cells, so callers refresh the list afterwards.
void SelAccessoryGrowCtrl::SettingGrowBySelectInfo() {
  if (!baseAccessory_ || !baseAccessory_->AccessoryData) return;
  const Grow& grow = *grow_;
  const AccessoryLevelParam after = baseAccessory_->GrowSimulate(feedAccessories_);
  std::vector<GrowthParam> rows;
  AccessoryUtil::ParamPackData::CreateDispList(rows, {baseAccessory_, after});
  for (std::size_t i = 0; i < grow.Params.size() && i < rows.size(); ++i) {
    grow.Params[i].Num_After->SetText(AccessoryUtil::ParamValueText(rows[i].type, rows[i].value));
    grow.Params[i].Num_After->SetTextColor(rows[i].color);
  }
  const int limit = LevelLimit(*baseAccessory_);
  grow.Num_Lv_After->ReplaceTextByDefault(
      {{"Param01", std::to_string(after.Level)}, {"Param02", std::to_string(limit)}});
  // The flag passed is true when no level is gained: from level 5, a preview of 5 passes true and
  // a preview of 6 passes false.
  grow.Num_Lv_After->SetTextColor(AccessoryUtil::GetColorValue(baseAccessory_->Param.Level >= after.Level));
  // With a limit of 40, a preview of 40 or more sets the flag, and BindFeedCell then disables
  // every icon not yet chosen.
  simulateGrowLvMax_ = after.Level >= limit;
  grow.ButtonL->SetActEnable(!feedAccessories_.empty());
  grow.ButtonR->SetActEnable(!feedAccessories_.empty());
  grow.Num_SelPhoto->SetText(std::to_string(feedAccessories_.size()));
}

void SelAccessoryGrowCtrl::RefreshGrowAccessoryList() {
  // The bar is given the base accessory before it is asked for the list, so that the list is made
  // for this target and not for the one before.
  growSortFilterBar_->GrowTargetAccessory = baseAccessory_;
  growList_.sortType = growSortFilterBar_->SortType();
  growList_.Show(growSortFilterBar_->GetSortFilteredAccessoryList());
  growList_.Rebuild();
  grow_->Txt_None_Nofilter->SetActive(growList_.Entries().empty());
  growList_.Show(growList_.Entries());
}

void SelAccessoryGrowCtrl::BindFeedCell(IconAccessorySet& cell, int index) const {
  const Shared<OwnedAccessory>& acce = growList_.Entries().at(index);
  IconAccessoryCtrl& icon = *cell.iconAccessoryCtrl;
  ShowOwner(icon, acce);
  const bool chosen = Contains(feedAccessories_, acce);
  // The accessory being grown may appear in its own material list, but only as a disabled icon;
  // the touch handler refuses it as well.
  if (acce == baseAccessory_) {
    icon.DispImgDisable(true);
  } else {
    const bool feedable = AccessoryUtil::CanStrengthened(baseAccessory_, acce);
    // A worn accessory shows the party mark only while unlocked. Worn and unlocked, it can still
    // be chosen if it is feedable; a lock disables it whether worn or not.
    if (AccessoryUtil::IsEquipped(acce)) {
      icon.DispImgDisable(acce->IsLock || !feedable);
      icon.DispParty(!acce->IsLock);
    } else if (acce->IsLock) {
      icon.DispImgDisable(true);
    } else if (!feedable) {
      icon.DispImgDisable(true);
      // The mark reads 無法選擇 by itself; a second line would repeat it.
      icon.DispTextDisable(true, std::string(), PrjUtil::MakeMessage(std::string(AccessoryUtil::NoSelectedText)));
    }
  }
  // Positions count from 0 and the badge from 1: the third material chosen has position 2 and
  // shows 3. Taking back the first one moves the others down by one.
  const int position = IndexOf(feedAccessories_, acce);
  cell.DispCurrent(chosen);
  cell.DispCount(chosen, std::to_string(position + 1));
  // Once the preview reaches the limit, nothing more may be added; chosen ones may still be taken back.
  if (simulateGrowLvMax_ && !chosen) icon.DispImgDisable(true);
}

// Handles touches of both lists, told apart by type. Each branch checks currentMode_, so a touch
// on one page has no effect while the other is current. The click sounds even when the touch is
// refused.
void SelAccessoryGrowCtrl::OnTouchAccessoryIcon(Type type, IconAccessoryCtrl& icon) {
  SoundManager::Play("prd_se_click");
  const Shared<OwnedAccessory> acce = icon.accessory;
  if (type == Type::SELECT) {
    if (currentMode_ != Mode::SELECT || !acce || IconParts::IsShown(icon.Marks().imgDisable)) return;
    baseAccessory_ = acce;
    requestMode_ = Mode::GROW;
    return;
  }
  if (currentMode_ != Mode::GROW || !acce || acce == baseAccessory_) return;
  const bool chosen = Contains(feedAccessories_, acce);
  // A chosen accessory is taken back before the lock and the disabled image are looked at. This
  // order lets the player undo a choice at the level limit, and lets OnUpdateAccessoryLock remove
  // one that has just been locked.
  if (chosen) {
    RemoveFirst(feedAccessories_, acce);
  } else if (acce->IsLock || IconParts::IsShown(icon.Marks().imgDisable)) {
    return;
  } else {
    feedAccessories_.push_back(acce);
  }
  // The preview comes first, since the refreshed cells read the limit flag it sets.
  SettingGrowBySelectInfo();
  growList_.Refresh();
}

// Locking a chosen material takes it out of the choice by replaying a touch on it, which also
// redoes the preview. The test for being chosen matters: for any other accessory the lock changes
// nothing but the cells.
void SelAccessoryGrowCtrl::OnUpdateAccessoryLock(IconAccessoryCtrl& icon) {
  if (icon.accessory && icon.accessory->IsLock && Contains(feedAccessories_, icon.accessory)) {
    OnTouchAccessoryIcon(Type::GROW, icon);
  }
  growList_.Refresh();
}

// Returns true when the return was handled here, by going from the grow page to the select page.
// It returns false when the visit names a scene to go back to, or when the grow page is not
// current, and leaving is then up to the caller.
bool SelAccessoryGrowCtrl::ReturnAccessorySelect() {
  const SceneName back = setupParam_.onReturnSceneNameCB
                             ? setupParam_.onReturnSceneNameCB(static_cast<int>(currentMode_))
                             : SceneName::None;
  if (back != SceneName::None || currentMode_ != Mode::GROW) return false;
  requestMode_ = Mode::SELECT;
  feedAccessories_.clear();
  return true;
}

void SelAccessoryGrowCtrl::OnClickMenuReturn(Callback<> callback) {
  if (ReturnAccessorySelect()) return;
  // The caller's callback waits for the end animation, and the materials are cleared just before
  // it runs.
  select_->AccessoryGrow_Top->ExPlayAnimation(ExCguiStatus::END, {this, [this, callback] {
                                                                    feedAccessories_.clear();
                                                                    if (callback) callback();
                                                                  }});
}

void SelAccessoryGrowCtrl::OnClickSale() {
  Upcall<AccessoryDetailWindow>::Get().ResetPrevData();
  // The sale is another mode of the same scene, so it is reached by a scene change whose arguments
  // name that mode.
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = CharaEditMode::ACCESSORY_SELL;
  SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
}

void SelAccessoryGrowCtrl::OnClickGrow() {
  // A running request blocks a second one, so the same materials cannot be sent twice by pressing
  // again.
  if (currentMode_ != Mode::GROW || feedAccessories_.empty() || serverRequestGrow_) return;
  CanvasManager::HdlAccessoryCheckWindowCtrl().OpenGrowth(
      feedAccessories_,
      {this, [this] { StartRoutine(serverRequestGrow_, ServerRequestGrow(baseAccessory_, feedAccessories_)); }});
}

// The level-up plays before the growth is sent; the mask holds every touch until the page shows the answer, and is
// lifted however the routine ends.
Routine SelAccessoryGrowCtrl::ServerRequestGrow(Shared<OwnedAccessory> base, AccessoryList feed) {
  // A choice that gains no level ends the routine here, before the mask, the animation and the
  // request.
  if (base->GrowSimulate(feed).Level <= base->Level) co_return;
  CanvasManager::SetEnableCmnTouchMask(true);
  // The guard is made right after the mask is set and before the first wait, so every later exit
  // lifts it.
  const ScopeGuard mask([] { CanvasManager::SetEnableCmnTouchMask(false); });
  CguiAECtrl& levelUp = *grow_->AEImage_LvUp;
  levelUp.GetNode().SetActive(true);
  SoundManager::Play("prd_se_accessory_levelup");
  co_await levelUp.Play(CguiAECtrl::AmimeType::START);
  levelUp.GetNode().SetActive(false);
  Accessories().RequestActionGrow(base, feed);
  // The page is rebuilt only after the answer. RefreshGrow also empties feedAccessories_, which
  // until then still holds the materials that were sent.
  co_await RequestsAnswered();
  RefreshGrow();
  // At its limit the accessory can take no more materials, so the next Update goes back to the
  // select page.
  if (IsAtLimit(*base)) requestMode_ = Mode::SELECT;
}
