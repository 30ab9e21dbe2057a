/*
 * Turns a friend's spare growth items into stardust on two of the growth tabs. ShowPanels picks a
 * panel and keeps its tab in shownTab_, and Fill writes one set of figures into both that panel
 * and the confirmation window. The convert button only opens the confirmation, so a panel has to
 * be shown before it. Agreeing starts ItemExchangeEffect, which works the figures out again from
 * the current counts, sends the request and reports once it is answered.
 */
#include "chara/grow/grow_item_exchange.h"

#include "chara/grow/grow_flow.h"
#include "core/prj_util.h"
#include "data/chara/chara_levels.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_static_base.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/windows/exchange_warning_window.h"

namespace {

using chara_grow::TabType;

// The button index that counts as agreement in OnItemExchangeWindowButtonCallback; with another
// index nothing is sent.
constexpr int kConfirm = 1;

using chara_grow::Owned;

std::string NameOf(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

std::string IconOf(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetIconName() : "";
}

// The item given up, which depends on the friend, while RightItem depends on the tab alone. It
// reads staticData unchecked, so callers test that first. A tab other than PhotoPocket gets the
// rank item.
int LeftItem(TabType tab, const CharaPackData& chara) {
  const CharaStaticBase& base = chara.staticData->baseData;
  return tab == TabType::PhotoPocket ? base.ppItemId : base.rankItemId;
}

int RightItem(TabType tab) {
  return tab == TabType::PhotoPocket ? chara_grow::kLargeStardustItemId : chara_grow::kSmallStardustItemId;
}

std::array<Ref<IconItemCtrl>, 2> MakeIcons(Node& left, Node& right) {
  return {IconItemCtrl::Create(left), IconItemCtrl::Create(right)};
}

}  // namespace

GrowItemExchange::GrowItemExchange(chara_grow::SelCharaGrowHost& host, Node& right, bool& confirmed)
    : host_(host), panels_(right), confirmed_(confirmed) {
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindow);
  itemExchangeWindow.emplace(WindowItemExchange::PlaceIn(windows));
  panels_.photoMax.root->SetActive(false);
  panels_.photoPocketConversionStrengthen.root->SetActive(false);
  ItemConversion& maxBox = panels_.photoMax.itemConversion;
  ItemConversion& strengthenBox = panels_.photoPocketConversionStrengthen.itemConversion;
  // Index 0 is the left box and 1 the right in each icon pair; Fill relies on the same order.
  maxIcons_ = MakeIcons(*maxBox.itemBoxeMap[0].Icon, *maxBox.itemBoxeMap[1].Icon);
  strengthenIcons_ = MakeIcons(*strengthenBox.itemBoxeMap[0].Icon, *strengthenBox.itemBoxeMap[1].Icon);
  windowIcons_ = MakeIcons(*itemExchangeWindow->Left_Icon, *itemExchangeWindow->Right_Icon);
  // Both buttons share one handler, which can tell them apart because ShowPanels has stored the
  // tab in shownTab_.
  for (ItemConversion* panel : {&maxBox, &strengthenBox}) {
    panel->ButtonC->AddOnClickListener(Callback<>{this, &GrowItemExchange::OnClickConvert});
  }
}

// Adds up the cost of the rows with her rankId that lie strictly above her present rank. At rank
// 4, rows for ranks 5 and 6 costing 50 and 100 give 150, and the row for rank 4 itself is left
// out. A friend without static or dynamic data gives 0.
int GrowItemExchange::HoldStone(const CharaPackData& chara) {
  if (!chara.staticData || !chara.dynamicData) return 0;
  const CharaStaticBase& base = chara.staticData->baseData;
  int hold = 0;
  for (const auto& row : DataManager::DmServerMst().mstCharaRankDataList) {
    if (row->rankId == base.rankId && row->rank > chara.dynamicData->rank) hold += row->useCostFragmentNum;
  }
  return hold;
}

// Needs staticData to be set. Only the rank-up tab keeps items back; for the photo pocket tab the
// hold is 0, so nothing is reserved there. Both counts are read at the time of the call, so a
// result goes stale once an exchange is answered.
chara_grow::ExchangeValues GrowItemExchange::RefParam(TabType tab, const CharaPackData& chara) {
  const CharaStaticBase& base = chara.staticData->baseData;
  // The rate comes from the row of rankLow, which is static data, so it stays the same as she
  // ranks up. Without such a row the exchange is one for one.
  const auto baseRank = CharaLevels::RankRow(base, base.rankLow);
  return chara_grow::RefParam({.tab = tab,
                               .hold = tab == TabType::RankUp ? HoldStone(chara) : 0,
                               .ownedLeft = Owned(LeftItem(tab, chara)),
                               .ownedRight = Owned(RightItem(tab)),
                               .rate = baseRank ? baseRank->pxExRate : 1,
                               .rightName = NameOf(RightItem(tab))});
}

