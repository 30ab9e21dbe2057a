/*
 * Fills the helper list by attribute tab, the quest's facts and its drops, and hands a tapped
 * helper back through the callback. Init must run first, since it builds the GUI that the other
 * methods reach through guiData_. Setup then makes one helper list for each tab and starts the
 * routine that fills the quest block and plays the opening. The scroll views make their rows
 * through the OnStartItem methods and fill them through the OnUpdateItem methods, which read
 * helperList_ and dispItemIdList_ by index, so a changed list needs a Resize to bring the rows
 * into line.
 */
#include "battle/selector/sel_battle_helper_ctrl.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/event_of_quest.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/text/amount_text.h"

namespace {

constexpr int kFirstRows = 10;
constexpr const char* kQuestInfoLabel = "關卡資訊";
constexpr const char* kItemInfoLabel = "獲得資訊";

void ShowNode(const Ref<CguiImageCtrl>& image, bool shown) { image->GetNode().SetActive(shown); }

}  // namespace

// The mark stays off until an update finds a helper that the quest supplies.
SelBattleHelperCtrl::GUI::FriendChip::FriendChip(Node& row) : View(row) { Mark_NPC->GetNode().SetActive(false); }

void SelBattleHelperCtrl::GUI::UpdateCampaignInfoCategory(QuestStaticChapter::Category category, int chapterId) {
  campaignInfo.DispCampaignOf(category, chapterId);
}

void SelBattleHelperCtrl::GUI::ResizeScrollView(int count) const {
  Txt_None->SetActive(count < 1);
  ScrollView1->Resize(count, 0);
}

void SelBattleHelperCtrl::Init() {
  Node& panel = Resources::Instantiate(kTemplate, GetNode());
  // From here on guiData_ holds a value; IsPlayingAnim and ShownRows test it and may therefore be
  // called earlier, while the other methods use it untested.
  guiData_.emplace(GUI::PlaceIn(panel));
  GUI& gui = *guiData_;
  gui.Txt_None->SetActive(false);
  gui.Btn_InfoSwitch->AddOnClickListener(Callback<>{this, &SelBattleHelperCtrl::OnClickButton});
  // The callbacks are added before Setup, so that the rows it makes already pass through them and
  // get their chip and click listener.
  gui.ScrollView1->onStartItem.Add({this, &SelBattleHelperCtrl::OnStartItemFriend});
  gui.ScrollView1->onUpdateItem.Add({this, &SelBattleHelperCtrl::OnUpdateItemFriend});
  gui.ScrollView1->Setup(kFirstRows, 0);
  gui.ScrollView2->onStartItem.Add({this, &SelBattleHelperCtrl::OnStartItemDropItem});
  gui.ScrollView2->onUpdateItem.Add({this, &SelBattleHelperCtrl::OnUpdateItemDropItem});
  gui.ScrollView2->Setup(kFirstRows, 0);
  gui.ScrollView2->Refresh();
  currentAttrIndex_ = 0;
  gui.TabGroup->Setup(0, {this, &SelBattleHelperCtrl::OnSelectTab});
}

