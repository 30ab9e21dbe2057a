/*
 * Fills and runs the quest list from a fixed pool of group bars, each with a fixed set of quest
 * buttons. Init builds the pool once and has to run first; Setup then refills it for the selected
 * map and opens one bar. Clicks on a bar and Setup's own opening both go through
 * InternalQuestGroupButton, which keeps currentButton as the index of the open bar or kNoBar and
 * reports the group to the hub. Button nodes carry the group or quest id as their name, and the
 * click handlers read it back. LateUpdate restacks the bars from the current height of their
 * panels.
 */
#include "quest/chapters/quest_button_group_ctrl.h"

#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/effects/text_effects.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

REGISTER_COMPONENT(QuestButtonGroupCtrl);

namespace {

using Category = QuestStaticChapter::Category;
using AmimeType = CguiAECtrl::AmimeType;

constexpr std::string_view kArrowClosed = "btn_yaji_nor";
constexpr std::string_view kArrowOpen = "btn_yaji_act";
constexpr std::string_view kMissionDone = "questbar_missionmemori_act";
constexpr std::string_view kMissionOpen = "questbar_missionmemori_nor";
constexpr std::string_view kStartPattern = "M/d HH:mm 之後";
constexpr int kCoopEvent = 6;
constexpr int kScenarioEvent = 1;
constexpr int kMissionCount = 3;
constexpr float kQuestButtonHeight = 120;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

int IdOfName(const Node& node) { return QuestListRules::IdOfName(node.Name()); }

Shared<QuestStaticMap> MapOf(const QuestUtil::SelectData& selection) {
  return ValueOr(Quests().QuestStaticData->mapDataMap, selection.mapId);
}

Shared<EventData> EventOf(const QuestUtil::SelectData& selection) {
  return DataManager::DmEvent().GetEventData(selection.eventId);
}

// Null unless the selected event is a co-op event whose info is loaded and holds the selected map,
// so callers also use the result as their test for co-op.
Shared<CoopData::MapInfo> CoopMapOf(const QuestUtil::SelectData& selection) {
  const auto event = EventOf(selection);
  const auto& coop = DataManager::DmEvent().LastCoopInfo;
  if (!event || static_cast<int>(event->eventCategory) != kCoopEvent || !coop) return nullptr;
  return ValueOr(coop->MapInfoMap, selection.mapId);
}

bool IsEventCoopDifficult(const QuestUtil::SelectData& selection, const QuestStaticQuestGroup& group) {
  return CoopMapOf(selection) && group.QuestGroupCategory == QuestStaticQuestGroup::GroupCategory::CoopDifficult;
}

// The prerequisite of the group's lowest quest, when the tables hold it.
Shared<QuestOnePackData> ReleaseOf(const QuestStaticQuestGroup& group) {
  if (group.questOneList.empty()) return nullptr;
  const auto lowest = *std::ranges::min_element(group.questOneList, {}, &QuestStaticQuestOne::questId);
  return Quests().GetQuestOnePackData(lowest->relQuestId);
}

// A group without quests, or whose prerequisite is not found, counts as released.
bool IsReleaseCleared(const QuestStaticQuestGroup& group) {
  const auto release = ReleaseOf(group);
  return !release || QuestUtil::IsCleared(*Quests().QuestDynamicData, release->questOne->questId);
}

// A quest the player has no record of counts as NEW.
QuestOneStatus StatusOf(int questId) {
  const auto progress = Quests().QuestDynamicData->Find(questId);
  return progress ? progress->status() : QuestOneStatus::NEW;
}

void ShowAttributes(const std::vector<Ref<CguiReplaceSpriteCtrl>>& icons, Category category, int attrMask) {
  // The icons belong to pooled widgets and keep their last state, so all are hidden before the
  // growth line shows the ones it needs.
  for (const auto& icon : icons) icon->GetNode().SetActive(false);
  if (category != Category::GROW) return;
  const std::vector<int> sprites = QuestListRules::AttributeSpriteIds(attrMask);
  for (int index = 0; index < Count(sprites) && index < Count(icons); ++index) {
    icons[index]->GetNode().SetActive(true);
    icons[index]->Replace(sprites[index]);
  }
}

}  // namespace

