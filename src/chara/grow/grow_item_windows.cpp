/*
 * Shows where growth items can be got, in a window for one item or in one with a list for each
 * item slot. OpenItemWindow stores its request in lastOpenItemWindowParam and gathers the sources
 * into itemWindowEnableOneList; the scroll lists then draw their rows from both through
 * OnUpdateWindowItemInfo. Item, list and slot are matched by position alone, so the two stores
 * have to be filled together and in the same order. Each row carries its source's id and kind on
 * its buttons, and a tap reads them back to leave for the quest or shop. The stored request
 * outlives the closing of the windows, which lets ReopenLast bring them back.
 */
#include "chara/grow/grow_item_windows.h"

#include <fmt/format.h>

#include "chara/grow/grow_flow.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

namespace {

using namespace GrowItemSources;
using Category = QuestStaticChapter::Category;

constexpr std::string_view kIconItem = "CmnIconFrame/GUI/Prefab/Icon_Item";
constexpr std::string_view kQuestKind = "Quest";
constexpr std::string_view kShopKind = "Shop";
// The single window's list among the multiple window's eight.
constexpr int kSingleList = -1;
// Passed to repSprite->Replace at the end of the shop bar's Setup, where the shop's category
// decides between them.
constexpr int kShopSpriteOther = 1;
constexpr int kShopSpriteNormal = 0;

int Held(int itemId) { return static_cast<int>(DataManager::DmItem().GetUserItemData(itemId).num); }

std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

// Supplies the current event list to the rule of the same name. Null means that no event has this
// chapter, and callers then treat the quest as outside any event.
Shared<EventData> EventOfChapter(int chapterId) {
  return GrowItemSources::EventOfChapter(DataManager::DmEvent().GetEventDataList(), chapterId);
}

Shared<QuestDynamicQuestOne> RecordOf(int questId) { return DataManager::DmQuest().QuestDynamicData->Find(questId); }

// Gathers in one place what the row's look and its tap are both decided from, so that the two go
// by the same facts. questOne must be set. A quest without a record counts as status INVALID with
// no recoveries today.
QuestRowFacts RowFactsOf(const QuestOnePackData& pack) {
  const QuestStaticQuestOne& quest = *pack.questOne;
  const Shared<QuestDynamicQuestOne> record = RecordOf(quest.questId);
  return {.recorded = record != nullptr,
          .status = record ? record->status() : QuestOneStatus::INVALID,
          .restPlayNum = DataManager::DmQuest().CalcRestPlayNumByQuestOneId(quest.questId),
          .hasRecoveryItem = quest.RecoveryKeyItem.has_value(),
          .todayRecoveryNum = record ? record->todayRecoveryNum : 0,
          .recoveryMaxNum = quest.RecoveryMaxNum};
}

// Collects what IsQuestOffered needs and gives nothing if the quest, its chapter or its map is
// missing, so a drop entry for unknown data is passed over.
std::optional<QuestSource> OfferedQuest(int questId, const UserFlagData::ReleaseMode& modes, DateTime now) {
  const Shared<QuestOnePackData> pack = DataManager::DmQuest().GetQuestOnePackData(questId);
  if (!pack || !pack->questOne || !pack->questChapter || !pack->questMap) return std::nullopt;
  const QuestStaticMap& map = *pack->questMap;
  QuestCandidate candidate{.category = pack->questChapter->category};
  // The period stays unset for a map without an end, so that its dates are not taken for a limit.
  if (!map.IsInfiniteEndTime()) candidate.mapPeriod = EventPeriod{map.LowStartTimeByGroup, map.HighEndTimeByGroup};
  const int questChara = map.questCharaId();
  // A questCharaId of 0 asks for no friend and passes; another id passes only if the player has
  // that friend.
  candidate.ownsQuestChara = questChara == 0 || DataManager::DmChara().GetUserCharaData(questChara) != nullptr;
  if (const Shared<EventData> event = EventOfChapter(pack->questChapter->chapterId)) {
    candidate.event = EventPeriod{event->startDatetime, event->endDatetime};
  }
  if (!IsQuestOffered(candidate, modes, now)) return std::nullopt;
  // Whether the quest has a record goes along with its id, for OrderSources to use.
  return QuestSource{questId, RecordOf(questId) != nullptr};
}

// The first entry that sells the item wins. A shop that lists it twice is judged by the first
// entry alone, both for its place in the list and for the sold-out sign on its bar.
Shared<ShopData::ItemOne> GoodsOf(const ShopData& shop, int itemId) {
  for (const Shared<ShopData::ItemOne>& goods : shop.oneDataList) {
    if (goods->itemId == itemId) return goods;
  }
  return nullptr;
}

// A limit below 1 means no limit. With maxChangeNum 3, nowChangeNum 3 is sold out and 2 is not;
// with maxChangeNum 0, even 7 exchanges leave the goods on sale.
bool IsSoldOut(const ShopData::ItemOne& goods) {
  return goods.maxChangeNum >= 1 && goods.nowChangeNum >= goods.maxChangeNum;
}

}  // namespace

