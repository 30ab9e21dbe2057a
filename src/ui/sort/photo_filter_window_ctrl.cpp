/*
 * Builds the photo filter's toggle frames, lights them from saved choices and reads them back.
 * Initialize makes the five frames that are kept between openings; SetupWindow then has to run
 * before SetupSpecial, which reads the filter type stored there. The value frames keep their
 * choice in the toggles alone, while the characteristic groups also keep theirs in
 * buffCategoryEnableListMap_, which must move in step with the buttons. Confirming calls
 * RegistPhotoFilter of the sort window, which pulls the choice out through the getters.
 */
#include "ui/sort/photo_filter_window_ctrl.h"

#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(PhotoFilterWindowCtrl);

namespace {

using FilterFrames::FrameGUI;
using FilterFrames::IsOn;
using FilterFrames::SetOn;
using FilterFrames::Toggle;
namespace Define = SortFilterDefine;

FrameGUI LabelledFrame(Node& basePanel, const std::string& title, const std::vector<std::string>& labels) {
  FrameGUI frame = FilterFrames::CreateFrame(basePanel, title);
  FilterFrames::AddRows(frame, labels);
  return frame;
}

// Button k stands for the enum value k + 1, so the labels must follow the order of the enum from 1
// on. With values {1, 3}, buttons 0 and 2 light and the others go dark.
template <class Value>
void SetupByValues(const FrameGUI& frame, const std::vector<Value>& values) {
  for (int k = 0; k < Count(frame.buttonList); ++k) {
    SetOn(frame.buttonList[k], Contains(values, static_cast<Value>(k + 1)));
    FilterFrames::BindFlip(frame.buttonList[k]);
  }
}

// The reverse of SetupByValues: lit buttons 0 and 2 give {1, 3}. The result follows the button
// order and is empty when nothing is lit.
template <class Value>
std::vector<Value> ValuesOn(const FrameGUI& frame) {
  std::vector<Value> values;
  for (int k = 0; k < Count(frame.buttonList); ++k) {
    if (IsOn(frame.buttonList[k])) values.push_back(static_cast<Value>(k + 1));
  }
  return values;
}

}  // namespace

CguiOpenWindowCtrl& PhotoFilterWindowCtrl::Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

bool PhotoFilterWindowCtrl::IsWindowOpen() const { return !Window().IsIdle(); }

void PhotoFilterWindowCtrl::Initialize() {
  // The cast assigns the WindowParts base alone and leaves the frames of winGUI_ untouched. It
  // must come first, because the frames below are made under the scroll panel that it binds.
  static_cast<FilterFrames::WindowParts&>(winGUI_) = FilterFrames::BindWindow(
      GetNode(), {this, &PhotoFilterWindowCtrl::OnClickReset}, {this, &PhotoFilterWindowCtrl::OnClickWindowButton});
  Node& panel = *winGUI_.scrollContentbasePanel;
  winGUI_.frameRarity = LabelledFrame(panel, "☆數", Define::photoFilterStarNameList);
  winGUI_.framePhotoType = LabelledFrame(panel, "相片類型", Define::photoFilterPhototypeNameList);
  winGUI_.frameSpecial = LabelledFrame(panel, "特殊效果", Define::photoFilterSpecialNameList);
  winGUI_.frameAlbum = LabelledFrame(panel, "登錄狀態", Define::photoFilterAlbumNameList);
  winGUI_.frameLevel = LabelledFrame(panel, "等級", Define::photoFilterLevelNameList);
}

