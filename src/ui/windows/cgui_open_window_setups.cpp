// The ways in which the modal window is filled.
#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/owned_counts_view.h"

namespace {

using enum CguiOpenWindowCtrl::BTN_TYPE;

// Positions in Choices(). The first three exist in every template, the fourth only where the
// template has four buttons.
enum Slot : std::uint8_t { kLeftSlot, kCentreSlot, kRightSlot, kFourthSlot };

constexpr Color kPositiveOutline = Color::FromBytes(52, 23, 2);
constexpr Color kNegativeOutline = Color::FromBytes(33, 82, 2);
constexpr Color kLinkColor = Color::FromBytes(231, 179, 31);
constexpr Color kLinkOutline = Color::FromBytes(107, 81, 10);
// Added to the left button's height to place the centre button while it serves as the link.
constexpr float kLinkRise = 70;
constexpr float kButtonGap = 20;

int CountOf(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

// One of the no-stone window's panels: for paid and free stones together, or for one kind alone.
struct StonePanelView : View<StonePanelView> {
  using View::View;

  Ref<CguiTextCtrl> Massage = Bind<CguiTextCtrl>("Massage");
  OwnedCountsView counts = BindView<OwnedCountsView>("");
};

struct NoStoneView : View<NoStoneView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow_NoStone", "Base/Window"}};
  using View::View;

  StonePanelView ItemInfo = BindView<StonePanelView>("ItemInfo");
  // Paid and free ones apart.
  Ref<CguiTextCtrl> Num_OwnInfo = Bind<CguiTextCtrl>("ItemInfo/Num_OwnInfo");
  StonePanelView ItemInfo_ChargeOnly = BindView<StonePanelView>("ItemInfo_ChargeOnly");
};

struct UseItemView : View<UseItemView> {
  static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow_Use", "Base/Window"}};
  using View::View;

  Ref<CguiTextCtrl> ItemUse = Bind<CguiTextCtrl>("ItemUse/Num");
  Ref<CguiTextCtrl> ItemOwn = Bind<CguiTextCtrl>("ItemOwn/Num");
};

}  // namespace

// The type's number is the index into the table, so the entries must stay in the order of
// PresetType. The empty list of LR_CURSOR hides the left, centre and right buttons, while the
// empty labels of NO_YES_EMPTY show two buttons with the template's own words.
const CguiOpenWindowCtrl::ButtonList& CguiOpenWindowCtrl::GetButtonPreset(PresetType type) {
  static const std::array<ButtonList, ToInt(PresetType::MAX)> PresetButtonList = {
      ButtonList{{POSITIVE, "關閉"}},
      ButtonList{{NEGATIVE, "否"}, {POSITIVE, "是"}},
      ButtonList{{NEGATIVE, "取消"}, {POSITIVE, "決定"}},
      ButtonList{},
      ButtonList{{POSITIVE, "決定"}},
      ButtonList{{POSITIVE, "往平台商店"}},
      ButtonList{{NEGATIVE, "取消"}, {POSITIVE, "移動"}},
      ButtonList{{NEGATIVE, "取消"}, {POSITIVE, "設定"}},
      ButtonList{{NEGATIVE, "關閉"}, {POSITIVE, "前往商店"}},
      ButtonList{{NEGATIVE, ""}, {POSITIVE, ""}},
      ButtonList{{NEGATIVE, "暫不評價"}, {POSITIVE, "前往評價"}},
      ButtonList{{NEGATIVE, "重新啟動"}, {POSITIVE, "前往官方網站"}},
      ButtonList{{NEGATIVE, "關閉"}},
      ButtonList{{POSITIVE, "繼續"}}};
  return PresetButtonList.at(ToInt(type));
}