// Writes the held count before the needed one, so 12 held of 30 needed reads 12/30. The nodes are
// switched on again because OpenItemWindow hides them for a slot without an item.
void GrowItemWindows::IconItemPack::Show(const ItemInput& need) const {
  iconItemCtrl->GetNode().SetActive(true);
  iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(need.itemId));
  Txt_Num->GetNode().SetActive(true);
  Txt_Num->SetText(AmountText(Held(need.itemId)) + "/" + AmountText(need.num));
}

GrowItemWindows::GrowItemWindows(Host& host) : host_(host) { InitializeItemWindow(); }

void GrowItemWindows::InitializeItemWindow() {
  // Below the touch mask and the shared windows, as the tabs' windows: a refused source's message and the play-count
  // recovery open over these windows, and the mask covers them while a request runs.
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindows);
  // Kept for the destructor: the windows hang under the shared system panel, so they have to be
  // destroyed by hand when this object goes.
  windowsRoot_ = windows;
  singleItemInfoWindow.emplace(SingleItemInfoWindow::PlaceIn(windows));
  multipleItemInfoWindow.emplace(MultipleItemInfoWindow::PlaceIn(windows));

  SingleItemInfoWindow& single = *singleItemInfoWindow;
  single.iconItemPack = {.iconItemCtrl = IconItemCtrl::Create(*single.Icon_Item), .Txt_Num = single.Txt_Num};
  ReuseScroll& singleList = *single.ScrollView_QuestAll;
  singleList.InitForce();
  // Both handlers are added before the first Setup, so that rows made from then on get their bar
  // before they are filled.
  singleList.onStartItem.Add({this, [this](int /*index*/, Node& row) { OnStartWindowItemInfo(row); }});
  singleList.onUpdateItem.Add(
      {this, [this](int index, Node& row) { OnUpdateWindowItemInfo(kSingleList, index, row); }});
  singleList.Setup(0, 0);

  MultipleItemInfoWindow& multiple = *multipleItemInfoWindow;
  // The lambdas below capture `i` by value, so each icon and list keeps its own position, which is
  // also the position of its item and its sources.
  for (int i = 0; i < MultipleItemInfoWindow::COUNT; ++i) {
    const ItemSlot& slot = multiple.IconParents.at(i);
    IconItemCtrl& icon = Resources::Instantiate(kIconItem, *slot.root).Require<IconItemCtrl>();
    // First among its siblings, so the icon is drawn behind whatever else the slot holds.
    icon.GetNode().SetSiblingIndex(0);
    icon.AddOnClickListener({this, [this, i](IconItemCtrl&) { OnClickWindowItemIcon(i); }});
    multiple.IconItemCtrlList.push_back({.iconItemCtrl = icon, .Txt_Num = slot.Txt_Num});

    ReuseScroll& list = *multiple.ScrollViewList.at(i).ScrollView_QuestAll;
    list.GetNode().SetName(std::to_string(i));
    list.InitForce();
    list.onStartItem.Add({this, [this](int /*index*/, Node& row) { OnStartWindowItemInfo(row); }});
    list.onUpdateItem.Add({this, [this, i](int index, Node& row) { OnUpdateWindowItemInfo(i, index, row); }});
    list.Setup(0, 0);
    multiple.ScrollViewAllList.push_back(list);
  }
}

