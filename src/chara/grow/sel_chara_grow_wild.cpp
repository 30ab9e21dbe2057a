/*
 * Drives the wild-release tab from slot selection through confirmation, request and presentation.
 * The selected slot index is the state that the displays, the coin cost and the single release
 * share; a touch changes it and then asks the frame to refresh. Whichever button begins a release,
 * it ends in WildRelease, run as a sequence by the host. That routine takes the figures before
 * sending, waits for the answer, then either ticks the gains of some slots or plays the step-up
 * with its result window. Promotion data is only read here, so each display is rebuilt from the
 * stored record.
 */
#include "chara/grow/sel_chara_grow_wild.h"

#include <fmt/format.h>

#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_flow.h"
#include "chara/grow/window_tokusei_info.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace {

using chara_grow::GrowButton;
using chara_grow::PromoteItem;
using chara_grow::WildSlot;
using ActKey = CharaMotionDefine::ActKey;
using AmimeType = CguiAECtrl::AmimeType;
using BTN_TYPE = CguiOpenWindowCtrl::BTN_TYPE;

// Position of the strengthen choice in both confirmations, whose button lists put cancel first at
// 0.
constexpr int kConfirm = 1;
// Upper limit of gain lines in the slot detail; a slot that yields five lines shows its first
// three.
constexpr int kGainLines = 3;
constexpr std::string_view kIconChara = "CmnIconFrame/GUI/Prefab/Icon_Chara";
constexpr std::string_view kShort = "<color=#FF0000FF>";
constexpr std::string_view kNext = "<color=#FF7B16FF>";
constexpr std::string_view kColourEnd = "</color>";
// The tutorial's release is held back; it shows the first stage's figures, from none released to the next stage.
constexpr int kTutorialBefore = 0;
constexpr int kTutorialAfter = 1;

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Gold;
using chara_grow::Owned;

Ref<IconCharaCtrl> MakeCharaIcon(Node& parent) {
  Node& icon = Resources::Instantiate(kIconChara, parent);
  // Index 0 puts the icon ahead of the children that the template already holds there, such as the
  // phase number.
  icon.SetSiblingIndex(0);
  return icon.Require<IconCharaCtrl>();
}

// Stage reached over the highest stage: 2 and 4 give "2/4".
std::string Phase(int promoteNum, int maxPromoteNum) { return fmt::format("{}/{}", promoteNum, maxPromoteNum); }

// An item without static data gives an empty name, so the label is blanked and does not keep the
// previous slot's text.
std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

// Figures at the character's present level and rank, but for the given stage with none of its
// slots counted as released.
PrjUtil::ParamPreset StatsAt(const CharaDynamicData& dd, int promoteNum) {
  return PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, promoteNum,
                                   std::vector<bool>(CharaPromotePreset::kSlotCount, false));
}

}  // namespace

// Builds what the other methods take for granted: the optional windows are filled here once and
// dereferenced elsewhere without a check, so a new window must be set up here too.
SelCharaGrowWild::SelCharaGrowWild(chara_grow::SelCharaGrowHost& host, Node& content, Node& windowParent)
    : host_(host), wildReleaseTab(content) {
  Node& windows = chara_grow::MakeTabWindows(kWindows, windowParent);
  windowsRoot_ = windows;

  const Windows bound(windows);
  wildGrowWindow.emplace(bound.Window_YaseiAll);
  // A fixed pool of hidden icons, one for each slot of a stage. A list of items has at most one
  // kind per slot, so SetWindowWildItem can reuse these and need not create icons whenever the
  // list changes.
  for (int i = 0; i < CharaPromotePreset::kSlotCount; ++i) {
    IconItemCtrl& icon = IconItemCtrl::Create(*wildGrowWindow->ItemIconAll);
    icon.GetNode().SetActive(false);
    wildGrowWindow->iconItemList.push_back(icon);
  }
  wildGrowWindow->iconCharaSetRelease = MakeCharaIcon(*wildGrowWindow->setReleaseIconSet);
  wildGrowWindow->iconCharaWildRelease_Before = MakeCharaIcon(*wildGrowWindow->iconBaseBefore);
  wildGrowWindow->iconCharaWildRelease_After = MakeCharaIcon(*wildGrowWindow->iconBaseAfter);
  wildResultWindow = bound.Window_Yasei_After->GetOrAdd<WindowWildResult>();

  iconOpenWindow.emplace(bound.Window_IconOpen);
  iconOpenWindow->Icon_Chara = MakeCharaIcon(*iconOpenWindow->iconBase);

  // The burst and the ticker belong to a running release; they stay hidden until WildRelease or
  // TickReleasedStats shows them.
  wildReleaseTab.AEImage_result->GetNode().SetActive(false);
  wildReleaseTab.Result_Up->GetNode().SetActive(false);
  ItemIconCtrl = IconItemCtrl::Create(*wildReleaseTab.ItemIcon);
  wildReleaseTab.Btn_OpenAll->AddOnClickListener(Callback<>{this, &SelCharaGrowWild::OnClickSetReleaseButton});
  wildReleaseTab.Btn_OpenComp->AddOnClickListener(Callback<>{this, &SelCharaGrowWild::OnClickWildReleaseButton});
  StartItemWild();
}