void PhotoFilterWindowCtrl::SetupWindow(FilterType type, const std::vector<std::string>& enableNames, AndOrState effect,
                                        AndOrState abnormal) {
  winGUI_.filterType = type;
  // The album shows the registration frame in place of the special effects; the two never show
  // together.
  winGUI_.frameSpecial.baseObj->SetActive(type != FilterType::PhotoAlbum);
  winGUI_.frameAlbum.baseObj->SetActive(type == FilterType::PhotoAlbum);
  winGUI_.frameLevel.baseObj->SetActive(type == FilterType::SellPhoto);
  // The last opening's frame is destroyed first, or the panel would gather one more at each
  // opening. The optional and both switches are emptied too, because CreateBuffButtonFrame can
  // return without making new ones.
  if (winGUI_.frameBuff) winGUI_.frameBuff->baseObj->Destroy();
  winGUI_.frameBuff.reset();
  winGUI_.frameEffect = {};
  winGUI_.frameEffectAbnormal = {};
  CreateBuffButtonFrame(enableNames);
  // The switches are made by the call above, so their states can only be set after it.
  SetAndOrButtonBuff(effect);
  SetAndOrButtonBuffAbnormal(abnormal);
}

void PhotoFilterWindowCtrl::CreateBuffButtonFrame(const std::vector<std::string>& enableNames) {
  // Cleared ahead of the early return, so that with no entries the getters give empty lists and
  // not the last choice.
  buffCategoryEnableListMap_.clear();
  const EntryList entries = DataManager::DmPhoto().GetPhotoCharacteristicDataList();
  if (entries.empty()) return;
  FrameGUI frame = FilterFrames::CreateFrame(*winGUI_.scrollContentbasePanel, "特性");
  const auto label = [](const Entry& entry) { return entry.DisplayName; };
  // Builds the row buttons of one category in the shared frame and fills that category's list with
  // the entries already enabled.
  const auto group = [&](Category category, const std::string& title, FilterFrames::AndOrSwitch* andOr) {
    buffCategoryEnableListMap_[category] = {};
    const EntryList chosen = Where(entries, [category](const auto& entry) { return entry->Category == category; });
    // An empty title takes the category name of the first entry, as the Abnormal group does; the
    // emptiness test guards chosen[0].
    auto made = FilterFrames::BuildGroup(frame, chosen, label,
                                         title.empty() && !chosen.empty() ? chosen[0]->CategoryName : title, andOr);
    for (std::size_t k = 0; k < made.buttons.size(); ++k) {
      const Ref<Toggle>& button = made.buttons[k];
      const Shared<Entry>& entry = made.entries[k];
      button->AllRemoveOnClickListener();
      button->AddOnClickListener(
          {this, [this, category, entry](Toggle&, int current) { return OnClickEntry(category, entry, current); }});
      if (Contains(enableNames, entry->DisplayName)) {
        // Toggle and list are set side by side, so that they agree before the first click. A name
        // without a matching entry is dropped.
        SetOn(button, true);
        buffCategoryEnableListMap_[category].push_back(entry);
      }
    }
    return made;
  };
  BuffFrameGUI made{.baseObj = frame.baseObj};
  made.conditions = group(Category::Conditions, "發動條件", nullptr);
  made.target = group(Category::Target, "效果對象", nullptr);
  made.effect = group(Category::Effect, "效果內容", &winGUI_.frameEffect);
  made.resist = group(Category::Abnormal, "", &winGUI_.frameEffectAbnormal);
  // The handlers hold pointers to members of winGUI_, not to locals of this method, so they stay
  // valid after it returns.
  for (FilterFrames::AndOrSwitch* andOr : {&winGUI_.frameEffect, &winGUI_.frameEffectAbnormal}) {
    if (*andOr) andOr->Bind({this, [andOr](bool isOr, int current) { return andOr->OnClick(isOr, current); }});
  }
  winGUI_.frameBuff = std::move(made);
}

// `current` is the state before the click: kOn means the button is about to go off, so the entry
// leaves the list.
bool PhotoFilterWindowCtrl::OnClickEntry(Category category, const Shared<Entry>& entry, int current) {
  EntryList& chosen = buffCategoryEnableListMap_[category];
  if (current == FilterFrames::kOn) {
    std::erase(chosen, entry);
  } else {
    chosen.push_back(entry);
  }
  return true;
}