GrowItemWindows::~GrowItemWindows() {
  // The root may already be gone with its canvas, hence the test.
  if (windowsRoot_) windowsRoot_->Destroy();
}

// Looks the sources up anew at each call, so that release flags, periods and stock are those of
// the moment the window opens.
std::vector<ListBarKind> GrowItemWindows::SourcesOf(int itemId) {
  const UserFlagData::ReleaseMode modes = DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag;
  // Read once for the whole list, so that all its quests are judged by the same moment even if a
  // period ends during the loop.
  const DateTime now = TimeManager::Now();
  std::vector<QuestSource> quests;
  const auto& drops = DataManager::DmQuest().QuestStaticData->dropItemQuestMap;
  // An item that no quest drops has no entry here and may still have shops.
  if (const auto found = drops.find(itemId); found != drops.end()) {
    for (const int questId : found->second) {
      if (const std::optional<QuestSource> quest = OfferedQuest(questId, modes, now)) quests.push_back(*quest);
    }
  }
  std::vector<ShopSource> shops;
  // A shop that has sold out of the item is still listed; the flag tells OrderSources about it.
  for (const Shared<ShopData>& shop : DataManager::DmShop().GetShopDataList(true, true)) {
    if (const Shared<ShopData::ItemOne> goods = GoodsOf(*shop, itemId))
      shops.push_back({shop->shopId, IsSoldOut(*goods)});
  }
  return OrderSources(std::move(quests), shops);
}

// Takes the list by value, so that ReopenLast can hand in the stored list itself without it being
// overwritten while it is read.
void GrowItemWindows::OpenItemWindow(std::vector<ItemInput> itemList, bool isMulti, int index) {
  lastOpenItemWindowParam = {.itemList = std::move(itemList), .isMulti = isMulti, .index = index};
  // Rebuilt in the order of the items, which keeps position i here on item i of the stored
  // request.
  itemWindowEnableOneList.clear();
  const std::vector<ItemInput>& items = lastOpenItemWindowParam.itemList;
  for (const ItemInput& item : items) itemWindowEnableOneList.push_back(SourcesOf(item.itemId));

  if (!isMulti) {
    // The request is already stored at this point, but CanReopenLast turns down an empty list, so
    // it cannot be opened later either.
    if (items.empty()) return;
    SingleItemInfoWindow& single = *singleItemInfoWindow;
    single.owCtrl->Setup(PrjUtil::MakeMessage(ItemName(items.front().itemId)) + PrjUtil::MakeMessage("可獲得處"),
                         std::nullopt, PresetType::CANCEL_OK, true,
                         &GrowItemWindows::OnSelectItemInfoWindowButtonCallback);
    single.iconItemPack.Show(items.front());
    const int sources = Count(itemWindowEnableOneList.front());
    single.ScrollView_QuestAll->GetNode().SetActive(sources > 0);
    single.Txt_NoneInfo->SetActive(sources == 0);
    // An empty list is hidden in favour of the text that there is no source, so it is not set up
    // again.
    if (sources > 0) {
      single.ScrollView_QuestAll->Setup(sources, 0);
      single.ScrollView_QuestAll->Refresh();
    }
    single.root->SetActive(true);
    single.owCtrl->Open();
    return;
  }

  MultipleItemInfoWindow& multiple = *multipleItemInfoWindow;
  // Goes through all slots, not just the items, to clear what an earlier opening left. With 3
  // items, slots 0 to 2 are shown, and the later ones lose their icon and count and get a list of
  // 0 rows.
  for (int i = 0; i < MultipleItemInfoWindow::COUNT; ++i) {
    const IconItemPack& pack = multiple.IconItemCtrlList.at(i);
    if (i < Count(items)) {
      pack.Show(items.at(i));
    } else {
      pack.iconItemCtrl->Clear();
      pack.iconItemCtrl->GetNode().SetActive(false);
      pack.Txt_Num->GetNode().SetActive(false);
    }
    const int sources = i < Count(itemWindowEnableOneList) ? Count(itemWindowEnableOneList.at(i)) : 0;
    multiple.ScrollViewList.at(i).root->SetActive(i == index);
    multiple.ScrollViewAllList.at(i)->Setup(sources, 0);
    multiple.ScrollViewAllList.at(i)->Refresh();
  }
  // Reuses the tap handler to place the frame, the name and the text for no source, so opening the
  // window also plays the click sound. An index outside the slots changes nothing there.
  OnClickWindowItemIcon(index);
  multiple.owCtrl->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true,
                         &GrowItemWindows::OnSelectItemInfoWindowButtonCallback);
  multiple.root->SetActive(true);
  multiple.owCtrl->Open();
}