void CguiOpenWindowCtrl::Setup(const Text& titleText, const Text& massageText,
                               const std::optional<ButtonList>& buttonList, bool isDispClose, Callback callback,
                               ::Callback<> finishedCloseCb) {
  SetTexts(titleText, massageText);
  // A missing list counts as -1 and leaves the buttons alone, while an empty list counts as 0 and
  // hides the three slots.
  if (const int count = buttonList ? Count(*buttonList) : -1; count >= 0 && count <= 3) {
    // One button gives the centre alone, two give the sides alone, three give both.
    ShowSlots(count >= 2, count % 2 == 1);
    for (int index = 0; index < count; ++index) {
      // With two buttons, indices 0 and 1 go to slots 0 and 2, so the centre stays free.
      SettingChoiceButton(Choices()[count == 1   ? kCentreSlot
                                    : count == 2 ? 2 * index
                                                 : index],
                          (*buttonList)[index], index);
    }
  }
  ShowClose(isDispClose);
  Arm(std::move(callback));
  // Replaced even by an empty one, so that a shared window does not run the previous caller's.
  m_FinishedCloseCallBack_ = std::move(finishedCloseCb);
}

void CguiOpenWindowCtrl::SettingChoiceButton(ChoiceButton& button, const ButtonList::value_type& data, int index) {
  const auto& [type, label] = data;
  button.m_Index = index;
  button.m_Type = type;
  // A label is only ever taken from a button, so past this line the button exists too. Index and
  // type are stored before it, since a button without a label still reports its click.
  if (!button.m_Text) return;
  if (!label.empty()) button.m_Text->SetText(PrjUtil::MakeMessage(label));
  // SELECT and NONE keep whatever sprite and outline the button has.
  if (type != POSITIVE && type != NEGATIVE) return;
  button.m_Button->m_BaseImage->SetSprite(ui::Sprite::Named(type == POSITIVE ? "cmn_btn_strong" : "cmn_btn_all"));
  button.m_Text->SetOutlineColor(type == POSITIVE ? kPositiveOutline : kNegativeOutline);
}

void CguiOpenWindowCtrl::SetupByNoStone(int needStoneNum, int useItemId, Callback callback) {
  using namespace ItemDef;
  if (m_windowType != WINDOW_TYPE::NO_STONE) return;
  const bool isStone = Contains(std::array{ITEM_ID_STONE_FREE, ITEM_ID_STONE_CHARGE, ITEM_ID_STONE_UNION}, useItemId);
  // Any item that is not a stone uses the same panel as paid stones. Free or united stones give
  // false and show the panel with both counts; a paid stone gives true but, being a stone, still
  // gets two buttons below.
  const bool paidOnly = useItemId == ITEM_ID_STONE_CHARGE || !isStone;
  const NoStoneView view(*m_WindowRectTransform);
  view.ItemInfo.root->SetActive(!paidOnly);
  view.ItemInfo_ChargeOnly.root->SetActive(paidOnly);

  const StonePanelView& shown = paidOnly ? view.ItemInfo_ChargeOnly : view.ItemInfo;
  // The united id stands for paid and free stones together, so the shortfall is reckoned from
  // both.
  const ItemData owned = DataManager::DmItem().GetUserItemData(paidOnly ? useItemId : ITEM_ID_STONE_UNION);
  const std::string name = paidOnly && owned.staticData ? owned.staticData->GetName() : "閃亮亮";
  // The message tells what is lacking: with 50 needed and 30 owned it shows 20. The template's
  // word for stones is itself a key, so the panel for one kind can name another item.
  shown.Massage->ReplaceTextByDefault({{"Param01", AmountText(needStoneNum - owned.num)}, {"閃亮亮", name}});
  shown.counts.Num_OwnAll->SetParams(AmountText(owned.num));
  if (!paidOnly) {
    view.Num_OwnInfo->SetParams(AmountText(CountOf(ITEM_ID_STONE_CHARGE)), AmountText(CountOf(ITEM_ID_STONE_FREE)));
  }

  SetTexts(PrjUtil::MakeMessage("確認"), std::nullopt);
  // For a stone the two side buttons report 0 and 1; for another item only the centre one shows,
  // and it reports 0 as a refusal.
  ShowSlots(isStone, !isStone);
  SetSideChoices(0, 1);
  Choices()[kCentreSlot].m_Index = 0;
  Choices()[kCentreSlot].m_Type = NEGATIVE;
  Arm(std::move(callback));
}