// The windows were made under windowParent and not under the tab's content, so the tab takes them
// down itself.
SelCharaGrowWild::~SelCharaGrowWild() {
  if (windowsRoot_) windowsRoot_->Destroy();
}

// Reads the record anew, so the result reflects releases already stored. Without a character the
// list is empty, and callers that test the selected index with HasIndex then treat it as no
// selection.
std::vector<WildSlot> SelCharaGrowWild::Slots() const {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  return cpd ? chara_grow::WildSlotsOf(*cpd) : std::vector<WildSlot>{};
}

// The stage number that the release request carries: the stored one, put through the shared rule
// together with the length of the promote list. 0 also stands for a missing record, so it does not
// prove that the character exists.
int SelCharaGrowWild::GetPromoteNum(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd || !cpd->staticData || !cpd->dynamicData) return 0;
  return chara_grow::GetPromoteNum(cpd->dynamicData->promoteNum, Count(cpd->staticData->promoteList));
}

// Meant to run once, from the constructor, since another run would create a second set of icons
// and listeners.
void SelCharaGrowWild::StartItemWild() {
  for (int i = 0; i < Count(wildReleaseTab.iconItemList); ++i) {
    WildItem& item = wildReleaseTab.iconItemList.at(i);
    item.iconItemCtrl = IconItemCtrl::Create(*item.iconBase);
    // The listener captures the position, not the widget, so the order of iconItemList must stay
    // the same as the order of the stage's slots.
    item.iconItemCtrl->AddOnClickListener({this, [this, i](IconItemCtrl&) { OnTouchWildIcon(i); }});
    item.current->SetActive(i == currentIndexWild);
    item.AEImage_OpenEff->GetNode().SetActive(false);
  }
}

std::string SelCharaGrowWild::TabInfoText(const CharaPackData& /*chara*/) const {
  return chara_grow::FixedTabInfoText(TabType::WildRelease);
}

// A switch to the tab starts again at the first slot, unless the flag is set. WildRelease sets it
// around its closing refresh and KeepCurrentSlot sets it for the way back from an item window, so
// slot 3 stays chosen in both cases.
void SelCharaGrowWild::OnSwitch(const CharaPackData& /*chara*/) {
  if (!wildReleaseEffectPlaying) ChangeCurrentWildIcon(0);
  wildReleaseTab.Result_Up->GetNode().SetActive(false);
}