// Switches the window to one slot. The lists were all filled by OpenItemWindow, so only their
// visibility changes here and no source is looked up.
void GrowItemWindows::OnClickWindowItemIcon(int index) {
  MultipleItemInfoWindow& multiple = *multipleItemInfoWindow;
  if (index < 0 || index >= MultipleItemInfoWindow::COUNT) return;
  for (int i = 0; i < MultipleItemInfoWindow::COUNT; ++i) multiple.ScrollViewList.at(i).root->SetActive(i == index);
  // Centred behind the picked icon.
  Node& frame = *multiple.Current_Frame;
  frame.SetParent(*multiple.IconParents.at(index).root);
  frame.SetSiblingIndex(0);
  frame.GetRect().SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  frame.GetRect().SetAnchoredPosition({});
  const std::vector<ItemInput>& items = lastOpenItemWindowParam.itemList;
  multiple.Current_Txt_ItemName->SetText(index < Count(items) ? ItemName(items.at(index).itemId) : "");
  // The text needs a real item with no source. For a slot past the items it stays hidden, and the
  // name is blank.
  multiple.Txt_NoneInfo->SetActive(index < Count(itemWindowEnableOneList) && itemWindowEnableOneList.at(index).empty());
  // Remembered so that ReopenLast returns to the icon picked last, and so that a shop tap knows
  // which item is meant.
  lastOpenItemWindowParam.index = index;
  SoundManager::Play("prd_se_click");
}

bool GrowItemWindows::OnSelectItemInfoWindowButtonCallback(int /*index*/) { return true; }

// Runs before a scene change and touches only the windows; the stored request stays for
// ReopenLast.
void GrowItemWindows::Close() {
  for (const Ref<CguiOpenWindowCtrl>& window : {singleItemInfoWindow->owCtrl, multipleItemInfoWindow->owCtrl}) {
    if (!window->IsIdle()) window->ForceClose();
  }
}

// The index has to point at an item of the stored list: with 3 items, 0 to 2 pass, and -1 or 3 do
// not. An empty list fails for every index.
bool GrowItemWindows::CanReopenLast() const {
  const OpenItemWindowParam& last = lastOpenItemWindowParam;
  return last.index >= 0 && last.index < Count(last.itemList);
}

bool GrowItemWindows::ReopenLast() {
  if (!CanReopenLast()) return false;
  const OpenItemWindowParam& last = lastOpenItemWindowParam;
  // Opens through the normal path, so the sources are gathered again and a quest whose period has
  // ended meanwhile is no longer listed.
  OpenItemWindow(last.itemList, last.isMulti, last.index);
  return true;
}