void GrowItemExchange::ShowPanels(TabType tab, const CharaPackData& chara, const std::optional<std::string>& maxInfo,
                                  CguiTextCtrl& maxText, Node& markMax, Node& tabContent) {
  // Both panels are hidden before any test, so each early return below leaves neither of them
  // showing from an earlier tab or friend.
  panels_.photoMax.root->SetActive(false);
  panels_.photoPocketConversionStrengthen.root->SetActive(false);
  if (!chara.staticData || !chara.dynamicData) return;
  if (tab != TabType::RankUp && tab != TabType::PhotoPocket) return;
  // The click handlers and ItemExchangeEffect take their tab from here, so it has to be set before
  // a panel can be tapped.
  shownTab_ = tab;
  const auto& pockets = chara.dynamicData->PhotoPocket();
  // The index test comes first, so back() is not reached when the list is too short or empty.
  const bool fourthOpen = HasIndex(pockets, chara_grow::kPocketCount - 1) && pockets.back().Flag;
  const chara_grow::PocketCase pocketCase =
      chara_grow::PocketCaseOf(chara.dynamicData->PhotoFrameTotalStep(),
                               CharaLevels::PocketTable(chara.staticData->baseData).PpStepMax, fourthOpen);
  if (maxInfo) {
    // At the maximum, the photo pocket tab goes by the pocket case and the rank-up tab needs at
    // least one item to exchange. With nothing to spare, the plain maximum text and mark stay as
    // the caller left them.
    if (tab == TabType::PhotoPocket ? pocketCase != chara_grow::PocketCase::AtMax
                                    : RefParam(tab, chara).leftCount < 1) {
      return;
    }
    // The panel has the maximum's mark and text of its own.
    maxText.GetNode().SetActive(false);
    markMax.SetActive(false);
    panels_.photoMax.Txt_MaxInfo->SetText(*maxInfo);
    panels_.photoMax.root->SetActive(true);
    Fill(panels_.photoMax.itemConversion, tab, chara);
    return;
  }
  // Without a maximum text only one case has a panel: the photo pocket tab with its case at
  // AllOpen.
  if (tab != TabType::PhotoPocket || pocketCase != chara_grow::PocketCase::AllOpen) return;
  tabContent.SetActive(false);
  maxText.GetNode().SetActive(false);
  markMax.SetActive(false);
  panels_.photoPocketConversionStrengthen.root->SetActive(true);
  Fill(panels_.photoPocketConversionStrengthen.itemConversion, tab, chara);
}

// Writes the figures into the panel and into the confirmation window together, so that the window
// already agrees with the panel when OnClickConvert opens it.
void GrowItemExchange::Fill(ItemConversion& panel, TabType tab, const CharaPackData& chara) {
  const chara_grow::ExchangeValues values = RefParam(tab, chara);
  const int leftId = LeftItem(tab, chara);
  const int rightId = RightItem(tab);
  // The icon pair is chosen by the panel's address, so `panel` has to be one of the two members of
  // panels_ and not a copy; a copy would draw its items on the strengthen panel's icons.
  const auto& icons = &panel == &panels_.photoMax.itemConversion ? maxIcons_ : strengthenIcons_;
  panel.Title->SetText(values.title);
  const auto fillBox = [](ItemBox& box, IconItemCtrl& icon, int itemId, int num, const std::string& info) {
    icon.Setup(DataManager::DmItem().GetItemStaticBase(itemId));
    box.Name->SetText(NameOf(itemId));
    box.Num->SetText(AmountText(num));
    box.Txt->SetText(info);
  };
  fillBox(panel.itemBoxeMap[0], *icons[0], leftId, values.leftCount, values.leftInfo);
  fillBox(panel.itemBoxeMap[1], *icons[1], rightId, values.rightCount, "兌換數");
  // With nothing to give up the button is off, so the confirmation is not opened for an exchange
  // of zero.
  panel.ButtonC->SetActEnable(values.leftCount > 0);
  panel.Txt_RateInfo->SetText(PrjUtil::MakeMessage(values.rateText));

  WindowItemExchange& window = *itemExchangeWindow;
  window.Txt_Title->SetText("轉換確認");
  windowIcons_[0]->Setup(DataManager::DmItem().GetItemStaticBase(leftId));
  window.Left_Name->SetText(NameOf(leftId));
  window.Left_Num->SetText(AmountText(values.leftCount));
  window.Left_Txt->SetText(values.leftInfo);
  windowIcons_[1]->Setup(DataManager::DmItem().GetItemStaticBase(rightId));
  window.Right_Name->SetText(NameOf(rightId));
  window.Right_Num->SetText(AmountText(values.rightCount));
  // The left side's texture and category come from the computed values, while the right side's are
  // looked up from the item itself.
  window.Left_IconTex->SetRawImage(values.leftTexture);
  window.Left_Category->SetText(values.leftCategory);
  window.Left_BeforeNum->SetText(AmountText(values.leftBefore));
  window.Left_AfterNum->SetText(AmountText(values.leftAfter));
  window.Right_IconTex->SetRawImage(IconOf(rightId));
  window.Right_Category->SetText(NameOf(rightId));
  window.Right_BeforeNum->SetText(AmountText(values.rightBefore));
  window.Right_AfterNum->SetText(AmountText(values.rightAfter));
  window.Txt_RateInfo->SetText(PrjUtil::MakeMessage(values.rateText));
}