void SelBattleHelperCtrl::Setup(int selectQuestOneId, OnFriendSelect cb, bool isTutorial) {
  GUI& gui = *guiData_;
  callback_ = std::move(cb);
  isTutorial_ = isTutorial;
  selectQuestOneId_ = selectQuestOneId;
  // The tab of the last visit stays chosen. The lists are still the old ones at this point;
  // UpdateFriendSelectDisp sizes the view again once the new ones are made.
  gui.TabGroup->SelectTab(currentAttrIndex_);

  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(selectQuestOneId);
  const QuestStaticQuestOne* questOne = quest ? quest->questOne.Get() : nullptr;
  const auto& helpers = DataManager::DmHelper().GetRentalHelperList();
  // Drawn once, outside the loop, so that the lists of all the tabs settle their ties by the same
  // keys.
  const auto tieKeys = selector::DrawTieKeys(helpers, GameRandom());
  const selector::DropBonusOf bonus = [this](const HelperPackData& helper, int index) {
    return DropBonus(helper, index);
  };
  // The index stands for the tab and for the helper's character set alike, so each tab gets its
  // own list, with the bonus reckoned from that set.
  for (int i = 0; i < HelperPackData::HELP_ARRAY_SIZE; ++i) {
    helperList_.at(i) = selector::TabList(helpers, i, questOne, bonus, tieKeys);
  }

  enemyAttribute_ = questOne ? questOne->ennemyAttrMask : CharaDef::AttributeMask{};
  // The marks begin at tab 1; tab 0 is given none.
  for (int tab = 1; tab < static_cast<int>(gui.Btn_Filter_List.size()); ++tab) {
    const selector::TabMark mark = selector::MarkOfTab(tab, enemyAttribute_);
    gui.Btn_Filter_List[tab].Mark_Good->SetActive(mark.good);
    gui.Btn_Filter_List[tab].Mark_Bad->SetActive(mark.bad);
  }
  // For an unknown quest the lists are made, but neither the quest block is filled nor the opening
  // played.
  if (quest) StartRoutine(display_, UpdateFriendSelectDisp(quest));
}

// The bonus of the helper's set at the given index for the quest in hand, and 0 when the quest is
// not known, so that the lists can still be put in order.
int SelBattleHelperCtrl::DropBonus(const HelperPackData& helper, int index) const {
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(selectQuestOneId_);
  return quest ? selector::QuestDropBonus(*quest->questOne)(helper, index) : 0;
}

bool SelBattleHelperCtrl::IsPlayingAnim() const { return guiData_ && guiData_->FriendSelectAnim->ExIsPlaying(); }

std::vector<Ref<Node>> SelBattleHelperCtrl::ShownRows() const {
  std::vector<Ref<Node>> rows;
  if (!guiData_) return rows;
  for (const Ref<Node>& row : guiData_->ScrollView1->Items()) {
    // The scroll view also keeps rows that it is not showing at the moment; these are passed over.
    if (row && row->IsActiveInHierarchy()) rows.push_back(row);
  }
  // Screen y grows upwards, so the descending order puts the highest row first. The tutorial's
  // frame relies on this, taking front() for the top edge and back() for the row it hangs on.
  SortByDescending(rows, [](const Ref<Node>& row) { return ui::ScreenRect(*row).y; });
  return rows;
}

void SelBattleHelperCtrl::PlayStartAnim(bool start) {
  guiData_->FriendSelectAnim->ExPlayAnimation(start ? ExCguiStatus::START : ExCguiStatus::END);
}

void SelBattleHelperCtrl::SwitchCurrentTab(int index) {
  // The index changes before the resize, because the rows that it refills find their list through
  // the index.
  currentAttrIndex_ = index;
  guiData_->ResizeScrollView(static_cast<int>(helperList_.at(index).size()));
}

bool SelBattleHelperCtrl::OnSelectTab(int index) {
  SwitchCurrentTab(index);
  return true;
}

void SelBattleHelperCtrl::OnClickButton() {
  friendSelectInfoFlag_ = !friendSelectInfoFlag_;
  ShowInfoSwitch();
}

void SelBattleHelperCtrl::ShowInfoSwitch() const {
  const GUI& gui = *guiData_;
  // The label names the block that the button switches to.
  gui.Txt_ButtonInfo->SetText(PrjUtil::MakeMessage(friendSelectInfoFlag_ ? kQuestInfoLabel : kItemInfoLabel));
  gui.questInfoObj->SetActive(!friendSelectInfoFlag_);
  gui.itemInfoObj->SetActive(friendSelectInfoFlag_);
}

void SelBattleHelperCtrl::OnStartItemFriend(int /*index*/, Node& go) {
  GUI::FriendChip& chip = guiData_->friendChipList.emplace_back(go);
  // The click finds its row by the button's own node, while the map is keyed by the row's node.
  // Quest_ListBar_Friend must therefore sit on the root of the row, or no helper would be found.
  chip.Quest_ListBar_Friend->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &SelBattleHelperCtrl::OnClickButtonFriendSelect});
  // A row is reused for one helper after another, so the map ties it to a friend id anew at each
  // update; 0 stands until the first.
  rowFriendIds_[&go] = 0;
}