// Not a plain query: it also redraws the slot detail, the slot widgets and the release buttons.
// The slots tested here come from the host's current character while the redraw uses chara.id, so
// both must name the same character.
chara_grow::StrengthButtons SelCharaGrowWild::GetStrengthButtons(const CharaPackData& chara) {
  const int charaId = chara.id;
  const bool open =
      chara.dynamicData && chara.staticData && chara.dynamicData->promoteNum < chara.staticData->maxPromoteNum;
  const std::vector<WildSlot> slots = Slots();
  bool payable = false;
  if (HasIndex(slots, currentIndexWild)) {
    const WildSlot& slot = slots.at(currentIndexWild);
    // Reaching the amount exactly is enough: with 5 of 5 items and 1000 of 1000 coins the slot is
    // payable, with 999 coins it is not.
    payable = !slot.released && Owned(slot.itemId) >= slot.need && Gold() >= slot.gold;
  }
  SetupItemInfoWild(charaId);
  UpdateItemWild(charaId);
  SetActWildButton(charaId);
  // The slots and both release buttons sit under this node, so all of them disappear at the
  // highest stage.
  wildReleaseTab.YaseiInfo->SetActive(open);
  return {.leftEnabled = open, .rightEnabled = payable && open};
}

// A released slot costs nothing more, and without a valid selection there is no price; both give
// 0.
int SelCharaGrowWild::NeedGold(const CharaPackData& /*chara*/) const {
  const std::vector<WildSlot> slots = Slots();
  if (!HasIndex(slots, currentIndexWild) || slots.at(currentIndexWild).released) return 0;
  return slots.at(currentIndexWild).gold;
}

std::optional<std::string> SelCharaGrowWild::MaxInfo(const CharaPackData& chara) const {
  return chara_grow::WildMaxInfo(chara);
}

// Fills the detail of the selected slot. Without a full record it returns before touching
// anything, so the earlier detail stays; with a record but no stage or slot to show, it hides the
// parts.
void SelCharaGrowWild::SetupItemInfoWild(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd || !cpd->dynamicData || !cpd->staticData) return;
  const CharaDynamicData& dd = *cpd->dynamicData;
  WildReleaseTab& tab = wildReleaseTab;
  const bool open = dd.promoteNum < cpd->staticData->maxPromoteNum;
  const std::vector<WildSlot> slots = chara_grow::WildSlotsOf(*cpd);
  const bool shown = open && HasIndex(slots, currentIndexWild);
  for (const Ref<Node>& part : {Ref<Node>(ItemIconCtrl->GetNode()), Ref<Node>(tab.Num_Own->GetNode()),
                                Ref<Node>(tab.Txt_ItemName->GetNode()), tab.Img_Line, tab.Contents}) {
    part->SetActive(shown);
  }
  // Slots differ in how many gains they have, so all lines go dark first; otherwise a line of the
  // slot shown before could remain.
  for (const Ref<CguiTextCtrl>& line : tab.Num_After) line->GetNode().SetActive(false);
  tab.Mark_YaseiUse->SetActive(false);
  if (!shown) return;

  const WildSlot& slot = slots.at(currentIndexWild);
  ItemIconCtrl->Setup(DataManager::DmItem().GetItemStaticBase(slot.itemId));
  tab.Txt_ItemName->SetText(ItemName(slot.itemId));
  tab.Num_Own->SetText(chara_grow::OwnedOfNeeded(Owned(slot.itemId), slot.need));
  const std::vector<std::string> lines = chara_grow::SlotGainLines(chara_grow::SlotGain(dd, currentIndexWild));
  // Bounded three ways: by the limit, by the gains there are and by the text widgets the template
  // supplied.
  for (int i = 0; i < kGainLines && i < Count(lines) && i < Count(tab.Num_After); ++i) {
    tab.Num_After.at(i)->GetNode().SetActive(true);
    tab.Num_After.at(i)->SetText(PrjUtil::MakeMessage(lines.at(i)));
  }
  tab.Mark_YaseiUse->SetActive(slot.released);
}

// Redraws all slot widgets from the stored record, independent of which one is selected.
void SelCharaGrowWild::UpdateItemWild(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd || !cpd->dynamicData || !cpd->staticData) return;
  const bool open = cpd->dynamicData->promoteNum < cpd->staticData->maxPromoteNum;
  const std::vector<WildSlot> slots = chara_grow::WildSlotsOf(*cpd);
  for (int i = 0; i < Count(wildReleaseTab.iconItemList); ++i) {
    WildItem& item = wildReleaseTab.iconItemList.at(i);
    // A widget with no slot behind it is emptied, so it does not keep the item of an earlier
    // character or stage.
    if (!HasIndex(slots, i)) {
      item.iconItemCtrl->Clear();
      item.markPlus->GetNode().SetActive(false);
      continue;
    }
    const WildSlot& slot = slots.at(i);
    item.iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(slot.itemId));
    // The enabled look stands for a slot already released, not for one that can be paid.
    item.iconItemCtrl->SetActEnable(slot.released);
    // The plus looks at the items alone. With 3 of 3 items and too few coins the plus shows, while
    // the strengthen button, which also tests the coins, stays disabled.
    item.markPlus->GetNode().SetActive(Owned(slot.itemId) >= slot.need && open && !slot.released);
  }
}