void QuestButtonGroupCtrl::Init(QuestButtonCallback callback) {
  questButtonCallback = std::move(callback);
  parentRect = GetNode().Parent();
  const Shared<Template> barTemplate = Resources::Require<Template>(kBarTemplate);
  const Shared<Template> questTemplate = Resources::Require<Template>(kQuestTemplate);
  questGroupList.clear();
  // Reserved to the final size, so no bar is moved while the pool is being filled.
  questGroupList.reserve(GROUP_NUM_MAX);
  for (int barIndex = 0; barIndex < GROUP_NUM_MAX; ++barIndex) {
    GuiQuestGroup& bar = questGroupList.emplace_back(barTemplate->Instantiate(GetNode()));
    bar.groupRt->SetActive(false);
    bar.button->AddOnClickListener({this, &QuestButtonGroupCtrl::OnClickQuestGroupButton});
    for (int index = 0; index < BATTLE_NUM_MAX; ++index) {
      Node& holder = Node::Create("child" + std::to_string(index), bar.groupRt);
      // As wide as the bar's panel, so that the button stands in its middle.
      const float width = bar.groupRt->GetRect().SizeDelta().x;
      RectTransform& rect = holder.AddRect();
      rect.SetAnchors({0.5F, 1}, {0.5F, 1});
      rect.SetPivot({0.5F, 1});
      rect.SetSizeDelta({width, kQuestButtonHeight});
      auto& element = holder.Add<ui::LayoutElement>();
      element.SetPreferred(ui::kVertical, kQuestButtonHeight);
      element.SetPreferred(ui::kHorizontal, width);
      holder.SetLocalScale({1, 1, 1});
      GuiQuest& quest = bar.questGui.emplace_back(questTemplate->Instantiate(holder));
      // Replaces the node bound by the template, so that hiding a quest hides the holder with its
      // layout size and not just the button inside.
      quest.goBaseObj = holder;
      quest.buttonMain->AddOnClickListener({this, &QuestButtonGroupCtrl::OnClickQuestButton});
    }
    bar.root->SetActive(false);
  }
}

