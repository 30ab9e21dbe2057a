// The material side of the photo growth screen: which photos may feed the base and how their cells show it, a tap
// on a material, the lock of one, the release of one in use, the choice by conditions, and the preview.
#include <string>

#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "core/sound/sound_manager.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_photo.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_grow_choice.h"
#include "data/photo/photo_util.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/ui/label.h"
#include "ui/item_windows/photo_release_confirm.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace {

using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;
using SortType = SortFilterDefine::SortType;
constexpr Color kShortOfCoins{1, 0, 0, 1};

// A need of zero or less shows a full bar instead of dividing by it. 150 of 600 gives 0.25, and
// any excess stops at 1.
float Fill(std::int64_t exp, std::int64_t need) {
  if (need <= 0) return 1;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0F, 1.0F);
}

}  // namespace

// Whether a photo is in use comes from inUseIds_, not from the photo, so the rules are only as
// current as that set.
PhotoGrowRules::GrowPhoto SelPhotoGrowCtrl::RulePhoto(const PhotoPackData& photo) const {
  return PhotoGrowChoice::GrowPhotoOf(photo, inUseIds_.contains(photo.dataId()));
}

// Points into the optional itself: do not keep it across a reset of ruleBase_. Null means that no
// base is chosen.
const PhotoGrowRules::GrowPhoto* SelPhotoGrowCtrl::RuleBase() const { return ruleBase_ ? &*ruleBase_ : nullptr; }

bool SelPhotoGrowCtrl::CheckBasePhoto() const {
  return basePhotoPackData && basePhotoPackData->staticData && !basePhotoPackData->IsInvalid();
}

// A null photo or an unusable base gives false, so callers may pass list entries unchecked.
bool SelPhotoGrowCtrl::CanLevelLimitOver(const Shared<PhotoPackData>& ppd) const {
  return ppd && CheckBasePhoto() && PhotoGrowRules::CanLevelLimitOver(RuleBase(), RulePhoto(*ppd));
}

SelPhotoGrowCtrl::PhotoList SelPhotoGrowCtrl::UnSelectableMaterialPhotoList(const PhotoList& targetPhotoList) const {
  return Where(targetPhotoList, [this](const Shared<PhotoPackData>& photo) {
    return PhotoGrowRules::IsUnselectableMaterial(RuleBase(), RulePhoto(*photo));
  });
}

// Built anew at each call from the current selection and base, so a sort must follow a change in
// either to take effect.
SortTarget SelPhotoGrowCtrl::SortTargetPhotoMaterial() const {
  SortTarget target{.photoList = haveAllPhotoPackList};
  target.disableFilterPhotoList = feedPhotoPackList;
  target.lowerDisableSortPhotoList = UnSelectableMaterialPhotoList(haveAllPhotoPackList);
  target.basePhotoPackData = basePhotoPackData;
  return target;
}

// Listeners are attached once, when the row is made. They take the photo from the icon at the time
// of the event, since a cell shows other photos as the list scrolls.
void SelPhotoGrowCtrl::OnStartItemMainFeed(int /*index*/, Node& row) {
  photo_icon_rows::BuildRow(
      row, mainSizeChange_->CurrentSize(), guiData->reservePhotoIcon,
      {this, [this](IconPhotoSet& cell) {
         cell.iconPhotoCtrl->AddOnClickListener({this, &SelPhotoGrowCtrl::OnTouchSelectMaterialPhotoIcon});
         cell.iconPhotoCtrl->AddOnUpdateLockListener({this, &SelPhotoGrowCtrl::OnUpdatePhotoLock});
         cell.iconPhotoCtrl->AddOnUpdateStatus({this, [this](IconPhotoCtrl&) { RefreshMain(); }});
       }});
}

void SelPhotoGrowCtrl::OnUpdateItemMainFeed(int index, Node& row) {
  // These flags come from the last preview, so cells drawn before a flag changes carry outdated
  // marks until RefreshMain.
  const PhotoGrowRules::PreviewLimits limits{.levelMax = simulateGrowLvMax, .rankMax = SimulateGrowBreakLimitMax};
  FillIconRow(index, row, *mainSizeChange_, guiData->reservePhotoIcon, dispAllPhotoPackList, sortTypeMain,
              [&](const Shared<PhotoPackData>& photo) {
                return PhotoGrowRules::MaterialCellMarks(RuleBase(), RulePhoto(*photo), photo == basePhotoPackData,
                                                         Contains(feedPhotoPackList, photo), limits);
              });
  // Runs after the fill because it looks up the photo that each cell now holds.
  ShowSelectionMarks();
}