// Besides returning the payable items it hides all icons of the confirmation, so the caller has to
// pass the list on to SetWindowWildItem to bring them back.
std::vector<PromoteItem> SelCharaGrowWild::WildReleaseDispItemList(int charaId) {
  for (const Ref<IconItemCtrl>& icon : wildGrowWindow->iconItemList) icon->GetNode().SetActive(false);
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) return {};
  return chara_grow::WildReleaseDispItemList(chara_grow::WildSlotsOf(*cpd), Owned);
}

// Asks the rule directly and not through the member WildReleaseDispItemList, which would hide the
// window's icons as a side effect.
int SelCharaGrowWild::GetCostGoldTogetherEquip(int charaId) const {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) return 0;
  return chara_grow::GetCostGoldTogetherEquip(
      chara_grow::WildReleaseDispItemList(chara_grow::WildSlotsOf(*cpd), Owned));
}

// Prices the stage from its whole slot list, without first narrowing it to the kinds that the
// stock covers.
int SelCharaGrowWild::GetCostGoldWildRelease(int charaId) const {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  return cpd ? chara_grow::GetCostGoldWildRelease(chara_grow::WildSlotsOf(*cpd)) : 0;
}

// Icons past the end of the list are hidden, and entries past the end of the pool are not shown.
void SelCharaGrowWild::SetWindowWildItem(const std::vector<PromoteItem>& list) {
  for (int i = 0; i < Count(wildGrowWindow->iconItemList); ++i) {
    IconItemCtrl& icon = *wildGrowWindow->iconItemList.at(i);
    icon.GetNode().SetActive(i < Count(list));
    if (i < Count(list)) icon.Setup(DataManager::DmItem().GetItemStaticBase(list.at(i).id), list.at(i).num);
  }
}

// Shows exactly one of the two release buttons, as ChooseWildButtons decides, and prepares the
// item list of the confirmation behind it.
void SelCharaGrowWild::SetActWildButton(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) return;
  const std::vector<WildSlot> slots = chara_grow::WildSlotsOf(*cpd);
  const std::vector<PromoteItem> list = WildReleaseDispItemList(charaId);
  const chara_grow::WildButtons buttons = chara_grow::ChooseWildButtons(slots, list);
  WildReleaseTab& tab = wildReleaseTab;
  tab.Btn_OpenComp->GetNode().SetActive(buttons.wildRelease);
  tab.Btn_OpenAll->GetNode().SetActive(!buttons.wildRelease);
  if (buttons.wildRelease) {
    tab.Btn_OpenComp->SetActEnable(true);
    // This runs with each refresh of the buttons; starting the loop again while it plays would
    // make it jump back to its beginning.
    if (tab.AEImage_OpenComp->GetAnimeType() != AmimeType::LOOP || !tab.AEImage_OpenComp->IsPlaying()) {
      tab.AEImage_OpenComp->PlayAnimation(AmimeType::LOOP);
    }
  } else {
    tab.Btn_OpenAll->SetActEnable(buttons.enabled);
  }
  // OpenGrowWindow does not set the items, so they must be in place before it opens. This call
  // also has to follow the list's computation, which hid the icons.
  SetWindowWildItem(list);
}

// Clears the old mark before setting the new one, so choosing the same slot again leaves it
// marked. An index outside the list is stored all the same and leaves no slot marked.
void SelCharaGrowWild::ChangeCurrentWildIcon(int index) {
  if (HasIndex(wildReleaseTab.iconItemList, currentIndexWild)) {
    wildReleaseTab.iconItemList.at(currentIndexWild).current->SetActive(false);
  }
  currentIndexWild = index;
  if (HasIndex(wildReleaseTab.iconItemList, index)) wildReleaseTab.iconItemList.at(index).current->SetActive(true);
}

