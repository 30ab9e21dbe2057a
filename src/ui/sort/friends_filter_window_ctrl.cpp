/*
 * Shows the filter choices of a character list as toggles in one scrolling window and translates
 * between them and the list's filter values. Initialize must run first, since it makes the panel
 * and the fixed frames; SetupWindow then adds the two frames that depend on master data. The Setup
 * calls light toggles from saved values, clicks change the toggles, and the getters read them at
 * that moment. No second copy of the choice is kept: besides the toggles there are only the event
 * ids in eventButtonIds_, which tell what each event button means in the current filling.
 */
#include "ui/sort/friends_filter_window_ctrl.h"

#include <fmt/format.h>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_views.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(FriendsFilterWindowCtrl);

namespace {

using FilterFrames::FrameGUI;
using FilterFrames::IsOn;
using FilterFrames::SetOn;
using FilterFrames::Toggle;

constexpr int kAttributeCount = 6;
constexpr int kEventButtonCount = 2;

// A fixed frame, with the first `count` buttons of its part.
struct FixedFrame {
  FrameGUI frame;
  Ref<Node> part;
};

FixedFrame AddFixedFrame(Node& basePanel, const std::string& title, const std::string& part, int count) {
  FrameGUI frame = FilterFrames::CreateFrame(basePanel, title);
  Node& made = FilterFrames::AddPart(frame, part);
  const FriendsFilterRowView row(made);
  for (int k = 0; k < count; ++k) {
    const Ref<Toggle>& button = row.Btn.at(k);
    // Fails while the window is being built, so later code can index the buttons without looking
    // for null.
    if (!button) throw std::runtime_error(fmt::format("the filter row {} has only {} choices", part, k));
    frame.buttonList.push_back(button);
  }
  return {.frame = frame, .part = made};
}

void OffAll(const std::vector<Ref<Toggle>>& buttons) {
  for (const auto& button : buttons) SetOn(button, false);
}

std::array<bool, 2> Flags(const FrameGUI& frame) {
  return {IsOn(frame.buttonList.at(0)), IsOn(frame.buttonList.at(1))};
}

}  // namespace

CguiOpenWindowCtrl& FriendsFilterWindowCtrl::Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

bool FriendsFilterWindowCtrl::IsWindowOpen() const { return !Window().IsIdle(); }

void FriendsFilterWindowCtrl::Initialize() {
  // Fills only the WindowParts base of winGUI_; the frame members are left to the lines below,
  // which need its panel.
  static_cast<FilterFrames::WindowParts&>(winGUI_) =
      FilterFrames::BindWindow(GetNode(), {this, &FriendsFilterWindowCtrl::OnClickReset}, nullptr);
  Node& panel = *winGUI_.scrollContentbasePanel;
  winGUI_.frameType = AddFixedFrame(panel, "屬性", "FilterFriends_PartsType", kAttributeCount).frame;
  winGUI_.frameFriends = AddFixedFrame(panel, "朋友", "FilterFriends_PartsFriends", 2).frame;
  winGUI_.frameFavorite = AddFixedFrame(panel, "我的最愛", "FilterFriends_PartsFavorite", 2).frame;
  const FixedFrame events = AddFixedFrame(panel, "活動", "FilterFriends_PartsEvent", kEventButtonCount);
  winGUI_.frameEvent = events.frame;
  winGUI_.eventNames = FriendsEventRowView(*events.part).Txt_Event;
  for (const auto& button : winGUI_.frameEvent.buttonList) FilterFrames::Show(button, false);
  // Id 0 marks a button without an event; GetEventButtonStatus leaves such buttons out.
  eventButtonIds_.assign(kEventButtonCount, 0);
}

// Each frame is built at most once. One whose master data is still empty stays unset and is tried
// again at the next call.
void FriendsFilterWindowCtrl::SetupWindow() {
  if (!winGUI_.frameMiracle) CreateMiracleButtonFrame();
  if (!winGUI_.frameCharacteristic) CreateCharacteristicButtonFrame();
}

