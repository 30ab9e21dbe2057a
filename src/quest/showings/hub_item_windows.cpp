/*
 * Fills and opens the hub's reward and schedule windows, and builds the scene arguments for a trip
 * to an event's shop. The before-clear window makes one icon per reward on each Setup, while the
 * after-clear window keeps a copy of the rewards and lets a reusing scroll list ask for them row
 * by row. Both share the title and the opening step. The windows' Init has to run before Setup,
 * since Setup uses guiData unchecked.
 */
#include "quest/showings/hub_item_windows.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_static_base.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/text/amount_text.h"

namespace HubItemWindows {

RewardKind RewardKindOf(ItemDef::Kind kind) {
  static constexpr std::pair<ItemDef::Kind, RewardKind> kKinds[] = {
      {ItemDef::Kind::CHARA, {1, "朋友"}},
      {ItemDef::Kind::PHOTO, {4, "相片"}},
      {ItemDef::Kind::FURNITURE, {2, "家具"}},
  };
  // Kinds outside the table land here, and so does the INVALID that stands for an unknown item.
  static constexpr RewardKind kAnyOther{3, "道具"};
  const auto* row = FindWhere(kKinds, [kind](const auto& entry) { return entry.first == kind; });
  return row ? row->second : kAnyOther;
}

// Three rewards give 3 / 2 + 1 = 2 rows and four give 3, the last of which OnUpdateWindowItem
// leaves blank. No rewards still give one row.
int AfterClearRowCount(int rewardCount) { return rewardCount / ItemInfoWindowAfterCtrl::GUI::SCROLL_ITEM_NUN_H + 1; }

std::string RewardWindowTitle(const QuestStaticQuestOne& questOne) {
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOne.questId);
  if (!pack) return "通關獲得";
  return pack->questChapter->chapterName + pack->questMap->mapName + "通關獲得";
}

}  // namespace HubItemWindows

namespace {

// From the middle of a row to the middle of each of its two item sets, which leaves both inside the list's viewport
// (the row less its scroll bar's lane) with a gap between them.
constexpr float kItemSetOffsetX = 178;

void OpenRewardWindow(CguiOpenWindowCtrl& window, const QuestStaticQuestOne& questOne) {
  window.Setup(HubItemWindows::RewardWindowTitle(questOne), "", PresetType::CLOSE, true,
               Unowned([](int /*index*/) { return true; }));
  window.Open();
}

}  // namespace

void ItemInfoWindowCtrl::Setup(const QuestStaticQuestOne& questOne) {
  GUI& gui = *guiData;
  // The icons of the last quest are destroyed before their handles are dropped; otherwise they
  // would stay in the grid beside the new ones.
  for (const ItemIcon& icon : gui.itemIcons) icon.baseObj->Destroy();
  gui.itemIcons.clear();
  OpenRewardWindow(*gui.owCtrl, questOne);
  const Shared<Template> iconTemplate = Resources::Require<Template>(kIconTemplate);
  for (const QuestStaticQuestOne::RewardItem& reward : questOne.RewardItemList) {
    const ItemIcon& icon = gui.itemIcons.emplace_back(iconTemplate->Instantiate(gui.Grid));
    icon.Num_Txt->SetText("x" + AmountText(reward.num));
    const auto item = DataManager::DmItem().GetItemStaticBase(reward.itemId);
    const HubItemWindows::RewardKind kind =
        HubItemWindows::RewardKindOf(item ? item->GetKind() : ItemDef::Kind::INVALID);
    icon.spriteCtrl->Replace(kind.spriteIndex);
    icon.Txt_Kind->SetText(std::string(kind.label));
  }
}