void QuestButtonGroupCtrl::Setup(SetupParam param) {
  // Must be compared before selectData is overwritten. An unchanged selection keeps the index of
  // the open bar, so a refresh, such as the one after a count recovery, can open the same bar
  // again.
  if (!(param.selectData == selectData)) currentButton = QuestListRules::kNoBar;
  selectData = param.selectData;
  updateChapterChara = param.callback;
  updateChapterCharaText = param.callbackText;
  // The move comes last because the lines above still copy from param.
  setupParam = std::move(param);

  selectData.mapId = QuestListRules::ChooseMapId(Quests().GetPlayableMapIdList(selectData.chapterId), selectData.mapId);
  const auto map = MapOf(selectData);
  const auto chapter = map ? ValueOr(Quests().QuestStaticData->chapterDataMap, map->chapterId) : nullptr;
  // Hides the whole pool first, so bars left over from a longer list do not stay visible.
  for (GuiQuestGroup& bar : questGroupList) bar.root->SetActive(false);
  if (!map || !chapter) {
    groupCount_ = 0;
    if (updateChapterChara) updateChapterChara(0);
    return;
  }

  const auto groups = QuestListRules::SortedGroups(*map);
  groupCount_ = Count(groups);
  // One walk of the playable quests for what the bars share.
  const std::vector<int> categoryMaps = Quests().GetPlayableMapIdList(selectData.questCategory);
  // isHard_ and barFacts_ have to be set before the bars are filled, since FillGroupTitle,
  // FillGroupMarks and FillQuest read them.
  isHard_ = QuestUtil::IsHardMode(*Quests().QuestStaticData, categoryMaps, selectData);
  barFacts_ = QuestUtil::QuestListBarCmnInfo::ForList(selectData, true, categoryMaps);
  // With a single group the arrow is hidden and InternalQuestGroupButton never closes the bar.
  TwoOrMoreQuestGroup_ = groupCount_ > 1;
  for (GuiQuestGroup& bar : questGroupList) {
    bar.Btn_Yaji_Open->SetActive(TwoOrMoreQuestGroup_);
    ResetQuestGroupButton(bar);
  }
  // Counts filled bars, not groups. If the second of three event groups is skipped, the third
  // takes bar 1, so on the event line a bar's index may differ from its group's index. Groups
  // beyond GROUP_NUM_MAX get no bar.
  int barIndex = 0;
  for (const auto& group : groups) {
    if (barIndex >= GROUP_NUM_MAX) break;
    if (selectData.questCategory == Category::EVENT &&
        !QuestListRules::TakesEventBar(Count(QuestListRules::ListedQuests(*group, *Quests().QuestDynamicData)),
                                       IsEventCoopDifficult(selectData, *group), IsReleaseCleared(*group))) {
      continue;
    }
    FillGroup(questGroupList[barIndex], barIndex, *group, *chapter);
    ++barIndex;
  }

  std::vector<int> playable;
  for (int index = 0; index < barIndex; ++index) {
    if (questGroupList[index].button->ActEnable() && questGroupList[index].root->IsActive()) playable.push_back(index);
  }
  // The lowest dispPriority comes first and ties keep the list's order: priorities 2, 1, 1 on bars
  // 0, 1, 2 give 1, 2, 0, so bar 1 opens by default.
  StableSort(playable,
             [this](int a, int b) { return questGroupList[a].dispPriority < questGroupList[b].dispPriority; });
  // Prefers the bar that was open before, if it can still be played, then the first by priority;
  // -1 leaves the list closed.
  const int reopen = Contains(playable, currentButton) ? currentButton : (playable.empty() ? -1 : playable.front());
  // Without this reset InternalQuestGroupButton would take the bar to reopen for one that is
  // already open and close it.
  currentButton = QuestListRules::kNoBar;
  if (reopen >= 0) InternalQuestGroupButton(questGroupList[reopen], false);

  parentRect->GetRect().SetAnchoredPosition({0, 0});
  if (updateChapterChara) updateChapterChara(currentGroupId);
  StartRoutine(updateGrid_, UpdateGrid(groupCount_));
  for (GuiQuestGroup& bar : questGroupList) {
    for (GuiQuest& quest : bar.questGui) PlayInfo(quest, true);
  }
}

// Puts the bar into its closed state at once, by jumping to the last frame of the closing
// animation instead of playing it.
void QuestButtonGroupCtrl::ResetQuestGroupButton(GuiQuestGroup& bar) const {
  bar.imageYajiOpen->SetImageByName(kArrowClosed);
  bar.childAnim->ExInit();
  bar.childAnim->ExPauseAnimationLastFrame(ExCguiStatus::END);
}

// Whether a bar shows, can be played, shows its lock and may show that it is new.
struct QuestButtonGroupCtrl::BarAccess {
  bool shown = true;
  bool playable = false;
  bool locked = false;
  bool newShows = true;
};

void QuestButtonGroupCtrl::FillGroup(GuiQuestGroup& bar, int barIndex, const QuestStaticQuestGroup& group,
                                     const QuestStaticChapter& chapter) {
  // Bars are reused, and only the event and character rules write a lock text, so the one from the
  // previous group has to go.
  bar.lockText.clear();
  bar.button->GetNode().SetName(std::to_string(group.questGroupId));
  bar.dispPriority = group.dispPriority;
  const std::vector<Shared<QuestStaticQuestOne>> listed =
      QuestListRules::ListedQuests(group, *Quests().QuestDynamicData);
  // A negative rest hides the count and does not lock the bar, 0 locks it, and a positive rest is
  // shown as the plays left.
  const int rest = Quests().CalcRestPlayNumByQuestGroupId(group.questGroupId);
  bar.Num_Count->SetText(QuestListRules::RestCountText(rest));
  bar.Num_Count->GetNode().SetActive(rest >= 0);
  bar.Campaign->SetActive(selectData.questCategory == Category::GROW &&
                          QuestUtil::CheckCampaignQuestGroup(group.questGroupId));

  // The default for lines without rules of their own; the event and character helpers below
  // overwrite it.
  BarAccess access{.playable = rest != 0, .locked = rest == 0};
  if (selectData.questCategory == Category::EVENT) {
    EventBarAccess(bar, group, rest, access);
  } else if (selectData.questCategory == Category::CHARA) {
    CharaBarAccess(bar, barIndex, group, Count(listed), access);
  }
  bar.root->SetActive(access.shown);
  bar.button->SetActEnable(access.playable, true);
  bar.markLockCtrl->SetActive(access.locked);

  FillGroupTitle(bar, group, chapter, listed);
  for (int index = 0; index < BATTLE_NUM_MAX; ++index) {
    GuiQuest& gui = bar.questGui[index];
    if (index < Count(listed)) {
      FillQuest(gui, listed[index], rest);
    } else {
      gui.goBaseObj->SetActive(false);
    }
    // Both faces stay active, because the animation and not the active flag decides which one is
    // seen: END for the main info, START for the missions.
    gui.questListBarCmnInfo.root->SetActive(true);
    gui.goMissionInfo->SetActive(true);
    gui.BaseImageSA->ExPlayAnimation(infoModeMain ? ExCguiStatus::END : ExCguiStatus::START);
  }
  FillGroupMarks(bar, group, listed, access.newShows);
}