void SelCharaGrowWild::OnTouchWildIcon(int index) {
  // The selection must change first, because the detail and the frame's refresh both read
  // currentIndexWild.
  ChangeCurrentWildIcon(index);
  SetupItemInfoWild(host_.CurrentCharaId());
  host_.RefreshTabFrame();
  SoundManager::Play("prd_se_click");
}

// Equal amounts count as enough: 500 coins against a cost of 500 stay plain, 499 turn red and
// disable the confirm button.
void SelCharaGrowWild::ShowCoins(int cost) {
  WindowWildGrow& window = *wildGrowWindow;
  const bool short_ = Gold() < cost;
  window.haveGoldText->SetText(short_ ? std::string(kShort) + AmountText(Gold()) + std::string(kColourEnd)
                                      : AmountText(Gold()));
  window.needGoldText->SetText(AmountText(cost));
  // Both confirmation callbacks read this state back, so it decides whether a confirm starts a
  // release.
  window.ButtonRight->SetActEnable(!short_);
  window.DisableMessageText->SetText(short_ ? "金幣不足" : "");
}

// One window serves both releases. The flag picks its texts, its callback, the icon set and the
// cost; the items were filled earlier by SetActWildButton.
void SelCharaGrowWild::OpenGrowWindow(bool wildRelease) {
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || !cpd->dynamicData || !cpd->staticData) return;
  const CharaDynamicData& dd = *cpd->dynamicData;
  const int maxPromoteNum = cpd->staticData->maxPromoteNum;
  WindowWildGrow& window = *wildGrowWindow;
  if (wildRelease) {
    window.owCtrl->Setup("野性解放確認", "確定進行野性解放嗎？",
                         CguiOpenWindowCtrl::ButtonList{{BTN_TYPE::NEGATIVE, "取消"}, {BTN_TYPE::POSITIVE, "強化"}},
                         true, {this, &SelCharaGrowWild::OnSelectWildWindowButtonCallback});
  } else {
    window.owCtrl->Setup("一概解放", "確認要一概解放嗎？",
                         CguiOpenWindowCtrl::ButtonList{{BTN_TYPE::NEGATIVE, "取消"}, {BTN_TYPE::NONE, "強化"}}, true,
                         {this, &SelCharaGrowWild::OnSelectOpenAllWindowButtonCallback});
  }
  window.setReleaseIconSet->SetActive(!wildRelease);
  window.wildReleaseIconSet->SetActive(wildRelease);
  if (wildRelease) {
    window.iconCharaWildRelease_Before->Setup(cpd, SortFilterDefine::SortType::LEVEL);
    window.iconCharaWildRelease_After->Setup(cpd, SortFilterDefine::SortType::LEVEL);
    // Both icons are set up from the same record, so the second one needs the next stage put on it
    // explicitly.
    window.iconCharaWildRelease_After->SetWakeUp(dd.promoteNum + 1);
    window.wildReleasePhaseNumBefore->SetText(Phase(dd.promoteNum, maxPromoteNum));
    // Only the new stage number is coloured: going from 2 to 3 of 4, the "3" is highlighted and
    // "/4" stays plain.
    window.wildReleasePhaseNumAfter->SetText(std::string(kNext) + std::to_string(dd.promoteNum + 1) +
                                             std::string(kColourEnd) + "/" + std::to_string(maxPromoteNum));
  } else {
    window.iconCharaSetRelease->Setup(cpd, SortFilterDefine::SortType::LEVEL);
    window.setReleasePhaseNum->SetText(Phase(dd.promoteNum, maxPromoteNum));
  }
  window.charaNameText->SetText(cpd->staticData->GetName());
  ShowCoins(wildRelease ? GetCostGoldWildRelease(cpd->id) : GetCostGoldTogetherEquip(cpd->id));
  host_.SetTouchRect(true);
  window.owCtrl->Open();
}