// Looks up with find, as a const method can't use operator[], and gives a copy; a category without
// a list counts as empty.
PhotoFilterWindowCtrl::EntryList PhotoFilterWindowCtrl::Chosen(Category category) const {
  const auto found = buffCategoryEnableListMap_.find(category);
  return found == buffCategoryEnableListMap_.end() ? EntryList{} : found->second;
}

void PhotoFilterWindowCtrl::SetupRarity(const std::vector<ItemDef::Rarity>& rarities) {
  SetupByValues(winGUI_.frameRarity, rarities);
}
void PhotoFilterWindowCtrl::SetUpPhotoType(const std::vector<PhotoDef::Type>& types) {
  SetupByValues(winGUI_.framePhotoType, types);
}
void PhotoFilterWindowCtrl::SetupAlbum(const std::vector<Define::PhotoAlbumRegistrationStatus>& statuses) {
  SetupByValues(winGUI_.frameAlbum, statuses);
}

// Button 0 is the bonus, button 1 the limit. The limit is offered for PhotoGrow only; elsewhere it
// is hidden and forced off, so GetInvalidLimit then reads false even if `limit` came in true.
void PhotoFilterWindowCtrl::SetupSpecial(bool bonus, bool limit) {
  const auto& buttons = winGUI_.frameSpecial.buttonList;
  SetOn(buttons.at(0), bonus);
  FilterFrames::BindFlip(buttons.at(0));
  const bool grow = winGUI_.filterType == FilterType::PhotoGrow;
  SetOn(buttons.at(1), grow && limit);
  FilterFrames::BindFlip(buttons.at(1));
  FilterFrames::Show(buttons.at(1), grow);
}

std::vector<ItemDef::Rarity> PhotoFilterWindowCtrl::GetRarityButtonstatus() const {
  return ValuesOn<ItemDef::Rarity>(winGUI_.frameRarity);
}
std::vector<PhotoDef::Type> PhotoFilterWindowCtrl::GetPhotoTypeButtonstatus() const {
  return ValuesOn<PhotoDef::Type>(winGUI_.framePhotoType);
}
std::vector<Define::PhotoAlbumRegistrationStatus> PhotoFilterWindowCtrl::GetPhotoAlbumButtonstatus() const {
  return ValuesOn<Define::PhotoAlbumRegistrationStatus>(winGUI_.frameAlbum);
}
bool PhotoFilterWindowCtrl::GetInvalidBonus() const { return IsOn(winGUI_.frameSpecial.buttonList.at(0)); }
bool PhotoFilterWindowCtrl::GetInvalidLimit() const { return IsOn(winGUI_.frameSpecial.buttonList.at(1)); }

void PhotoFilterWindowCtrl::Open() const { winGUI_.baseWindow->Open(); }

bool PhotoFilterWindowCtrl::OnClickWindowButton(int index) {
  // Index 1 is the confirming button; any other index leaves the saved settings as they were.
  if (index == 1) CanvasManager::HdlOpenWindowSortFilter().RegistPhotoFilter();
  return true;
}

// Clears the window only; the saved settings change when the player confirms.
void PhotoFilterWindowCtrl::OnClickReset() {
  for (const FrameGUI* frame : {&winGUI_.frameRarity, &winGUI_.framePhotoType, &winGUI_.frameSpecial,
                                &winGUI_.frameAlbum, &winGUI_.frameLevel}) {
    for (const auto& button : frame->buttonList) SetOn(button, false);
  }
  // There is no characteristic frame when the entry list was empty, and then no switches or lists
  // to reset either.
  if (!winGUI_.frameBuff) return;
  for (const auto& button : winGUI_.frameBuff->buttonList()) SetOn(button, false);
  SetAndOrButtonBuff(AndOrState::Or);
  SetAndOrButtonBuffAbnormal(AndOrState::Or);
  // The lists are emptied along with the toggles; otherwise entries whose buttons are dark would
  // still be saved on confirming.
  buffCategoryEnableListMap_.clear();
  for (const Category category : {Category::Conditions, Category::Target, Category::Effect, Category::Abnormal}) {
    buffCategoryEnableListMap_[category] = {};
  }
}