void FriendsFilterWindowCtrl::CreateMiracleButtonFrame() {
  const FilterList entries = DataManager::DmChara().GetFriendFilterDataList(true);
  // Leaves before CreateFrame, so no titled frame without choices appears.
  if (entries.empty()) return;
  FrameGUI frame = FilterFrames::CreateFrame(*winGUI_.scrollContentbasePanel, "奇蹟效果");
  const auto byCategory = [&](SortFilterDefine::CharacteristicFilterCategory category) {
    return Where(entries, [category](const auto& entry) { return entry->Category == category; });
  };
  const auto label = [](const FilterData& entry) { return entry.DisplayName1; };
  using Category = SortFilterDefine::CharacteristicFilterCategory;
  BuffFrameGUI made{.baseObj = frame.baseObj};
  const auto targets = byCategory(Category::Target);
  // The heading is the category name of the first entry. The test only keeps targets[0] from being
  // read when there is none; BuildGroup then adds no heading at all.
  made.target =
      FilterFrames::BuildGroup(frame, targets, label, targets.empty() ? "" : targets[0]->CategoryName, nullptr);
  const auto effects = byCategory(Category::Effect);
  made.effect = FilterFrames::BuildGroup(frame, effects, label, effects.empty() ? "" : effects[0]->CategoryName,
                                         &winGUI_.frameMiracleEffect);
  for (const auto& button : made.buttonList()) FilterFrames::BindFlip(button);
  // BuildGroup fills the switch only when there are effect entries; without them there is nothing
  // to bind.
  if (winGUI_.frameMiracleEffect) {
    winGUI_.frameMiracleEffect.Bind(
        {this, [this](bool isOr, int current) { return winGUI_.frameMiracleEffect.OnClick(isOr, current); }});
  }
  winGUI_.frameMiracle = std::move(made);
}

void FriendsFilterWindowCtrl::CreateCharacteristicButtonFrame() {
  const FilterList entries = DataManager::DmChara().GetFriendFilterDataList(false);
  if (entries.empty()) return;
  FrameGUI frame = FilterFrames::CreateFrame(*winGUI_.scrollContentbasePanel, "特性");
  using Category = SortFilterDefine::CharacteristicFilterCategory;
  const auto label = [](const FilterData& entry) { return entry.DisplayName2; };
  const auto group = [&](Category category, AndOrSwitch* andOr) {
    const auto chosen = Where(entries, [category](const auto& entry) { return entry->Category == category; });
    return FilterFrames::BuildGroup(frame, chosen, label, chosen.empty() ? "" : chosen[0]->CategoryName, andOr);
  };
  BuffFrameGUI made{.baseObj = frame.baseObj};
  made.conditions = group(Category::Conditions, nullptr);
  made.target = group(Category::Target, nullptr);
  made.effect = group(Category::Effect, &winGUI_.frameCharacteristicEffect);
  made.resist = group(Category::Abnormal, &winGUI_.frameCharacteristicResist);
  for (const auto& button : made.buttonList()) FilterFrames::BindFlip(button);
  for (AndOrSwitch* andOr : {&winGUI_.frameCharacteristicEffect, &winGUI_.frameCharacteristicResist}) {
    // andOr is captured by value: it points at a member of winGUI_, so the handler can use it
    // after the loop variable is gone.
    if (*andOr) andOr->Bind({this, [andOr](bool isOr, int current) { return andOr->OnClick(isOr, current); }});
  }
  winGUI_.frameCharacteristic = std::move(made);
}

// Leaves one choice lit or none. current is the index before the click, and returning true lets
// the toggle flip it: a dark button is set to 0 and flips to 1, while a lit one, darkened by
// OffAll, is put back to 1 and flips to 0.
bool FriendsFilterWindowCtrl::OnClickOneOf(const FrameGUI& frame, int index, int current) const {
  OffAll(frame.buttonList);
  frame.buttonList.at(index)->SetToggleIndex(current);
  return true;
}

void FriendsFilterWindowCtrl::SetupAttributeTupe(const std::vector<CharaDef::AttributeType>& attributes) {
  for (int k = 0; const auto& button : winGUI_.frameType.buttonList) {
    // k is raised before use, so the first button stands for attribute value 1 and the sixth for
    // 6; GetAttributeButtonStatus adds 1 for the same reason.
    SetOn(button, Contains(attributes, static_cast<CharaDef::AttributeType>(++k)));
    FilterFrames::BindFlip(button);
  }
}