// Applies the rules from general to special, later ones overwriting earlier ones: first start time
// and rest count, then the scenario event's hidden bars, then the co-op groups.
void QuestButtonGroupCtrl::EventBarAccess(GuiQuestGroup& bar, const QuestStaticQuestGroup& group, int rest,
                                          BarAccess& access) const {
  // Measured against the time handed to Setup, not the current time, so a bar does not unlock
  // while the list stands. A start equal to that time counts as started.
  const bool started = group.startDatetime <= setupParam.timeStampInScene;
  access.playable = started && rest != 0;
  access.locked = !access.playable;
  access.newShows = started;
  // A start on 5 April at 10:00 reads "4/5 10:00 之後".
  if (!started) bar.lockText = group.startDatetime.Format(kStartPattern);
  const auto event = EventOf(selectData);
  if (!event) return;
  const int kind = static_cast<int>(event->eventCategory);
  if (kind == kScenarioEvent && group.HideUnreleasedBelt) access.shown = started;
  const auto coopMap = CoopMapOf(selectData);
  if (!coopMap) return;
  using GroupCategory = QuestStaticQuestGroup::GroupCategory;
  // The normal and the difficult group take turns: IsHardQuestOpen hides the one and shows the
  // other.
  if (group.QuestGroupCategory == GroupCategory::CoopNormal) access.shown = !coopMap->IsHardQuestOpen;
  if (group.QuestGroupCategory == GroupCategory::CoopDifficult) {
    access.shown = coopMap->IsHardQuestOpen;
    const bool cleared = IsReleaseCleared(group);
    // For the difficult group the release quest alone decides; the results for start time and rest
    // count from above are replaced.
    access.playable = cleared;
    access.locked = !cleared;
    access.newShows = cleared;
    const auto release = ReleaseOf(group);
    if (!cleared && release) {
      bar.lockText = release->questChapter->chapterName + release->questGroup->titleName + "通關完成後解放";
    }
  }
}

void QuestButtonGroupCtrl::CharaBarAccess(GuiQuestGroup& bar, int barIndex, const QuestStaticQuestGroup& group,
                                          int listedQuests, BarAccess& access) {
  // A character the player does not own gives null and is judged with both levels at 0.
  const auto chara = DataManager::DmChara().GetUserCharaData(group.charaId);
  const QuestListRules::CharaBar charaBar{.barIndex = barIndex,
                                          .listedQuests = listedQuests,
                                          .owned = chara != nullptr,
                                          .artsLevel = chara ? chara->dynamicData->artsLevel : 0,
                                          .kizunaLevel = chara ? chara->dynamicData->kizunaLevel : 0,
                                          .targetCharaArtsLevel = group.targetCharaArtsLevel(),
                                          .targetCharaKizunaLevel = group.targetCharaKizunaLevel()};
  access.playable = QuestListRules::IsCharaBarPlayable(charaBar);
  access.locked = !access.playable;
  access.newShows = access.playable;
  bar.lockText = QuestListRules::CharaBarLockText(charaBar);
}