void CguiOpenWindowCtrl::SetupByUseItem(const Text& titleText, const Text& massageText, Callback callback, int needNum,
                                        int haveNum, bool /*isPurchaseConfirm*/) {
  if (m_windowType != WINDOW_TYPE::USE_ITEM) return;
  SetTexts(titleText, massageText);
  ShowSlots(true, false);
  SetSideChoices(0, 1);
  const UseItemView view(*m_WindowRectTransform);
  // Counts read as the menu bar and the shops show them, with thousands separators.
  view.ItemUse->SetText(AmountText(needNum));
  view.ItemOwn->SetText(AmountText(haveNum));
  Arm(std::move(callback));
}

// The check of the type has to stand here, as SetupByQuestSkip takes a window of any type.
void CguiOpenWindowCtrl::StaminaSetupCommon(WINDOW_TYPE type, Callback callback) {
  if (m_windowType != type) return;
  ShowSlots(true, false);
  SetupByQuestSkip(std::move(callback));
}

// Sets only what the buttons report and their types; which of them show is left as it was.
void CguiOpenWindowCtrl::SetupByQuestSkip(Callback callback) {
  SetSideChoices(1, 2);
  // The slot's number, 3, is also the index it reports. Choices promises only three slots, so the
  // fourth must be looked for.
  if (HasIndex(Choices(), kFourthSlot)) Choices()[kFourthSlot].m_Index = kFourthSlot;
  Arm(std::move(callback));
}

// The buttons keep the indices and types they already have; just the callback and the back key are
// set.
void CguiOpenWindowCtrl::SetupByPurchaseStone(Callback callback) {
  if (m_windowType == WINDOW_TYPE::PURCHASE_STONE) Arm(std::move(callback));
}

void CguiOpenWindowCtrl::SetupByMonthlyPack(Callback callback) {
  if (m_windowType == WINDOW_TYPE::MONTHLYPACK) Arm(std::move(callback));
}

void CguiOpenWindowCtrl::SetupTerms(Callback callback) {
  if (m_windowType != WINDOW_TYPE::BASIC) return;
  Setup(
      PrjUtil::MakeMessage("遊戲管理規章・隱私權規章同意確認"),
      PrjUtil::MakeMessage("在遊玩「Quorrel」前\n請先同意遊戲管理規章與隱私權政策。\n\n請在確認過內容後點選「同意」。\n"
                           "<size=25>※隱私權政策請自使用者條款中的連結確認。</size>\n"),
      ButtonList{{NEGATIVE, "不同意"}, {POSITIVE, "同意"}}, true, std::move(callback));
  // Setup has just hidden the centre button, as its list has two entries, so this must follow it.
  ShowSlots(true, true);
  // The centre reports 2 although it stands between 0 and 1, so agree and disagree keep the
  // indices of an ordinary pair. SELECT leaves the sprite alone, and the next call makes it
  // invisible.
  SettingChoiceButton(Choices()[kCentreSlot], {SELECT, "遊戲管理規章/隱私權政策"}, 2);
  StyleCentreAsLink(true);
}

void CguiOpenWindowCtrl::CloseTerms() {
  if (m_windowType == WINDOW_TYPE::BASIC) StyleCentreAsLink(false);
}