// The frame and the number of every cell, from its photo's place in the selection.
void SelPhotoGrowCtrl::ShowSelectionMarks() const {
  for (const IconPhotoSet& cell : guiData->reservePhotoIcon) {
    const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
    // An empty cell is treated like an unselected photo and gets neither frame nor number.
    const auto position = photo ? std::ranges::find(feedPhotoPackList, photo) : feedPhotoPackList.end();
    const bool selected = position != feedPhotoPackList.end();
    cell.DispCurrent(selected);
    // Numbers start at 1: the third photo chosen is at position 2 and shows 3. Removing an earlier
    // one moves the later numbers down, so all cells are gone through.
    cell.DispCount(selected, std::to_string(position - feedPhotoPackList.begin() + 1));
  }
}

void SelPhotoGrowCtrl::RefreshMain() const { guiData->photoGrowMain.ScrollView->Refresh(); }

// The checks run in a fixed order: in use, forbidden by the base, locked, disabled, then the plain
// toggle. OnUpdatePhotoLock also comes through here.
void SelPhotoGrowCtrl::OnTouchSelectMaterialPhotoIcon(IconPhotoCtrl& iconPhoto) {
  SoundManager::Play("prd_se_click");
  const Shared<PhotoPackData> photo = iconPhoto.photoPackData;
  // The base is refused as its own material.
  if (CurrentMode != Mode::GROW_MAIN || !photo || photo->IsInvalid() || photo == basePhotoPackData) return;
  const PhotoGrowRules::GrowPhoto rule = RulePhoto(*photo);
  // A photo in use is not selected by this touch. It only opens the release question, and
  // RequestUpdatePhoto selects the photo after a successful release.
  if (rule.inUse) {
    if (!iconPhoto.CheckImgDisable()) {
      // The photo is captured by value, because the cell may show another one by the time the
      // question is answered.
      PhotoUtil::OpenWindowConfirmReleasePhotoDeck(
          iconPhoto, {this, [this, photo] { StartRoutine(releaseRequest_, RequestUpdatePhoto(photo)); }});
    }
    return;
  }
  if (PhotoGrowRules::IsForeignForbidden(RuleBase(), rule)) return;
  const auto position = std::ranges::find(feedPhotoPackList, photo);
  const bool selected = position != feedPhotoPackList.end();
  // A locked photo can leave the selection but not enter it.
  if (rule.locked) {
    if (!selected) return;
    feedPhotoPackList.erase(position);
  } else if (iconPhoto.CheckImgDisable() && !selected) {
    return;
  } else if (selected) {
    feedPhotoPackList.erase(position);
  } else {
    // Appending keeps the order of choice, which sets the numbers shown and decides which photos
    // use up the remaining ranks.
    feedPhotoPackList.push_back(photo);
  }
  ShowSelectionMarks();
  // The old flags are kept because the preview overwrites them. If one more material brings the
  // level to its limit, simulateGrowLvMax turns true and every cell needs new marks; otherwise the
  // frames and numbers already updated are enough.
  const bool levelMax = simulateGrowLvMax;
  const bool rankMax = SimulateGrowBreakLimitMax;
  SettingGrowMainBySelectInfo();
  if (levelMax != simulateGrowLvMax || rankMax != SimulateGrowBreakLimitMax) RefreshMain();
}

void SelPhotoGrowCtrl::OnUpdatePhotoLock(IconPhotoCtrl& iconPhoto) {
  const Shared<PhotoPackData>& photo = iconPhoto.photoPackData;
  // Locking a selected photo goes through the touch handler, whose locked branch removes it and
  // updates the preview. Unlocking, or locking an unselected photo, only redraws.
  if (photo && photo->dynamicData.lockFlag && Contains(feedPhotoPackList, photo)) {
    OnTouchSelectMaterialPhotoIcon(iconPhoto);
  }
  RefreshMain();
}

// The photo leaves its parties and loan sets first; it is chosen only once the server has answered.
Routine SelPhotoGrowCtrl::RequestUpdatePhoto(Shared<PhotoPackData> photoPackData) {
  DataManager::DmPhoto().RequestActionPhotoRelease(photoPackData->dataId());
  const bool answered = co_await RequestsAnswered();
  ReloadDataManager();
  // Fetched again by id after the reload, so that the rules below judge the state after the
  // release and not the object held since the touch.
  const Shared<PhotoPackData> released = DataManager::DmPhoto().GetUserPhotoData(photoPackData->dataId());
  if (answered && released) {
    const PhotoGrowRules::GrowPhoto rule = RulePhoto(*released);
    if (!rule.inUse && !rule.locked && !PhotoGrowRules::IsForeignForbidden(RuleBase(), rule)) {
      // The old object is removed before the new one is added, so the same photo cannot be counted
      // twice.
      std::erase(feedPhotoPackList, photoPackData);
      feedPhotoPackList.push_back(released);
    }
  }
  // Done after a failure as well, since the data has been reloaded in either case and the screen
  // must match it.
  ExecSort();
  SettingGrowMainBySelectInfo();
  RefreshMain();
}

