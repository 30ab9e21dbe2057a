/*
 * Shows the contents of a box gacha in a scrolling window, featured prizes first and the full list
 * below. Open checks the gacha and starts OpenWindow, which waits for outstanding requests, has
 * RefreshBoxRateInfo rebuild the rows from the last rate data, and plays the opening animation.
 * Close starts CloseWindow, which plays the closing one, hides the window and runs the callbacks.
 * Both routines are held in IEWindowMove, so a second move is refused while one is under way.
 */
#include "gacha/windows/gacha_window_box_info_ctrl.h"

#include "core/prj_util.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/item/data_manager_item.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(GachaWindowBoxInfoCtrl);

GachaWindowBoxInfoCtrl& CanvasManager::HdlGachaWindowBoxInfoCtrl() {
  return Windows().Get(WindowId::GachaBoxInfo, &GachaWindowBoxInfoCtrl::Initialize);
}

namespace {

using namespace GachaPrizeList;
using Kind = ProbabilityData::Type;

// The sprites of the kind mark in a contents row.
constexpr int kMarkOther = 1;
constexpr int kMarkChara = 2;
constexpr int kMarkPhoto = 3;

}  // namespace

void GachaWindowBoxInfoCtrl::BoxInfoLabel::Setup(const Element& element) const {
  // Cleared before the early return, so a row whose item is unknown does not keep the cover.
  DisableImage->SetActive(false);
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(element.item_id);
  if (!item) return;
  NumPercentText->SetText(std::to_string(element.numerator) + " / " + std::to_string(element.denominator));
  DisableImage->SetActive(IsDrawnOut(element));
  StarIconAllObj->SetActive(false);
  RarityText->GetNode().SetActive(false);
  std::string nickName;
  std::string count;
  // The kind and rarity come from the item's own data, not from the element's type and rate lines
  // as in AddPrizeRow.
  switch (item->GetKind()) {
    case ItemDef::Kind::PHOTO:
      StarIconAllObj->SetActive(true);
      ShowStars(StarIconImageList, ToInt(item->GetRarity()));
      MarkKind->Replace(kMarkPhoto);
      break;
    case ItemDef::Kind::CHARA: {
      const Shared<CharaStaticData> chara = CharaOf(element.item_id);
      StarIconAllObj->SetActive(true);
      // A character's stars follow rankLow; without character data no star is lit and the nickname
      // stays empty.
      ShowStars(StarIconImageList, chara ? chara->baseData.rankLow : 0);
      MarkKind->Replace(kMarkChara);
      if (chara) nickName = chara->baseData.NickName;
      break;
    }
    // Every kind other than photos and characters lands here, furniture included, and gets letters
    // and a count.
    default:
      RarityText->GetNode().SetActive(true);
      RarityText->SetText(PrjUtil::Rarity2String(ToInt(item->GetRarity())));
      MarkKind->Replace(kMarkOther);
      count = "×" + std::to_string(element.item_num);
      break;
  }
  ItemNameText->ReplaceTextByDefault({{"Param01", nickName}, {"Param02", item->GetName()}, {"Param03", count}});
}

void GachaWindowBoxInfoCtrl::Initialize() {
  GachaWindowBoxInfoGUI& gui = gachaWindowBoxInfoGuiData.emplace(GetNode());
  gui.ScrollView->sensitivity = ScrollParamDefine::GachaBoxInfo;
  gui.LeftArrow->GetNode().SetActive(false);
  gui.RightArrow->GetNode().SetActive(false);
  gui.BaseAnim->ExPauseAnimation(ExCguiStatus::START);
  // IsWindowOpen reads this node, so the window counts as closed until OpenWindow switches it on.
  gui.InBase->SetActive(false);
  gui.BtnClose->AddOnClickListener(CguiButtonCtrl::OnClick{this, &GachaWindowBoxInfoCtrl::OnCliskCloseButton});
}

void GachaWindowBoxInfoCtrl::Open(Shared<GachaStaticData> staticData, Action openEndCb, Action closeEndCb) {
  // When the call is refused, neither callback is kept or run.
  if (!staticData || staticData->gachaCategory != GachaCategory::Box || IEWindowMove) return;
  currentGachaStaticData = std::move(staticData);
  // Kept until CloseWindow, whichever way the window is closed; openEndCb goes straight into the
  // routine instead.
  windowCloseEndCb = std::move(closeEndCb);
  StartRoutine(IEWindowMove, OpenWindow(std::move(openEndCb)));
}