void SelBattleHelperCtrl::OnUpdateItemFriend(int index, Node& go) {
  const std::vector<Shared<HelperPackData>>& list = helperList_.at(currentAttrIndex_);
  // An index outside the tab's list leaves the row untouched, since reading the list there would
  // run past its end.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  const auto chip = std::ranges::find_if(guiData_->friendChipList,
                                         [&go](const GUI::FriendChip& c) { return c.baseObj.Get() == &go; });
  if (chip == guiData_->friendChipList.end()) return;
  const Shared<HelperPackData>& helper = list[index];
  rowFriendIds_[&go] = helper->friendId;
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(selectQuestOneId_);
  // A helper supplied by the quest itself has the NPC mark in place of a rank and a last login.
  const bool questHelper = quest && selector::IsQuestHelper(*helper, *quest->questOne);
  const int eventId = GetEventId(selectQuestOneId_, false);

  chip->Txt_FriendName->SetText(helper->userName);
  chip->Num_Rank->SetParams(helper->level);
  chip->Num_Rank->GetNode().SetActive(!questHelper);

  // The tab's index picks the character set too, so the same helper can show another character and
  // other photos on another tab.
  const HelperPackData::HelperCharaSet& set = helper->HelperCharaSetList.at(currentAttrIndex_);
  Shared<DetailParamSetting> detail;
  // In the tutorial the icon is given no settings for a detail window, which would lead away from
  // the guided steps.
  if (!isTutorial_) {
    detail = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::OTHER_WITH_PELKABOARD);
    detail->selectEventId = eventId;
    detail->selectQuestOneId = selectQuestOneId_;
  }
  chip->iconCharaCtrl->SetupHelper(set.helpChara, helper, IconCharaCtrl::SortType::LEVEL, false, detail, false,
                                   selectQuestOneId_);
  chip->iconCharaCtrl->DispAttributeMark(enemyAttribute_);
  chip->iconCharaCtrl->DispPhotoPocketLevel(true);

  const DataManagerPhoto::PhotoList counted = selector::CountedPhotos(set);
  // The extra draws count only the photos whose drop effect a helper's photo earns too.
  DataManagerPhoto::PhotoList dropEffectPhotos;
  for (std::size_t k = 0; k < chip->iconPhotoList.size(); ++k) {
    const Ref<IconPhotoCtrl>& icon = chip->iconPhotoList[k];
    // There may be more icons than photos: with four icons and two photos, the third and fourth
    // get null and are set up as empty.
    const Shared<PhotoPackData> photo = k < set.helpPhotoList.size() ? set.helpPhotoList[k] : nullptr;
    icon->Setup({.ppd = photo, .isEnableRaycast = false, .playQuestOneId = selectQuestOneId_, .isHelper = true});
    icon->SetupNoEquipIcon(photo);
    // A photo that does not count is still shown, but dimmed, which matches the totals below: they
    // are reckoned from the counted photos alone.
    icon->DispImgDisable(photo && !selector::PhotoCounts(set, k));
  }
  for (const Shared<PhotoPackData>& photo : counted)
    PhotoUtil::RefDropItemEffectPhotoList(dropEffectPhotos, photo, true);
  chip->Info_PhotoItemEffect->Setup(PhotoUtil::GetCalcPhotoBonusResultDeck(quest.Get(), counted), dropEffectPhotos);

  chip->Num_FriendPont->SetParams(helper->addPoint);
  const std::optional<int> mark = selector::FriendMark(*helper);
  // Without a friend mark the image is hidden and its sprite left as it was; with one, the value
  // is the number of the sprite.
  chip->Mark_Friend->GetNode().SetActive(mark.has_value());
  if (mark) chip->Mark_FriendSprites->Replace(*mark);
  chip->Txt_LastLogin->SetText(PrjUtil::MakeMessage("最後登入") +
                               TimeManager::MakeTimeSpanText(helper->lastLoginTime, TimeManager::Now()) +
                               PrjUtil::MakeMessage("前"));
  chip->Txt_LastLogin->GetNode().SetActive(!questHelper);
  ShowNode(chip->Mark_NPC, questHelper);
  if (set.helpChara) chip->Mark_PhotoPocketLevel->Setup({.charaPackData = set.helpChara});
  // The row's own level mark stays hidden, for the character icon was told above to show the level
  // itself.
  chip->Mark_PhotoPocketLevel->SetActive(false);
}