void SelPhotoGrowCtrl::WindowCloseStatusCallBack(const PhotoGrowSelectWindowCtrl::RarityList& rarityList,
                                                 const PhotoGrowSelectWindowCtrl::LevelTypeList& photoLevelList,
                                                 const PhotoGrowSelectWindowCtrl::PhotoTypeList& photoTypeList) {
  // The conditions are kept so that the window opens with them next time.
  LatestRarityList = rarityList;
  LatestPhotoLevelList = photoLevelList;
  LatestPhotoTypeList = photoTypeList;
  AutoSelectGrowPhotoList();
}

// Replaces the whole selection, including photos chosen by hand. The candidates come from the
// displayed list, not from all owned photos.
void SelPhotoGrowCtrl::AutoSelectGrowPhotoList() {
  if (!CheckBasePhoto()) return;
  const PhotoGrowRules::AutoSelectConditions conditions{
      .rarities = Select(LatestRarityList, [](ItemDef::Rarity rarity) { return ToInt(rarity); }),
      .levelOneOnly = Contains(LatestPhotoLevelList, SortFilterDefine::PhotoLevelType::One),
      .otherTypeOnly = Contains(LatestPhotoTypeList, PhotoDef::Type::OTHER)};
  feedPhotoPackList =
      PhotoGrowChoice::AutoSelect(basePhotoPackData, dispAllPhotoPackList, conditions, deckPhotoDataIdList);
  SettingGrowMainBySelectInfo();
  RefreshMain();
}

// Starts the panel afresh for the current base. The selection is cleared first, so the preview at
// the end shows the base without materials.
void SelPhotoGrowCtrl::SettingGrowMain() {
  ClearFeedPhotoPackList();
  ResizeMain();
  guiData->baseIconPhotoCtrl->Setup(basePhotoPackData, SortType::LEVEL, true, false,
                                    IconPhotoCtrl::SetupParam::kAnyQuest, false);
  guiData->photoGrowMain.Btn_Info->GetNode().SetActive(basePhotoPackData &&
                                                       basePhotoPackData->IsEnableSwitchCharacteristic());
  SettingGrowMainBySelectInfo();
}

// Each material costs by its own rarity, whatever the base: two at 100 and one at 300 make 500.
int SelPhotoGrowCtrl::Cost() const {
  int cost = 0;
  for (const Shared<PhotoPackData>& photo : feedPhotoPackList) cost += photo->staticData->rarityData->strengConsCoin;
  return cost;
}