// Runs when the scroll makes a row node. The row is given one bar that can show either kind of
// source, since the same node is filled again with other entries later.
void GrowItemWindows::OnStartWindowItemInfo(Node& row) {
  auto bar = std::make_unique<GuiCharaGrowListBar>(row);
  for (CguiButtonCtrl* button :
       {bar->listBarQuest.CharaGrow_ListBar_Quest.Get(), bar->listBarShop.CharaGrow_ListBar_Shop.Get()}) {
    // The holders are added now so that AddParam and the tap find one on either button.
    button->GetNode().GetOrAdd<CguiDataHolder>();
  }
  bar->AddOnClickListener({this, &GrowItemWindows::OnClickWindowItemButton});
  // Keyed by the node's address, which is how OnUpdateWindowItemInfo gets from a row back to its
  // bar.
  rows_[&row] = std::move(bar);
}

// The single window's list number, -1, stands for position 0, while list 2 of the multiple window
// is the third item. The result is 0 if there is no item at that position.
int GrowItemWindows::ItemIdOfList(int list) const {
  const std::vector<ItemInput>& items = lastOpenItemWindowParam.itemList;
  const int position = list == kSingleList ? 0 : list;
  return position < Count(items) ? items.at(position).itemId : 0;
}

// Fills one row for entry `index` of a list. The data is looked up by id at each call, so a
// refreshed row shows the present state and not that of the opening.
void GrowItemWindows::OnUpdateWindowItemInfo(int list, int index, Node& row) {
  const auto found = rows_.find(&row);
  if (found == rows_.end()) return;
  const GuiCharaGrowListBar& bar = *found->second;
  const int position = list == kSingleList ? 0 : list;
  const std::vector<ListBarKind>* sources =
      position < Count(itemWindowEnableOneList) ? &itemWindowEnableOneList.at(position) : nullptr;
  // A row past the end is hidden and its entry dropped, so that ShownRow does not find it under
  // the index it showed before.
  if (!sources || index < 0 || index >= Count(*sources)) {
    row.SetActive(false);
    rowEntries_.erase(&row);
    return;
  }
  row.SetActive(true);
  const ListBarKind& source = sources->at(index);
  if (source.kind == ListKind::Shop) {
    if (const Shared<ShopData> shop = DataManager::DmShop().GetShopData(source.id))
      bar.Setup(*shop, ItemIdOfList(list));
  } else if (const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(source.id)) {
    bar.Setup(*quest);
  }
  // Id and kind are stored on the buttons because the tap handler gets only the button and knows
  // neither list nor index.
  bar.AddParam(source.id, std::string(source.kind == ListKind::Shop ? kShopKind : kQuestKind));
  rowEntries_[&row] = {list, index};
}

// Searches the rows in use, as the node that shows a given entry changes with reuse. The active
// test leaves out the lists of icons that are not picked. Entries are added only for rows found in
// rows_, so the lookup at the end succeeds.
const GrowItemWindows::GuiCharaGrowListBar* GrowItemWindows::ShownRow(int list, int index) const {
  for (const auto& [row, entry] : rowEntries_) {
    if (entry == std::pair{list, index} && row->IsActiveInHierarchy()) return rows_.at(row).get();
  }
  return nullptr;
}

// Handed to the play-count recovery as its callback, to bring the open window's rows up to date.
// It redraws the lists from the sources already gathered and does not search for new ones.
void GrowItemWindows::RefreshLists() {
  if (singleItemInfoWindow->root->IsActiveInHierarchy()) {
    singleItemInfoWindow->ScrollView_QuestAll->Refresh();
  } else if (multipleItemInfoWindow->root->IsActiveInHierarchy()) {
    for (const Ref<ReuseScroll>& list : multipleItemInfoWindow->ScrollViewAllList) list->Refresh();
  }
}

// What the growth scene needs to come back to this friend and tab with the item window open. The
// items and the picked icon are not part of it; ReopenLast takes those from the stored request.
Shared<SceneArgs> GrowItemWindows::ReturnArgs() const {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->growCharaId = host_.CurrentCharaId();
  args->growTab = host_.SelectedTab();
  args->openItemWindow = true;
  return args;
}