// frame must be a member of winGUI_, because the handlers keep a reference to it for as long as
// they are bound. At most one flag should be set: the flags are shown as given, and exclusion
// works only on clicks.
void FriendsFilterWindowCtrl::SetupOneOf(const FrameGUI& frame, const std::array<bool, 2>& flags) {
  for (int k = 0; k < 2; ++k) {
    const Ref<Toggle>& button = frame.buttonList.at(k);
    SetOn(button, flags[k]);
    button->AllRemoveOnClickListener();
    button->AddOnClickListener(
        {this, [this, &frame, k](Toggle&, int current) { return OnClickOneOf(frame, k, current); }});
  }
}

void FriendsFilterWindowCtrl::SetupFriend(const std::array<bool, 2>& flags) { SetupOneOf(winGUI_.frameFriends, flags); }

void FriendsFilterWindowCtrl::SetupFavorite(const std::array<bool, 2>& flags) {
  SetupOneOf(winGUI_.frameFavorite, flags);
}

void FriendsFilterWindowCtrl::SetupEvent(const std::vector<int>& eventIds) {
  // Starts from a blank frame, since an earlier filling may have shown events that are no longer
  // open.
  for (const auto& button : winGUI_.frameEvent.buttonList) {
    FilterFrames::BindFlip(button);
    FilterFrames::Show(button, false);
    SetOn(button, false);
  }
  eventButtonIds_.assign(kEventButtonCount, 0);
  winGUI_.frameEvent.baseObj->SetActive(false);
  const std::vector<int> open = DataManager::DmEvent().GetValidEventIdListWithoutMissionEvent();
  if (open.empty()) return;
  winGUI_.frameEvent.baseObj->SetActive(true);
  int next = 0;
  for (const int eventId : open) {
    if (next >= kEventButtonCount) break;
    // A skipped event does not use up a button: with open events 7, 9 and 12, of which 9 has no
    // bonus characters, the two buttons stand for 7 and 12.
    if (DataManager::DmChara().GetBonusCharaDataList(eventId).empty()) continue;
    const Ref<Toggle>& button = winGUI_.frameEvent.buttonList.at(next);
    FilterFrames::Show(button, true);
    const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId);
    winGUI_.eventNames.at(next)->SetText(event ? event->eventName : "");
    eventButtonIds_[next++] = eventId;
    // A saved id whose event got no button lights nothing, so it is missing when the choice is
    // read back.
    SetOn(button, Contains(eventIds, eventId));
  }
}

// Restore sets every button of a group, so an empty list clears it. Positions count from 0 within
// one group, over its shown buttons only, and stand for the same entries only while the master
// data yields them in the same order.
void FriendsFilterWindowCtrl::SetupCharacteristic(const std::vector<int>& conditions, const std::vector<int>& target,
                                                  const std::vector<int>& effect, const std::vector<int>& resist) {
  if (!winGUI_.frameCharacteristic) return;
  winGUI_.frameCharacteristic->conditions.Restore(conditions);
  winGUI_.frameCharacteristic->target.Restore(target);
  winGUI_.frameCharacteristic->effect.Restore(effect);
  winGUI_.frameCharacteristic->resist.Restore(resist);
}

void FriendsFilterWindowCtrl::SetupMiracle(const std::vector<int>& target, const std::vector<int>& effect) {
  if (!winGUI_.frameMiracle) return;
  winGUI_.frameMiracle->target.Restore(target);
  winGUI_.frameMiracle->effect.Restore(effect);
}

std::vector<CharaDef::AttributeType> FriendsFilterWindowCtrl::GetAttributeButtonStatus() const {
  std::vector<CharaDef::AttributeType> chosen;
  for (int k = 0; k < Count(winGUI_.frameType.buttonList); ++k) {
    if (IsOn(winGUI_.frameType.buttonList[k])) chosen.push_back(static_cast<CharaDef::AttributeType>(k + 1));
  }
  return chosen;
}