// Makes the icons of a row once, one for each column, and keeps them under the row's node, so that
// the updates only have to change what they show.
void SelBattleHelperCtrl::OnStartItemDropItem(int /*index*/, Node& go) {
  std::vector<Ref<IconItemCtrl>>& icons = dropIcons_.Start(go);
  for (int column = 0; column < GUI::ITEM_INFO_DROP_H; ++column) {
    IconItemCtrl& icon = IconItemCtrl::Create(go);
    icon.GetNode().SetName(std::to_string(column));
    icons.emplace_back(icon);
  }
}

void SelBattleHelperCtrl::OnUpdateItemDropItem(int index, Node& go) {
  const std::span<const Ref<IconItemCtrl>> icons = dropIcons_.Of(go);
  for (int column = 0; column < static_cast<int>(icons.size()); ++column) {
    const Ref<IconItemCtrl>& icon = icons[column];
    if (!icon) continue;
    // The list runs on from row to row. If a row held 5 icons, column 3 of row 2 would show entry
    // 2 * 5 + 3 = 13.
    const int position = index * GUI::ITEM_INFO_DROP_H + column;
    // Places past the end and entries with an id below 1 are blanks. They must be cleared, because
    // a reused row would otherwise go on showing the item it held before.
    if (position >= static_cast<int>(dispItemIdList_.size()) || dispItemIdList_[position].id < 1) {
      icon->Clear();
      continue;
    }
    const DispItem& item = dispItemIdList_[position];
    icon->Setup(
        DataManager::DmItem().GetItemStaticBase(item.id),
        {.useInfo = true, .useMaxDetail = true, .gentei = item.gentei, .photoLottery = item.photo, .forceSetup = true});
  }
}

void SelBattleHelperCtrl::OnClickButtonFriendSelect(CguiButtonCtrl& button) {
  const int friendId = ValueOr(rowFriendIds_, &button.GetNode());
  const std::vector<Shared<HelperPackData>>& list = helperList_.at(currentAttrIndex_);
  // The helper is sought by friend id and not by the row's position, which changes as the rows are
  // reused. If the id is not in the current tab's list, the callback is still called, with a null
  // helper.
  const auto chosen = std::ranges::find_if(list, [friendId](const auto& h) { return h->friendId == friendId; });
  callback_(chosen != list.end() ? *chosen : Shared<HelperPackData>(), currentAttrIndex_);
}