void GrowItemWindows::OnClickWindowItemButton(CguiButtonCtrl& button) {
  const CguiDataHolder* holder = button.GetNode().Peek<CguiDataHolder>();
  if (!holder) return;
  const int id = holder->id;
  if (holder->str.find(kQuestKind) != std::string::npos) {
    const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(id);
    if (!quest || !quest->questOne) return;
    // Taken again at the tap, since the plays left may have changed after the row was drawn.
    const QuestRowFacts facts = RowFactsOf(*quest);
    switch (TapOnQuest(facts)) {
      case QuestTap::Refused: {
        CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
        window.Setup(PrjUtil::MakeMessage("確認"), std::string(RefusalText(facts)), PresetType::CLOSE, true,
                     [](int) { return true; });
        window.Open();
        return;
      }
      case QuestTap::Recover:
        // The windows stay open here, unlike on the way to a quest, and RefreshLists then redraws
        // the rows.
        CanvasManager::HdlSelQuestCountRecoveryWindowCtrl().Setup(id, {this, &GrowItemWindows::RefreshLists});
        return;
      case QuestTap::Go: {
        auto args = MakeShared<SceneBattleSelectorArgs>();
        args->selectQuestOneId = id;
        args->menuBackSceneName = SceneName::SceneCharaEdit;
        // The way back is built from the host's present friend and tab, so it is made before the
        // scene change is asked for.
        args->menuBackSceneArgs = ReturnArgs();
        Close();
        host_.RequestScene(SceneName::SceneBattleSelector, args);
        return;
      }
    }
    return;
  }
  if (holder->str.find(kShopKind) != std::string::npos) {
    auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = SceneName::SceneCharaEdit;
    args->resultNextSceneArgs = ReturnArgs();
    // Looked up again in case the shop has gone since the row was drawn; the id is then 0 in place
    // of one that no longer exists.
    args->shopId = DataManager::DmShop().GetShopData(id) ? id : 0;
    // In the multiple window the item is that of the picked icon, in the single window the only
    // one shown.
    args->shopItem = ItemIdOfList(lastOpenItemWindowParam.isMulti ? lastOpenItemWindowParam.index : kSingleList);
    Close();
    host_.RequestScene(SceneName::SceneShop, args);
  }
}

void GrowItemWindows::GuiCharaGrowListBar::Setup(const QuestOnePackData& quest) const {
  // Rows are reused, so this one may have shown a shop before; the other bar has to be hidden each
  // time, and likewise in the shop's Setup.
  listBarShop.root->SetActive(false);
  listBarQuest.root->SetActive(true);
  listBarQuest.Setup(quest);
}

void GrowItemWindows::GuiCharaGrowListBar::Setup(const ShopData& shop, int itemId) const {
  listBarQuest.root->SetActive(false);
  listBarShop.root->SetActive(true);
  listBarShop.Setup(shop, itemId);
}

// Writes to both buttons though only one is shown, so that neither keeps the id or kind of an
// entry the row held earlier.
void GrowItemWindows::GuiCharaGrowListBar::AddParam(int id, const std::string& text) const {
  for (const Ref<CguiButtonCtrl>& button : {listBarQuest.CharaGrow_ListBar_Quest, listBarShop.CharaGrow_ListBar_Shop}) {
    CguiDataHolder& holder = button->GetNode().GetOrAdd<CguiDataHolder>();
    holder.id = id;
    holder.str = text;
  }
}

void GrowItemWindows::GuiCharaGrowListBar::AddOnClickListener(CguiButtonCtrl::OnClick handler) const {
  listBarQuest.CharaGrow_ListBar_Quest->AddOnClickListener(handler);
  listBarShop.CharaGrow_ListBar_Shop->AddOnClickListener(handler);
}