void CguiOpenWindowCtrl::StyleCentreAsLink(bool asLink) {
  const ChoiceButton& centre = Choices()[kCentreSlot];
  Node& node = centre.m_Button->GetNode();
  // Reckoned from the left button and not from the centre's own height, so repeated calls do not
  // add up: with the left one at -200 the link stands at -130, and the plain button at -200 again.
  const float y = Choices()[kLeftSlot].m_Button->GetNode().LocalPosition().y + (asLink ? kLinkRise : 0);
  node.SetLocalPosition({node.LocalPosition().x, y, 0});
  centre.m_Button->m_BaseImage->SetColor(asLink ? Color::Clear() : Color::White());
  centre.m_Text->GetLabel().SetColor(asLink ? kLinkColor : Color::White());
  centre.m_Text->GetLabel().SetBestFit(!asLink);
  centre.m_Text->GetLabel().SetWrap(!asLink);
  centre.m_Text->SetOutlineColor(asLink ? kLinkOutline : kNegativeOutline);
}

void CguiOpenWindowCtrl::SetupTitleGraphic() {
  // Survives the Setup below, which has no list and so leaves the types alone; it selects the cue
  // of the left button's click.
  Choices()[kLeftSlot].m_Type = POSITIVE;
  Setup(std::nullopt, std::nullopt, std::nullopt, true);
}

void CguiOpenWindowCtrl::SetupThreeButtons(WINDOW_TYPE type, Callback callback) {
  if (m_windowType != type) return;
  // Setup gets no list here, so it would leave the slots as the last caller had them.
  ShowSlots(true, true);
  // Here each button reports its own slot: 0, 1 and 2 from left to right.
  SetSideChoices(kLeftSlot, kRightSlot);
  Choices()[kCentreSlot].m_Index = kCentreSlot;
  Choices()[kCentreSlot].m_Type = POSITIVE;
  Setup(std::nullopt, std::nullopt, std::nullopt, true, std::move(callback));
}

// An absent text keeps the label, while an empty one clears it, and an empty title makes Step hide
// the bar.
void CguiOpenWindowCtrl::SetTexts(const Text& title, const Text& message) const {
  if (title && m_TitleText) m_TitleText->SetText(*title);
  if (message && m_MassageText) m_MassageText->SetText(*message);
}

void CguiOpenWindowCtrl::ShowClose(bool shown) const {
  if (m_BtnCloseObj) m_BtnCloseObj->SetActive(shown);
}

// Shows or hides the slots and spreads the side buttons when a centre one stands between them. A
// left button authored at -150 with a width of 200 needs 200 + 20 = 220 and moves to -220; one
// authored at -260 stays. Without the centre, both return to their authored places.
void CguiOpenWindowCtrl::ShowSlots(bool sides, bool centre) {
  Choices()[kCentreSlot].SetActive(centre);
  for (const Slot slot : {kLeftSlot, kRightSlot}) {
    ChoiceButton& side = Choices()[slot];
    side.SetActive(sides);
    if (!side.m_Button) continue;
    // The side buttons make room for a centre one between them.
    RectTransform& rect = side.m_Button->GetNode().GetRect();
    // Remembered once, before the first move, so that later calls start from the template's place
    // and not from a shifted one.
    if (!side.authoredX) side.authoredX = rect.AnchoredPosition().x;
    // Only a button anchored at the middle measures its x from there, so others get no extra room.
    const float room = sides && centre && rect.AnchorMin().x == 0.5F ? rect.Size().x + kButtonGap : 0;
    rect.SetAnchoredPosition(
        {std::copysign(std::max(std::abs(*side.authoredX), room), *side.authoredX), rect.AnchoredPosition().y});
  }
}

void CguiOpenWindowCtrl::SetSideChoices(int leftIndex, int rightIndex) {
  Choices()[kLeftSlot].m_Index = leftIndex;
  Choices()[kLeftSlot].m_Type = NEGATIVE;
  Choices()[kRightSlot].m_Index = rightIndex;
  Choices()[kRightSlot].m_Type = POSITIVE;
}

// Must come after the buttons are shown or hidden, because the choice of the back key's button can
// depend on which of them show.
void CguiOpenWindowCtrl::Arm(Callback callback) {
  m_CallBack_ = std::move(callback);
  SetupCloseBtnAndroidBackKey();
}