void QuestButtonGroupCtrl::FillGroupTitle(GuiQuestGroup& bar, const QuestStaticQuestGroup& group,
                                          const QuestStaticChapter& chapter,
                                          const std::vector<Shared<QuestStaticQuestOne>>& listed) const {
  const bool hard = isHard_;
  bar.Txt_TitleGrid->SetActive(true);
  bar.textChapterNum->SetText(chapter.chapterName + group.titleName);
  bar.textChapterName->SetText("「" + group.storyName + "」");
  const std::string outline(QuestListRules::OutlineColorId(selectData.questCategory, hard));
  for (const Ref<CguiTextCtrl>& text : {bar.textChapterNum, bar.textChapterName}) {
    if (const auto gradient = text->GetNode().Get<CguiGradientCtrl>()) gradient->SetGameObjectById(outline);
  }
  // The bar shows the attributes of its first listed quest only; an empty list passes an empty
  // mask.
  ShowAttributes(bar.IconAll, selectData.questCategory, listed.empty() ? 0 : listed.front()->attrMask);
  bar.Num_Time->GetNode().SetActive(group.dispLimitTime);
  if (group.dispLimitTime) {
    bar.Num_Time->SetText(TimeManager::MakeTimeResidueText(TimeManager::Now(), group.limitTime(), false, true));
  }
  // Reads the text that the access rules stored, so it has to run after EventBarAccess or
  // CharaBarAccess.
  bar.markLockCtrl->SetText(bar.lockText);
  bar.Mark_EventGrow->SetActive(QuestUtil::EnableEventGrowthExpUpFromGroupQuestId(group.questGroupId));
}

void QuestButtonGroupCtrl::FillGroupMarks(GuiQuestGroup& bar, const QuestStaticQuestGroup& group,
                                          const std::vector<Shared<QuestStaticQuestOne>>& listed, bool newShows) const {
  const bool anyNew =
      std::ranges::any_of(listed, [](const auto& quest) { return StatusOf(quest->questId) == QuestOneStatus::NEW; });
  bar.Mark_New->SetActive(newShows && anyNew);
  bar.BaseImage->Replace(QuestListRules::BaseSpriteId(selectData.questCategory, isHard_));
  // Completed quests are counted among the listed ones, but the total is that of the whole group.
  // With three of five quests listed and two complete the bar reads 2/5, and the completion mark
  // waits until all five are complete.
  const int complete = static_cast<int>(std::ranges::count_if(
      listed, [](const auto& quest) { return StatusOf(quest->questId) == QuestOneStatus::COMPLETE; }));
  if (bar.Num_MissionComp) bar.Num_MissionComp->SetText(fmt::format("{}/{}", complete, Count(group.questOneList)));
  if (bar.Mark_Complete_Fnt) bar.Mark_Complete_Fnt->SetActive(complete == Count(group.questOneList));
}