// Needs the chapter and the group of the quest to be set, as both are read without a test.
// Everything shown is set on each call, because the row may still hold another quest's look.
void GrowItemWindows::GuiCharaGrowListBarQuest::Setup(const QuestOnePackData& quest) const {
  const QuestStaticChapter& chapter = *quest.questChapter;
  const QuestStaticQuestGroup& group = *quest.questGroup;
  const QuestRowFacts facts = RowFactsOf(quest);
  DataManagerQuest& quests = DataManager::DmQuest();

  questListBarCmnInfo.Setup({.qsqo = quest.questOne,
                             .selectData = {.chapterId = chapter.chapterId, .questCategory = chapter.category},
                             .questOneStatus = facts.status,
                             .restGroupNum = quests.CalcRestPlayNumByQuestGroupId(group.questGroupId),
                             .enableChangeColor = false});
  const std::string heading = chapter.chapterName + group.titleName;
  // While the story name is hidden, the item icon gives way to the present box, so the row does
  // not give away what the quest holds. Otherwise the box marks just the quests without a record.
  if (HidesStoryName(chapter.category, facts.recorded)) {
    Txt_QuestNameSub->SetText(heading + PrjUtil::MakeMessage("「？？？？？？」"));
    questListBarCmnInfo.SetActiveIconItem(false);
    questListBarCmnInfo.SetActiveIconPresentBox(true);
  } else {
    Txt_QuestNameSub->SetText(heading + "「" + group.storyName + "」");
    questListBarCmnInfo.SetActiveIconPresentBox(!facts.recorded);
  }

  const bool event = chapter.category == Category::EVENT;
  QuestKind->SetActive(!event);
  QuestKind_Event->SetActive(event);
  if (event) {
    // The event's name replaces the plate's text only if the event is still in the list.
    if (const Shared<EventData> running = EventOfChapter(chapter.chapterId)) {
      Txt_QuestKind_Event->SetText(running->eventName);
    }
  }
  const KindBadge badge = KindBadgeOf(chapter.category);
  Txt_QuestKind->SetText(std::string(badge.label));
  // Both plates are coloured, though one of them is hidden, so the choice made above does not
  // matter here. A plate without a colour table keeps its colour.
  for (const Ref<Node>& kind : {QuestKind, QuestKind_Event}) {
    if (const auto* colours = kind->Peek<CguiColorCtrl>()) {
      const Color colour = colours->GetGameObjectById(std::string(badge.colour));
      if (auto* image = kind->Peek<ui::Image>()) image->SetColor(colour);
      if (auto* holder = kind->Peek<CguiDataHolder>()) holder->color = colour;
    }
  }
  ModeKind->SetActive(QuestUtil::IsHardMode(chapter.chapterId));
  Txt_ModeKind->SetText("困難");
  // Decided from the same facts that TapOnQuest judges when the row is tapped.
  CharaGrow_ListBar_Quest->SetActEnable(IsRowEnabled(facts), true);
}

void GrowItemWindows::GuiCharaGrowListBarShop::Setup(const ShopData& shop, int itemId) const {
  Txt_QuestName->SetText(shop.shopName);
  Txt_EventName->SetText(GrowItemSources::EventNameOfShop(DataManager::DmEvent().GetEventDataList(), shop.shopId));
  // The player's own amount of what the shop takes as payment, not the price of the goods.
  const ItemData price = DataManager::DmItem().GetUserItemData(shop.priceItemId());
  if (const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(shop.priceItemId())) {
    Icon_Tex->SetRawImage(item->GetIconName());
  }
  Item_Num->SetText(AmountText(price.num));
  const Shared<ShopData::ItemOne> goods = GoodsOf(shop, itemId);
  // Without an entry for the item the sold-out sign stays off.
  Disable->SetActive(goods && IsSoldOut(*goods));
  repSprite->Replace(shop.category == ShopData::Category::OTHER_NOITEM_HIDE ? kShopSpriteOther : kShopSpriteNormal);
}