std::array<bool, 2> FriendsFilterWindowCtrl::GetFriendButtonStatus() const { return Flags(winGUI_.frameFriends); }
std::array<bool, 2> FriendsFilterWindowCtrl::GetFavoriteButtonStatus() const { return Flags(winGUI_.frameFavorite); }

std::vector<int> FriendsFilterWindowCtrl::GetEventButtonStatus() const {
  std::vector<int> chosen;
  for (int k = 0; k < Count(winGUI_.frameEvent.buttonList); ++k) {
    if (IsOn(winGUI_.frameEvent.buttonList[k]) && eventButtonIds_.at(k) != 0) chosen.push_back(eventButtonIds_[k]);
  }
  return chosen;
}

using FilterFrames::ReadGroup;
using Group = FriendsFilterWindowCtrl::Group;
using List = FriendsFilterWindowCtrl::FilterList;
using Positions = std::vector<int>;

// Selected returns the lit entries in button order; ReadGroup gives an empty list while the frame
// is not built, so callers need not ask whether it exists. The other list getters differ only in
// frame and group.
List FriendsFilterWindowCtrl::GetMiracleTargetDataList() const {
  return ReadGroup(winGUI_.frameMiracle, &BuffFrameGUI::target, &Group::Selected);
}
List FriendsFilterWindowCtrl::GetMiracleEffectDataList() const {
  return ReadGroup(winGUI_.frameMiracle, &BuffFrameGUI::effect, &Group::Selected);
}
List FriendsFilterWindowCtrl::GetCharacteristicConditionsDataList() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::conditions, &Group::Selected);
}
List FriendsFilterWindowCtrl::GetCharacteristicTargetDataList() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::target, &Group::Selected);
}
List FriendsFilterWindowCtrl::GetCharacteristicEffectDataList() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::effect, &Group::Selected);
}
List FriendsFilterWindowCtrl::GetCharacteristicResistDataList() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::resist, &Group::Selected);
}
// These positions are what SetupMiracle and SetupCharacteristic take back: with the second and
// fourth buttons lit, the result is {1, 3}.
Positions FriendsFilterWindowCtrl::getMiracleTargetButtonIdx() const {
  return ReadGroup(winGUI_.frameMiracle, &BuffFrameGUI::target, &Group::SelectedPositions);
}
Positions FriendsFilterWindowCtrl::getMiracleEffectButtonIdx() const {
  return ReadGroup(winGUI_.frameMiracle, &BuffFrameGUI::effect, &Group::SelectedPositions);
}
Positions FriendsFilterWindowCtrl::getCharacterisiticConditionsButtonIdx() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::conditions, &Group::SelectedPositions);
}
Positions FriendsFilterWindowCtrl::getCharacterisiticTargetButtonIdx() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::target, &Group::SelectedPositions);
}
Positions FriendsFilterWindowCtrl::getCharacterisiticEffectButtonIdx() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::effect, &Group::SelectedPositions);
}
Positions FriendsFilterWindowCtrl::getCharacterisiticResistButtonIdx() const {
  return ReadGroup(winGUI_.frameCharacteristic, &BuffFrameGUI::resist, &Group::SelectedPositions);
}

void FriendsFilterWindowCtrl::OnClickReset() {
  // Only the toggles go dark; the event buttons stay shown and keep their ids, so they can be
  // chosen again.
  for (const FrameGUI* frame :
       {&winGUI_.frameType, &winGUI_.frameFriends, &winGUI_.frameFavorite, &winGUI_.frameEvent}) {
    OffAll(frame->buttonList);
  }
  if (!winGUI_.frameCharacteristic) return;
  OffAll(winGUI_.frameCharacteristic->buttonList());
  if (winGUI_.frameMiracle) OffAll(winGUI_.frameMiracle->buttonList());
  for (const AndOrSwitch* andOr :
       {&winGUI_.frameMiracleEffect, &winGUI_.frameCharacteristicEffect, &winGUI_.frameCharacteristicResist}) {
    // Goes back to OR instead of dark, because State reads Invalid when neither switch is lit.
    // Groups built without switches are passed over.
    if (*andOr) andOr->Set(AndOrState::Or);
  }
}