void QuestButtonGroupCtrl::FillQuest(GuiQuest& gui, const Shared<QuestStaticQuestOne>& questOne,
                                     int restGroupNum) const {
  const QuestStaticQuestOne& quest = *questOne;
  const QuestOneStatus status = StatusOf(quest.questId);
  gui.Mark_EventGrow->SetActive(QuestUtil::EnableEventGrowthExpUpFromQuesOneId(quest.questId));
  gui.buttonMain->GetNode().SetName(std::to_string(quest.questId));
  gui.goBaseObj->SetActive(true);

  const auto missions = Quests().GetBattleMissionPack(quest.questId);
  for (int slot = 0; slot < kMissionCount; ++slot) {
    // A slot shows only if the quest has a mission pack, the pack reaches that slot and the
    // mission's type is valid; the others are hidden, as the button may still show another quest's
    // missions.
    const bool used = missions && HasIndex(missions->staticData.mission, slot) &&
                      missions->staticData.mission[slot].type != BattleMissionType::INVALID;
    gui.goMissionFlag[slot]->GetNode().SetActive(used);
    gui.textmissionName[slot]->GetNode().SetActive(used);
    if (!used) continue;
    // clearFlag may be shorter than the mission list; a missing flag counts as not done.
    const bool done = HasIndex(missions->clearFlag, slot) && missions->clearFlag[slot];
    gui.goMissionFlag[slot]->SetImageByName(done ? kMissionDone : kMissionOpen);
    gui.textmissionName[slot]->SetText(missions->staticData.mission[slot].text);
  }

  gui.imageOption->InitForce();
  gui.imageOption->GetNode().SetActive(status == QuestOneStatus::NEW);
  if (status == QuestOneStatus::NEW) {
    if (const auto ae = gui.imageOption->GetNode().GetInChildren<CguiAECtrl>(Search::kAll)) {
      ae->PauseAnimation(AmimeType::MAX, 1.0F);
    }
  }
  gui.BaseImage->Replace(QuestListRules::BaseSpriteId(selectData.questCategory, isHard_));
  ShowAttributes(gui.IconAll, selectData.questCategory, quest.attrMask);

  gui.questListBarCmnInfo.Setup({.qsqo = questOne,
                                 .selectData = selectData,
                                 .questOneStatus = status,
                                 .restGroupNum = restGroupNum,
                                 .enableChangeColor = true,
                                 .listFacts = barFacts_});

  const int rest = Quests().CalcRestPlayNumByQuestOneId(quest.questId);
  const auto progress = Quests().QuestDynamicData->Find(quest.questId);
  // With no plays left, a quest is exhausted if it has no recovery item or today's recoveries have
  // reached the maximum. At a maximum of 2, one recovery today leaves the button enabled so that a
  // click can offer another, while two disable it. Without a progress record no recovery has been
  // used.
  const bool exhausted =
      rest == 0 && (!quest.RecoveryKeyItem || (progress && progress->todayRecoveryNum >= quest.RecoveryMaxNum));
  gui.buttonMain->ReloadChildObject();
  if (rest < 0) {
    gui.buttonMain->SetActEnable(true);
  } else {
    gui.buttonMain->SetActEnable(!exhausted, rest == 0);
  }
}

// Shows the face that infoModeMain asks for. With settle it is skipped once the marker holds 2,
// which is set when a settling animation has ended, so repeated calls from Setup and PlayAll do
// not restart it. Without settle it always plays and sets the marker to 1, which lets the next
// settling call through again.
void QuestButtonGroupCtrl::PlayInfo(GuiQuest& gui, bool settle) const {
  if (settle && gui.marker->id != 0 && gui.marker->id != 1) return;
  const ExCguiStatus face = infoModeMain ? ExCguiStatus::END : ExCguiStatus::START;
  if (!settle) {
    gui.BaseImageSA->ExPlayAnimation(face);
    gui.marker->id = 1;
    return;
  }
  gui.BaseImageSA->ExInit();
  CguiDataHolder& marker = *gui.marker;
  gui.BaseImageSA->ExPlayAnimation(face, {&marker, [&marker] { marker.id = 2; }});
}

// Plays on the quest buttons of the whole pool, not only on those of the bar that opens or closes.
void QuestButtonGroupCtrl::PlayAll(bool opening) {
  for (GuiQuestGroup& bar : questGroupList) {
    for (GuiQuest& quest : bar.questGui) {
      quest.BaseSA->ExPlayAnimation(opening ? ExCguiStatus::START : ExCguiStatus::END);
      if (opening) PlayInfo(quest, true);
    }
  }
}

void QuestButtonGroupCtrl::SwitchInfo() {
  infoModeMain = !infoModeMain;
  for (GuiQuestGroup& bar : questGroupList) {
    for (GuiQuest& quest : bar.questGui) {
      quest.questListBarCmnInfo.root->SetActive(true);
      quest.goMissionInfo->SetActive(true);
      PlayInfo(quest, false);
    }
  }
}

// The at calls throw if Init has not filled the pool yet.
Node& QuestButtonGroupCtrl::GetButtonRectTransform() const { return *questGroupList.at(0).questGui.at(0).root; }

void QuestButtonGroupCtrl::OnClickQuestGroupButton(CguiButtonCtrl& button) {
  const int index = IndexWhere(questGroupList, [&](const GuiQuestGroup& bar) { return bar.button == &button; });
  if (index >= 0) InternalQuestGroupButton(questGroupList[index], true);
}