void GrowItemExchange::OnClickConvert() {
  CguiOpenWindowCtrl& window = *itemExchangeWindow->owCtrl;
  window.Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true,
               {this, &GrowItemExchange::OnItemExchangeWindowButtonCallback});
  window.Open();
  // The warning belongs to the photo pocket tab alone. It opens after the confirmation, which
  // stays open behind it, so closing the warning leads back to the choice.
  if (shownTab_ != TabType::PhotoPocket) return;
  const Shared<CharaPackData> cpd = host_.CurrentChara();
  if (!cpd || !chara_grow::WarnsBeforeExchange(confirmed_, cpd->dynamicData->PhotoFrameTotalStep())) return;
  ExchangeWarningWindow& warning = CanvasManager::HdlExchangeWarningWindow();
  warning.owCtrl->Setup("輝石轉換時請注意", "轉換後無法恢復為原先的輝石", PresetType::CLOSE, true);
  // The tick is drawn from the stored choice before the window opens, since the warning window is
  // a shared one.
  warning.ShowCheck(confirmed_);
  warning.CheckBoxButton->AddOnClickListener(Callback<>{this, &GrowItemExchange::OnClickExchangeCheckButton});
  warning.owCtrl->Open();
}

void GrowItemExchange::OnClickExchangeCheckButton() {
  // Written straight through the reference given to the constructor, so the owner of the flag sees
  // the choice at once, whether or not an exchange follows.
  confirmed_ = !confirmed_;
  CanvasManager::HdlExchangeWarningWindow().ShowCheck(confirmed_);
}

bool GrowItemExchange::OnItemExchangeWindowButtonCallback(int index) {
  if (index == kConfirm) host_.StartSequence(shownTab_, ItemExchangeEffect());
  return true;
}

// Reads the friend and the figures afresh instead of taking them from the window. If her data is
// missing it ends before anything is sent or masked.
Routine GrowItemExchange::ItemExchangeEffect() {
  const int charaId = host_.CurrentCharaId();
  const Shared<CharaPackData> cpd = DataManager::DmChara().GetUserCharaData(charaId);
  if (!cpd || !cpd->staticData) co_return;
  // Copied because shownTab_ can change while the answer is awaited. The figures and names are
  // also taken before the request: the owned counts change with the answer, and the report has to
  // tell what was exchanged.
  const TabType tab = shownTab_;
  const chara_grow::ExchangeValues values = RefParam(tab, *cpd);
  const std::string beforeName = NameOf(LeftItem(tab, *cpd));
  const std::string afterName = NameOf(RightItem(tab));
  if (tab == TabType::PhotoPocket) {
    DataManager::DmItem().RequestCharaPxChange(charaId, values.leftCount);
  } else {
    DataManager::DmItem().RequestCharaSpxChange(charaId, values.leftCount);
  }
  // Lives to the end of the coroutine, so the refusal's return below lifts the mask as well as the
  // normal end does.
  const chara_grow::GrowRequestHold hold(host_);
  // A refused exchange changed nothing, so nothing is reported as done.
  if (!co_await chara_grow::GrowAnswered(&host_, charaId)) co_return;
  // The view is set up again first, so that it shows the new counts behind the report.
  host_.CharaGrowSetup(charaId, false);
  CguiOpenWindowCtrl& report = CanvasManager::HdlOpenWindowBasic();
  report.Setup(
      PrjUtil::MakeMessage("轉換完成"),
      PrjUtil::MakeMessage(chara_grow::ExchangeReport(values.leftCount, beforeName, values.rightCount, afterName)),
      PresetType::CLOSE, true, Unowned([](int) { return true; }));
  report.Open();
}