void SelCharaGrowWild::OnClickSetReleaseButton() {
  // Any status but None means that a growth action is under way on the value shared by the tabs,
  // so the press is dropped.
  if (host_.GetEffectStatus() != EffectStatus::None) return;
  OpenGrowWindow(false);
}

void SelCharaGrowWild::OnClickWildReleaseButton() {
  if (host_.GetEffectStatus() != EffectStatus::None) return;
  if (chara_grow::UnreleasedCount(Slots()) == 0) {
    // Nothing is left to pay: the stage steps up at once.
    host_.StartSequence(TabType::WildRelease, WildReleaseEffect(true, false));
    host_.SetTouchRect(true);
    return;
  }
  OpenGrowWindow(true);
}

bool SelCharaGrowWild::OnSelectOpenAllWindowButtonCallback(int index) {
  if (index != kConfirm) return true;
  if (!wildGrowWindow->ButtonRight->ActEnable()) return false;
  // Releasing all may also complete the stage. That is decided at the confirm, from the current
  // slots and stock, and selects the branch that WildRelease takes.
  host_.StartSequence(TabType::WildRelease, WildReleaseEffect(chara_grow::IsPromoteStepUp(Slots(), Owned), false));
  host_.SetTouchRect(true);
  return true;
}

bool SelCharaGrowWild::OnSelectWildWindowButtonCallback(int index) {
  if (index != kConfirm) return true;
  // A confirm that the coins do not cover starts nothing and returns false.
  if (!wildGrowWindow->ButtonRight->ActEnable()) return false;
  host_.StartSequence(TabType::WildRelease, WildReleaseEffect(true, false));
  return true;
}

// Serves the result window and the portrait news alike: whichever button was pressed, the status
// set here is what WaitForResultEnd is waiting for.
bool SelCharaGrowWild::OnResultWildWindowButtonCallback(int /*index*/) {
  host_.SetEffectStatus(EffectStatus::ResultEnd);
  host_.SetTouchRect(true);
  return true;
}

void SelCharaGrowWild::OnClickButton(GrowButton button, const CharaPackData& /*chara*/) {
  switch (button) {
    case GrowButton::kLeft: {
      // Where the selected slot's item comes from.
      const std::vector<WildSlot> slots = Slots();
      if (HasIndex(slots, currentIndexWild)) {
        const WildSlot& slot = slots.at(currentIndexWild);
        // Passes the full need and not the shortfall: a slot that needs 5 with 2 owned asks for 5.
        host_.OpenItemWindow({{.itemId = slot.itemId, .num = slot.need}}, false, 0);
      }
      break;
    }
    case GrowButton::kRight:
      // The first press finds false and goes on; further ones find true and return, until
      // WildRelease has greyed the buttons and cleared the flag. This covers the time between the
      // press and the sequence's first step.
      if (std::exchange(pressedButtonRWildRelease, true)) return;
      host_.StartSequence(TabType::WildRelease, WildReleaseEffect(false, true));
      break;
    default:
      break;
  }
}

// A negative index means the result window's close button, others a button of the confirmation. A
// position without a button gives null, so the guide must be ready for that.
Ref<Node> SelCharaGrowWild::GetWindowButtonRectTransform(int index) const {
  constexpr int kResultClose = 1;
  CguiOpenWindowCtrl& window = index < 0 ? wildResultWindow->Window() : *wildGrowWindow->owCtrl;
  const int slot = index < 0 ? kResultClose : index;
  std::vector<CguiOpenWindowCtrl::ChoiceButton>& choices = window.Choices();
  if (!HasIndex(choices, slot) || !choices.at(slot).m_Button) return nullptr;
  return choices.at(slot).m_Button->GetNode();
}

Routine SelCharaGrowWild::WaitForResultEnd() {
  co_await Until([this] { return host_.GetEffectStatus() == EffectStatus::ResultEnd; });
}