void ItemInfoWindowAfterCtrl::Init(Node& mainObj) {
  guiData.emplace(mainObj);
  ORVFW::uGUI::ReuseScroll& list = *guiData->ScrollView;
  list.InitForce();
  // Both handlers are added before the list is set up, so a row started by Setup already gets its
  // item sets.
  list.onStartItem.Add(this, [this](int index, Node& go) { OnStartWindowItem(index, go); });
  list.onUpdateItem.Add(this, [this](int index, Node& go) { OnUpdateWindowItem(index, go); });
  list.Setup(10, 0);
}

void ItemInfoWindowAfterCtrl::Setup(const QuestStaticQuestOne& questOne) {
  OpenRewardWindow(*guiData->owCtrl, questOne);
  // The copy comes before Resize because the row updates read rewardItems, also later when the
  // player scrolls and questOne may be gone.
  rewardItems = questOne.RewardItemList;
  guiData->ScrollView->Resize(HubItemWindows::AfterClearRowCount(Count(rewardItems)), 0);
}

void ItemInfoWindowAfterCtrl::OnStartWindowItem(int /*index*/, Node& go) {
  const Shared<Template> itemSet = Resources::Require<Template>(kItemSetTemplate);
  // Drops rows whose node is gone, and an earlier entry for this same node, so that a node has one
  // entry when OnUpdateWindowItem searches for it.
  std::erase_if(rows_, [&go](const Row& row) { return !row.node || row.node.Get() == &go; });
  Row& row = rows_.emplace_back(Row{.node = go, .items = {}});
  for (int slot = 0; slot < GUI::SCROLL_ITEM_NUN_H; ++slot) {
    Node& cell = itemSet->Instantiate(go);
    // Slot 0 goes to -178 and slot 1 to +178.
    cell.SetName(std::to_string(slot));
    // Side by side, each in its half of the row.
    cell.GetRect().SetAnchoredPosition({(slot == 0 ? -1.0F : 1.0F) * kItemSetOffsetX, 0});
    row.items.emplace_back(cell);
  }
}

void ItemInfoWindowAfterCtrl::OnUpdateWindowItem(int index, Node& go) const {
  const Row* row = FindWhere(rows_, [&go](const Row& held) { return held.node.Get() == &go; });
  if (!row) return;
  for (int slot = 0; slot < Count(row->items); ++slot) {
    const ItemSet& cell = row->items[slot];
    // Row 3 shows rewards 6 and 7.
    const int item = slot + index * GUI::SCROLL_ITEM_NUN_H;
    // Rows are reused, so a cell past the last reward must be hidden and one that is needed again
    // must be shown.
    cell.baseObj->SetActive(HasIndex(rewardItems, item));
    if (!HasIndex(rewardItems, item)) continue;
    const QuestStaticQuestOne::RewardItem& reward = rewardItems[item];
    const auto isb = DataManager::DmItem().GetItemStaticBase(reward.itemId);
    cell.Icon_Item->Setup(isb);
    cell.Title->SetText(isb ? isb->GetName() : "");
    cell.Num_Txt->SetText("x" + AmountText(reward.num));
  }
}

void QuestScheduleWindowCtrl::Setup(CguiOpenWindowCtrl::Callback cb) const {
  // Its title and days are the template's own.
  guiData->owCtrl->Setup(std::nullopt, std::nullopt, PresetType::CLOSE, true, std::move(cb));
  guiData->owCtrl->Open();
}

void SetupNextSceneChangeShop(QuestHubState& state, int eventId) {
  // The way back is packed inside the shop's arguments: the shop gets SceneQuest as its next scene
  // together with these, which hold the event and the panel shown at this moment.
  auto back = MakeShared<SceneQuestArgs>();
  back->selectEventId = eventId;
  back->category = QuestStaticChapter::Category::EVENT;
  back->backSequenceGameObject = state.currentSequence;
  auto shop = MakeShared<SceneShopArgs>();
  shop->resultNextSceneName = SceneName::SceneQuest;
  shop->shopId = 0;
  shop->resultNextSceneArgs = back;
  state.RequestNextScene(SceneName::SceneShop, shop);
}