// Toggles a bar and keeps at most one open. With bar 0 open, a press on bar 2 closes 0 and opens
// 2; a second press on 2 closes it and leaves kNoBar. A disabled bar only explains its lock and
// changes nothing.
void QuestButtonGroupCtrl::InternalQuestGroupButton(GuiQuestGroup& bar, bool isClickButton) {
  // Pointer arithmetic, so bar has to be an element of questGroupList itself and not a copy.
  const int index = static_cast<int>(&bar - questGroupList.data());
  if (!bar.button->ActEnable()) {
    ExplainLockedBar(bar, index, isClickButton);
    return;
  }
  // Taken before the closing step resets currentButton; otherwise a press on the open bar would
  // close it and open it again at once.
  const bool wasOpen = currentButton == index;
  if (currentButton != QuestListRules::kNoBar && TwoOrMoreQuestGroup_) {
    GuiQuestGroup& open = questGroupList.at(currentButton);
    open.imageYajiOpen->SetImageByName(kArrowClosed);
    open.childAnim->ExPlayAnimation(ExCguiStatus::END);
    PlayAll(false);
    currentButton = QuestListRules::kNoBar;
  }
  if (!wasOpen) {
    bar.groupRt->SetActive(true);
    bar.childAnim->ExPlayAnimation(ExCguiStatus::START);
    PlayAll(true);
    currentButton = index;
    bar.imageYajiOpen->SetImageByName(kArrowOpen);
  }
  // Set on closing too, so the hub keeps showing the group that was pressed last.
  currentGroupId = IdOfName(bar.button->GetNode());
  if (updateChapterChara) updateChapterChara(currentGroupId);
}

// Tells why a bar cannot be opened. The character line lists its conditions with their state, and
// a co-op difficult group shows its lock text. Other bars answer only a real click, with the start
// time or, if the group has started, with a plain notice.
void QuestButtonGroupCtrl::ExplainLockedBar(const GuiQuestGroup& bar, int barIndex, bool isClickButton) const {
  const auto map = MapOf(selectData);
  if (!map) return;
  const auto groups = QuestListRules::SortedGroups(*map);
  CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  if (selectData.questCategory == Category::CHARA) {
    // The character line skips no group in Setup, so here the bar's index is also the index of its
    // group in the same sorted order.
    if (!HasIndex(groups, barIndex)) return;
    const QuestStaticQuestGroup& group = *groups[barIndex];
    const std::vector<std::string> pieces = QuestListRules::SplitLockText(bar.lockText);
    // The last bar has no successor and falls back to itself: with four groups, bar 3 gives min(4,
    // 3) = 3.
    const QuestStaticQuestGroup& next = *groups.at(std::min(barIndex + 1, Count(groups) - 1));
    const int nextCleared = static_cast<int>(std::ranges::count_if(next.questOneList, [](const auto& quest) {
      return QuestUtil::IsCleared(*Quests().QuestDynamicData, quest->questId);
    }));
    const int charaId = group.targetCharaId != 0 ? group.targetCharaId : group.charaId;
    // A friend who has not joined is judged as she would join.
    Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
    if (!chara) chara = CharaPackData::MakeInitial(charaId);
    const int arts = chara->dynamicData->artsLevel;
    const int kizuna = chara->dynamicData->kizunaLevel;
    // The first bar is judged by arts level, the later ones by kizuna level.
    const bool levelMet =
        barIndex != 0 ? kizuna >= group.targetCharaKizunaLevel() : arts >= group.targetCharaArtsLevel();
    std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
    // Of two pieces the first is the level condition. With more, the first is listed as unmet and
    // the second is the level. The last piece is added in any case and is met once the next
    // group's quests are all cleared.
    if (Count(pieces) == 2) {
      lines.push_back({pieces[0], levelMet});
    } else if (Count(pieces) > 2) {
      lines.push_back({pieces[0], false});
      lines.push_back({pieces[1], levelMet});
    }
    lines.push_back({pieces.back(), nextCleared >= Count(next.questOneList)});
    conditions.Open("解放條件", lines);
    return;
  }
  const int groupId = IdOfName(bar.button->GetNode());
  // Looked up by id first, since skipped event groups shift the bars against the groups; the index
  // is only the fallback.
  const auto* found = FindWhere(groups, [groupId](const auto& group) { return group->questGroupId == groupId; });
  if (!found && !HasIndex(groups, barIndex)) return;
  const QuestStaticQuestGroup& group = found ? **found : *groups[barIndex];
  if (IsEventCoopDifficult(selectData, group)) {
    conditions.Open("解放條件", {{bar.lockText, false}});
    return;
  }
  if (!isClickButton) return;
  const DateTime entry = setupParam.timeStampInScene;
  if (group.startDatetime <= entry) {
    // StartRoutine needs a non-const object, while this method is const.
    const_cast<QuestButtonGroupCtrl*>(this)->StartRoutine(Tell("確認", std::string(QuestUtil::WindowWord01)));
  } else {
    conditions.Open("解放條件", {{group.startDatetime.Format(kStartPattern), false}});
  }
}