// Plays the opening of a slot whose release is already stored. The widgets are redrawn first, so
// the animation runs over the released look.
Routine SelCharaGrowWild::ConnectFlowBase(int slot) {
  const int charaId = host_.CurrentCharaId();
  SoundManager::Play("prd_se_friends_part_of_liberation");
  UpdateItemWild(charaId);
  Ref<CguiAECtrl> opening;
  if (HasIndex(wildReleaseTab.iconItemList, slot)) {
    const WildItem& item = wildReleaseTab.iconItemList.at(slot);
    opening = item.AEImage_OpenEff;
    opening->GetNode().SetActive(true);
    opening->PlayAnimation(AmimeType::MAX);
    item.current->SetActive(false);
  }
  // The slot gives up its mark as it opens; the opening plays out over the refreshed tab.
  host_.RefreshTabFrame();
  if (!opening) co_return;
  // The captured reference is tested at each poll and once more afterwards, so the wait simply
  // ends if it has become empty.
  co_await While([opening] { return opening && opening->IsPlaying(); });
  if (opening) opening->GetNode().SetActive(false);
}

// The path of all releases. A step up ends in a result window and any news, other releases in the
// ticker; both then meet in the closing refresh.
Routine SelCharaGrowWild::WildRelease(bool isPromoteStepUp, bool isSingle, MissionNoticeHold notices) {
  const int charaId = host_.CurrentCharaId();
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || !cpd->dynamicData || !cpd->staticData) co_return;
  // dd is read again after the answer for the new figures and the new stage, so the flow relies on
  // the answer being written into this same object; cpd keeps hold of the record meanwhile.
  const CharaDynamicData& dd = *cpd->dynamicData;
  const bool tutorial = host_.IsTutorialMode();
  // Has to be computed before the request, since afterwards dd holds the new state and the
  // comparison would show no gain.
  const PrjUtil::ParamPreset before =
      tutorial ? StatsAt(dd, kTutorialBefore) : PrjUtil::CalcParamByChara(dd, dd.level, dd.rank);
  if (!isPromoteStepUp) {
    // The buttons are greyed before the press flag is cleared, which leaves no moment when a
    // second press could pass.
    host_.DisableStrengthButtons();
    pressedButtonRWildRelease = false;
  }

  const std::vector<WildSlot> slots = chara_grow::WildSlotsOf(*cpd);
  std::vector<int> shownKinds;
  // These are the kinds the confirmation listed. They are worked out from the stock before the
  // request spends it.
  for (const PromoteItem& item : chara_grow::WildReleaseDispItemList(slots, Owned)) shownKinds.push_back(item.id);
  const std::vector<int> positions = chara_grow::ReleasePositions(slots, isSingle, currentIndexWild, shownKinds);
  // From the send: no tab, arrow or release can start a second flow while this one is out.
  chara_grow::GrowRequestHold hold(host_, std::move(notices));
  Charas().RequestActionCharaPromote(charaId, GetPromoteNum(charaId), positions, isPromoteStepUp);
  if (!co_await RequestsAnswered()) {
    // The gate has told of the refusal: nothing was released, so nothing is shown.
    host_.CharaGrowSetup(charaId, false);
    co_return;
  }

  UpdateItemWild(charaId);
  SetupItemInfoWild(charaId);
  host_.SetEffectStatus(EffectStatus::Execute);
  const PrjUtil::ParamPreset after =
      tutorial ? StatsAt(dd, kTutorialAfter) : PrjUtil::CalcParamByChara(dd, dd.level, dd.rank);

  if (!isPromoteStepUp) {
    co_await TickReleasedStats(before, after, isSingle);
  } else {
    CguiAECtrl& burst = *wildReleaseTab.AEImage_result;
    chara_grow::PlayOnce(burst);
    motionHost_.Start(chara_grow::FinalMotion(host_.Figure(), ActKey::POSITIVE));
    SoundManager::Play("prd_se_friends_liberation_auth");
    SoundManager::PlayVoice(cpd->staticData->cueSheetName(), VOICE_TYPE::PMT01);
    // The slots make way for the burst. They return below only if a stage is left: with a maximum
    // of 4, reaching 4 keeps them hidden.
    wildReleaseTab.YaseiInfo->SetActive(false);
    co_await While([&burst] { return burst.IsPlaying(); });
    burst.GetNode().SetActive(false);
    wildReleaseTab.YaseiInfo->SetActive(dd.promoteNum < cpd->staticData->maxPromoteNum);

    // Set before the window opens, because its callback moves the status on to ResultEnd; setting
    // it later could overwrite that and leave the wait hanging.
    host_.SetEffectStatus(EffectStatus::Result);
    WindowWildResult& result = *wildResultWindow;
    result.Window().Setup("野性解放結果", "", CguiOpenWindowCtrl::PresetType::CLOSE, false,
                          {this, &SelCharaGrowWild::OnResultWildWindowButtonCallback});
    result.SetupChara(cpd);
    result.SetWindowParam(WildParamValues(before), WildParamValues(after));
    result.Window().Open();
    // The wait below ends through the window's own button, so the mask must be lifted first. The
    // hold itself lasts until the routine ends.
    hold.ReleaseMask();
    co_await WaitForResultEnd();
    co_await TellWhatTheStepOpened(cpd);
  }

  // With the flag up, a switch to this tab during the refresh keeps the released slot selected
  // instead of going back to the first.
  wildReleaseEffectPlaying = true;
  host_.CharaGrowSetup(charaId, false);
  wildReleaseEffectPlaying = false;
}