// To be called after every change to the selection or base: besides the labels it sets the two
// limit flags used by the cells and the list later handed to the presentation. Without a usable
// base everything stays as it was.
void SelPhotoGrowCtrl::SettingGrowMainBySelectInfo() {
  if (!CheckBasePhoto()) return;
  const PhotoGrowMain& main = guiData->photoGrowMain;
  const PhotoPackData& base = *basePhotoPackData;
  const PhotoLevelupResult plr = PhotoUtil::CalcPhotoGrow(base, feedPhotoPackList);
  const DataManagerPhoto& photos = DataManager::DmPhoto();
  const PhotoStaticData& card = *base.staticData;

  // Compared with the limit after the growth, so a material that also raises the limit can leave
  // room for more.
  simulateGrowLvMax = plr.level >= plr.limitLevel;
  SimulateGrowBreakLimitMax = plr.levelRank > PhotoGrowRules::kMaxLevelRank - 1;
  main.Num_Lv_Before->SetParams(fmt::format("{}/{}", base.dynamicData.level, base.limitLevel()));
  const bool levelUp = plr.level > base.dynamicData.level;
  main.Num_Lv_After->SetParams(plr.level, plr.limitLevel, levelUp ? UP_PARAM_COLOR_CODE : NORMAL_PARAM_COLOR_CODE,
                               plr.limitLevel > base.limitLevel() ? UP_PARAM_COLOR_CODE : NORMAL_PARAM_COLOR_CODE);
  const int cost = Cost();
  main.Num_Coin->SetText(AmountText(cost));
  const PrjUtil::ParamPreset before = PrjUtil::CalcParamByPhoto(card, plr.befLevel);
  const PrjUtil::ParamPreset after = PrjUtil::CalcParamByPhoto(card, plr.level);
  const std::array values{std::pair(before.hp, after.hp), std::pair(before.atk, after.atk),
                          std::pair(before.def, after.def)};
  // Stops at the shorter of the two lists, so a layout with fewer rows is not overrun.
  for (std::size_t i = 0; i < values.size() && i < main.Contents.size(); ++i) {
    main.Contents[i].Num_Before->SetText(AmountText(values[i].first));
    main.Contents[i].Num_After->SetText(AmountText(values[i].second));
    main.Contents[i].Num_After->SetTextColor(levelUp ? UP_PARAM_COLOR : NORMAL_PARAM_COLOR);
  }
  // The bar of the present experience is hidden once the level would rise, because its fill
  // belongs to the old level. Going from level 5 at 80% to level 6 at 10%, only Gage_Up shows, at
  // 10%.
  main.Gage->GetNode().SetActive(plr.level == base.dynamicData.level);
  main.Gage->SetFill(Fill(base.dynamicData.exp,
                          photos.GetExpByNextLevel(card.GetId(), base.dynamicData.level, base.dynamicData.levelRank)));
  // Taken for the resulting level and rank, to match plr.exp. A need of 500 with 120 gained leaves
  // 380, and the text never goes below 0.
  const std::int64_t need = photos.GetExpByNextLevel(card.GetId(), plr.level, plr.levelRank);
  main.Gage_Up->GetNode().SetActive(!feedPhotoPackList.empty());
  main.Gage_Up->SetFill(Fill(plr.exp, need));
  main.Num_Exp_Next->SetText(fmt::format("離下個Lv還有{}", std::max<std::int64_t>(0, need - plr.exp)));
  for (int rank = 0; rank < PhotoGrowRules::kMaxLevelRank; ++rank) {
    // Rank 2 lights icons 0 and 1. Both icon lists need at least kMaxLevelRank entries, as at()
    // throws beyond the end.
    guiData->RebirthIcon_Before.at(rank)->SetActive(rank < base.dynamicData.levelRank);
    guiData->RebirthIcon_After.at(rank)->SetActive(rank < plr.levelRank);
  }
  const int owned = static_cast<int>(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num);
  // Materials that would alter nothing keep the execute button disabled, even with enough coins.
  const bool changes = plr.exp != plr.befExp || plr.level != plr.befLevel || plr.levelRank != plr.befLevelRank ||
                       plr.limitLevel != plr.befLimitLevel;
  main.ButtonL->SetActEnable(!feedPhotoPackList.empty());
  main.ButtonR->SetActEnable(!feedPhotoPackList.empty() && changes && owned >= cost);
  main.Num_SelPhoto->SetText(fmt::format("選擇數 {}", feedPhotoPackList.size()));
  main.OwnCoin->SetText(AmountText(owned));
  main.OwnCoin->SetTextColor(owned < cost ? kShortOfCoins : Color::White());

  optionPhotoPacks.clear();
  for (const Shared<PhotoPackData>& photo : feedPhotoPackList) {
    // Only as many photos as the base has ranks left: with one left, the first eligible photo goes
    // in and later ones are passed over.
    if (CanLevelLimitOver(photo) &&
        Count(optionPhotoPacks) < PhotoGrowRules::kMaxLevelRank - base.dynamicData.levelRank) {
      optionPhotoPacks.push_back(photo);
    }
  }
  // The base is added last and only if some photo raises its rank, so an empty list means no rank
  // gain.
  if (!optionPhotoPacks.empty()) optionPhotoPacks.push_back(basePhotoPackData);
  std::vector<Ref<Node>> optionObjects;
  for (const Ref<CguiTextCtrl>& text : main.Num_Percents) optionObjects.push_back(Ref<Node>(text->GetNode()));
  main.infoPhotoItemEffectCtrl->Setup({.photoPackDatas = {basePhotoPackData},
                                       .optionPhotoPackDatas = optionPhotoPacks,
                                       .optionGameObjects = optionObjects,
                                       .optionFloatValueCB = {this, [](Node& node, float value) {
                                                                // The callback receives a plain node and looks up
                                                                // its text again; a node without one is skipped.
                                                                if (auto* text = node.Peek<CguiTextCtrl>()) {
                                                                  text->SetText(
                                                                      fmt::format("+{}%", FormatNumber(value, "#.#")));
                                                                }
                                                              }}});
}

void SelPhotoGrowCtrl::ClearFeedPhotoPackList() { feedPhotoPackList.clear(); }

// True means that the return was handled by going back to the photo list, with the selection
// dropped. With a return scene set, or outside GROW_MAIN, nothing changes and the caller gets
// false.
bool SelPhotoGrowCtrl::ReturnPhotoSelect() {
  const SceneName scene = setupParam.onReturnSceneNameCB ? setupParam.onReturnSceneNameCB() : SceneName::None;
  if (scene != SceneName::None || CurrentMode != Mode::GROW_MAIN) return false;
  requestMode = Mode::PHOTO_SELECT;
  ClearFeedPhotoPackList();
  return true;
}