void SelBattleHelperCtrl::ShowQuestInfo(const QuestOnePackData& quest) {
  GUI& gui = *guiData_;
  const QuestStaticChapter& chapter = *quest.questChapter;
  const QuestStaticQuestGroup& group = *quest.questGroup;
  const QuestStaticQuestOne& one = *quest.questOne;
  gui.UpdateCampaignInfoCategory(chapter.category, chapter.chapterId);

  const Ref<Node> numberLine = gui.Num_Quest->GetNode().Parent();
  // A chapter without a name gets no number line at all, so the group's title does not stand there
  // alone.
  numberLine->SetActive(!chapter.chapterName.empty());
  if (!chapter.chapterName.empty()) gui.Num_Quest->SetText(chapter.chapterName + group.titleName);
  gui.Txt_QuestName->SetText(one.questName);
  gui.Txt_ChapterName->SetText(group.storyName);

  const Ref<CguiColorCtrl> colors = gui.Num_Stamina->GetNode().Get<CguiColorCtrl>();
  const auto colour = [&colors, &gui](const char* id) {
    // Without the colour table the label keeps its colour, and only the number changes.
    if (!colors) return;
    const Color shown = colors->GetGameObjectById(id);
    gui.Num_Stamina->SetTextColor(shown);
  };
  // Entry costs either an item or stamina, never both: an item id from 1 up hides the stamina
  // block and shows the item's.
  const bool usesItem = one.useItemId >= 1;
  gui.Stamina1->SetActive(!usesItem);
  gui.Stamina2->SetActive(usesItem);
  // Markup is read only for the item count, whose text QuestUtil puts together; the stamina is a
  // plain amount. As the label serves both, the setting has to be made each time.
  gui.Num_Stamina->GetLabel().SetMarkup(usesItem);
  if (usesItem) {
    const ItemData owned = DataManager::DmItem().GetUserItemData(one.useItemId);
    if (owned.staticData) gui.Stamina2Icon->SetRawImage(owned.staticData->GetIconName());
    colour("NORMAL");
    gui.Num_Stamina->SetText(QuestUtil::UseItemCountText(owned.num, one.useItemNum));
  } else {
    const int discount = QuestUtil::StaminaDiscount(chapter.chapterId);
    // A discount of 0 gets the special colour as well; only a negative answer leaves the normal
    // one.
    colour(discount >= 0 ? "SPECIAL" : "NORMAL");
    gui.Num_Stamina->SetText(AmountText(QuestUtil::DiscountedStamina(one.stamina, discount)));
  }

  gui.Num_Difficulty->SetText(std::to_string(one.difficulty));
  gui.Txt_TerrainInfo->SetText(CharaDef::GetAbilityTraitsName(one.traitsType));
  // Several entries can belong to one wave, so the distinct ids are counted: ids 1, 1, 2, 3, 3
  // make 3 waves.
  OrderedSet<int> waves;
  for (const auto& wave : one.waveData.waveList) waves.insert(wave.id);
  gui.Num_Wave->SetText(std::to_string(waves.size()));
  ShowNode(gui.Mark_Night, one.isNightTraits);

  ShowInfoSwitch();
  ShowNode(gui.Mark_Hard, QuestUtil::IsHardMode(QuestUtil::SelectData{.chapterId = chapter.chapterId,
                                                                      .questCategory = chapter.category}));
  ShowNode(gui.Mark_NotContinue, one.ContinueImpossible);
  ShowNode(gui.Mark_NotTavi, one.QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoTavi);
  ShowNode(gui.Mark_NotLeader, one.QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoPlayer);
}

// The quest is taken by value, so that the routine holds its own share of it across the wait; a
// reference could outlive what it refers to.
Routine SelBattleHelperCtrl::UpdateFriendSelectDisp(Shared<QuestOnePackData> questData) {
  GUI& gui = *guiData_;
  ShowQuestInfo(*questData);
  gui.ResizeScrollView(static_cast<int>(helperList_.at(currentAttrIndex_).size()));

  const QuestStaticQuestOne& one = *questData->questOne;
  const OrderedSet<int> questDrops = one.QuestDropItemList();
  // The list is replaced before the resize below, whose row count and refilled icons both come
  // from it.
  dispItemIdList_ =
      selector::BuildDispItems(one.PhotoDropItemList(), MstManager::Instance()->GetMst<MstQuestDrawItemData>(),
                               std::vector<int>(questDrops.begin(), questDrops.end()),
                               std::vector<int>(one.EnemyDropItemList.begin(), one.EnemyDropItemList.end()));
  gui.ScrollView2->Resize(selector::DropRowCount(static_cast<int>(dispItemIdList_.size())), 0);

  EnemyAttributeInfo::ShowMask(gui.enemyInfoList, one.ennemyAttrMask);
  // The opening is held at its start for a frame and then played, so that the freshly filled rows
  // are not first seen at rest and then jump back.
  gui.FriendSelectAnim->ExPauseAnimation(ExCguiStatus::START);
  co_await NextFrame();
  PlayStartAnim(true);
}