// A release of some slots: its gains tick by one line at a time, while the slots' links play out.
Routine SelCharaGrowWild::TickReleasedStats(PrjUtil::ParamPreset before, PrjUtil::ParamPreset after, bool isSingle) {
  // Runs beside the ticker in its own host. A release of several slots starts no opening here.
  if (isSingle) connectFlowBaseRun_ = connectFlowBase.Start(ConnectFlowBase(currentIndexWild));
  WildReleaseTab& tab = wildReleaseTab;
  tab.Result_Up->GetNode().SetActive(true);
  for (const std::string& line : chara_grow::TickerLines(before, after)) {
    SoundManager::Play("prd_se_friends_levelup_font");
    tab.Num_Result->SetText(line);
    // Waits out the animation for each line, so the next text does not replace one still being
    // shown.
    co_await tab.Result_Up->PlayToEnd(ExCguiStatus::START);
  }
  tab.Result_Up->GetNode().SetActive(false);
  // Holds back the closing refresh until the opening has finished as well; with no opening
  // running, the handle is empty and this passes at once.
  co_await While([this] { return static_cast<bool>(connectFlowBaseRun_); });
}

// After a step up's result: the trait or the icon that the new step opens, if any.
Routine SelCharaGrowWild::TellWhatTheStepOpened(Shared<CharaPackData> cpd) {
  const CharaDynamicData& dd = *cpd->dynamicData;
  // dd already carries the stage just reached, so the news is chosen by the new number and not the
  // old one.
  switch (chara_grow::NoticeAfter(dd.promoteNum)) {
    case chara_grow::WildNotice::kTrait:
      co_await host_.TraitWindow().Tell(&host_, chara_grow::TraitNews::Trait, cpd->staticData);
      break;
    case chara_grow::WildNotice::kIcon: {
      // The status is still ResultEnd from the result window; without this reset the wait below
      // would end immediately.
      host_.SetEffectStatus(EffectStatus::Result);
      WindowIconOpen& window = *iconOpenWindow;
      window.owCtrl->Setup("頭像解放！", "頭像解放！", CguiOpenWindowCtrl::PresetType::CLOSE, false,
                           {this, &SelCharaGrowWild::OnResultWildWindowButtonCallback});
      IconCharaCtrl& icon = *window.Icon_Chara;
      icon.Setup(cpd, static_cast<SortFilterDefine::SortType>(0), false, nullptr, 0, dd.promoteNum);
      // Rarity, attribute and wake-up marks are switched off, which leaves the portrait itself as
      // the news.
      icon.DispRarity(false);
      icon.DispAttribute(false);
      icon.DispAttributeMark(CharaDef::AttributeMask{});
      icon.DispWakeUp(false);
      window.owCtrl->Open();
      co_await WaitForResultEnd();
      break;
    }
    case chara_grow::WildNotice::kNone:
      break;
  }
}