void QuestButtonGroupCtrl::OnClickQuestButton(CguiButtonCtrl& button) {
  const int questId = IdOfName(button.GetNode());
  const auto pack = Quests().GetQuestOnePackData(questId);
  if (!pack) return;
  const int rest = Quests().CalcRestPlayNumByQuestOneId(questId);
  if (!button.ActEnable()) {
    StartRoutine(Tell("確認", std::string(QuestUtil::WindowWord01)));
    return;
  }
  // A button still enabled at 0 plays has recoveries left, so the click offers one instead of
  // starting the quest.
  if (rest == 0 && pack->questDynamicOne->todayRecoveryNum < pack->questOne->RecoveryMaxNum) {
    CanvasManager::HdlSelQuestCountRecoveryWindowCtrl().Setup(
        questId, {this, [this] {
                    // Rebuilds the list with the same selection, which refreshes the counts and
                    // keeps the open bar. Setup takes its parameter by value, which matters
                    // because the members passed here are the ones it overwrites.
                    Setup({.selectData = selectData,
                           .callback = updateChapterChara,
                           .callbackText = updateChapterCharaText,
                           .offsetPosY = setupParam.offsetPosY,
                           .timeStampInScene = setupParam.timeStampInScene});
                  }});
    return;
  }
  if (questButtonCallback) questButtonCallback(questId);
}

// Waits a frame after the texts were set, then switches the title row's layout off and on so that
// it is arranged anew for their widths. groupCount may exceed the pool, hence the second bound.
Routine QuestButtonGroupCtrl::UpdateGrid(int groupCount) {
  co_await NextFrame();
  for (int index = 0; index < groupCount && index < Count(questGroupList); ++index) {
    const Ref<Node> grid = questGroupList[index].textChapterNum->GetNode().Parent();
    if (const auto layout = grid->Get<ui::HorizontalLayout>()) {
      layout->SetEnabled(false);
      layout->SetEnabled(true);
    }
  }
}

// Runs after the frame's updates, so the bars follow a panel while it unfolds: 240 high at scale
// 0.5, it takes up 120. A hidden panel takes up nothing.
void QuestButtonGroupCtrl::LateUpdate() {
  // Until Init has run there is no pool to stack and parentRect is not set.
  if (questGroupList.empty()) return;
  std::vector<QuestListRules::BarPlace> places;
  for (const GuiQuestGroup& bar : questGroupList) {
    const RectTransform& panel = bar.groupRt->GetRect();
    const bool open = bar.groupRt->IsActive();
    places.push_back({.shown = bar.root->IsActive(),
                      .openHeight = open ? panel.Size().y * bar.groupRt->LocalScale().y : 0,
                      .y = bar.root->GetRect().AnchoredPosition().y});
  }
  const std::vector<float> ys = QuestListRules::StackBars(places, setupParam.offsetPosY);
  // Starts at 1, so the first bar keeps its own position and the others are stacked below it.
  for (int index = 1; index < Count(questGroupList); ++index) {
    RectTransform& rect = questGroupList[index].root->GetRect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, ys[index]});
  }
  RectTransform& content = parentRect->GetRect();
  // The last value of the stack becomes the height of the scroll content, so the scroll range
  // grows and shrinks with the open bar.
  content.SetSizeDelta({content.SizeDelta().x, ys.back()});
}