void GachaWindowBoxInfoCtrl::Close(Action closeEndCb) {
  // A close asked for during a move is dropped, not queued, and its callback does not run.
  if (IEWindowMove) return;
  StartRoutine(IEWindowMove, CloseWindow(std::move(closeEndCb)));
}

// The button brings no callback of its own, so only the one given to Open runs.
void GachaWindowBoxInfoCtrl::OnCliskCloseButton(CguiButtonCtrl& /*button*/) { Close(nullptr); }

bool GachaWindowBoxInfoCtrl::IsWindowOpen() const {
  // False before Initialize has filled the GUI data. True during both animations, as the node goes
  // on before the first and off after the second.
  return gachaWindowBoxInfoGuiData && gachaWindowBoxInfoGuiData->InBase->IsActive();
}

Routine GachaWindowBoxInfoCtrl::OpenWindow(Action openEndCb) {
  // Refused, the gate has told the player, and the screen is about to be entered anew: the window stays shut.
  if (!co_await RequestsAnswered()) co_return;
  // Only after the wait, because it reads the data of the last rate request, and before the node
  // is shown, so that the window appears with its new rows.
  RefreshBoxRateInfo();
  GachaWindowBoxInfoGUI& gui = *gachaWindowBoxInfoGuiData;
  gui.InBase->SetActive(true);
  co_await gui.BaseAnim->PlayToEnd(ExCguiStatus::START);
  if (openEndCb) openEndCb();
}

Routine GachaWindowBoxInfoCtrl::CloseWindow(Action innerCloseEndCb) {
  GachaWindowBoxInfoGUI& gui = *gachaWindowBoxInfoGuiData;
  co_await gui.BaseAnim->PlayToEnd(ExCguiStatus::END);
  gui.InBase->SetActive(false);
  // Both members are emptied before any callback runs, so a callback meets a window that is
  // already reset. The callback given to Close goes first, then the one from Open.
  const Action closed = std::exchange(windowCloseEndCb, nullptr);
  currentGachaStaticData = nullptr;
  if (innerCloseEndCb) innerCloseEndCb();
  if (closed) closed();
}

void GachaWindowBoxInfoCtrl::RefreshBoxRateInfo() {
  const Shared<ProbabilityData> rates = DataManager::DmGacha().GetLastRequestRateViewData();
  if (!rates || !currentGachaStaticData) return;
  Node& content = *gachaWindowBoxInfoGuiData->ScrollContent;
  // Rows of an earlier opening would otherwise stay above the new ones. The return above comes
  // first, so without data the old content is left as it is.
  content.DestroyChildren();
  const GachaStaticData& gacha = *currentGachaStaticData;

  std::vector<std::vector<Element>> pickUps;
  for (const Kind kind : kTypeOrder)
    pickUps.push_back(SortedBoxPickUp(rates->GetElements(kind, ProbabilityData::Category::PickUp)));
  // All four kinds are in the list even when empty, so its own size tells nothing; the frame
  // appears only if one kind has a prize.
  if (std::ranges::any_of(pickUps, [](const auto& list) { return !list.empty(); })) {
    const PrizeRowLook look{.rates = false, .boxStack = true, .dimDrawnOut = true, .countFurniture = true};
    Node& body = AddFrame(content, "PICK UP").Base->GetNode();
    // Each kind starts its headings anew.
    for (const auto& list : pickUps) {
      AddPrizes(body, gacha, list, look, &GachaPrizeList::OpenTreeHouseFurnitureWindow);
    }
  }

  std::vector<BoxSplit> others;
  for (const Kind kind : kTypeOrder)
    others.push_back(SortedBoxOther(rates->GetElements(kind, ProbabilityData::Category::Other)));
  // No headings here: rarity starts over with each kind and again at the drawn-out part, so each
  // row shows its own rarity and kind mark.
  const std::vector<Element> contents = BoxContentsOrder(others);
  if (contents.empty()) return;
  Node& body = AddFrame(content, "提供一覧").Base->GetNode();
  for (const Element& element : contents)
    BoxInfoLabel(Resources::Instantiate(kGachaBoxItemTemplate, body)).Setup(element);
}
