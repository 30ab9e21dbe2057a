/*
 * Fills the quest screens' shared widgets from the data managers. A campaign banner keeps its own
 * lines and position and steps through them by chained animation callbacks, while a quest bar
 * keeps no state of its own and is filled by Setup from its parameter and the quest data. A list
 * of bars can work out its ForList facts once and hand them to each Setup. The free functions fill
 * event coins and banners, open the release-condition and notice windows, and pass the chosen
 * background to CanvasManager.
 */
#include "ui/quest/quest_util_widgets.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "engine/ui/image.h"
#include "ui/effects/text_effects.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace QuestUtil {

void CampaignInfo::DispCampaign(std::vector<std::string> msgList, std::vector<std::string> timeList) {
  msgList_ = std::move(msgList);
  timeList_ = std::move(timeList);
  ShowLine();
}

// Draws the line at `count` and, when both lists have two lines or more, starts the cycle. `start`
// stays true until END finishes or ResetCampaign clears it, so a call during the cycle changes the
// text but adds no second chain of callbacks.
void CampaignInfo::ShowLine() {
  const bool shown = !msgList_.empty() && !timeList_.empty();
  go->SetActive(shown);
  if (!shown) return;
  const Ref<ExAnimator> animator = Animator();
  // New lists may be shorter than the position reached, and at() below would throw past their end.
  // At count 2, three messages with one time bring count to 0, which lies within both lists.
  for (const auto* list : {&msgList_, &timeList_}) {
    const int lines = static_cast<int>(list->size());
    if (count < lines) continue;
    count = lines - 1;
    if (animator) animator->ExPauseAnimationLastFrame(ExCguiStatus::START);
  }
  Txt_Campaign->SetText(msgList_.at(static_cast<std::size_t>(count)));
  Txt_CampaignTime->SetText(timeList_.at(static_cast<std::size_t>(count)));
  if (msgList_.size() < 2 || timeList_.size() < 2 || start || !animator) return;
  start = true;
  PlayCycle(ExCguiStatus::START);
}

// START, START_SUB and END in turn; after END the next line of those shown last shows and the cycle begins again.
void CampaignInfo::PlayCycle(ExCguiStatus state) {
  const Ref<ExAnimator> animator = Animator();
  if (!animator) return;
  animator->ExPlayAnimation(state, 0, 0);
  animator->ExPlayAnimation(
      state, {this, [this, state] {
                if (state == ExCguiStatus::START) {
                  PlayCycle(ExCguiStatus::START_SUB);
                } else if (state == ExCguiStatus::START_SUB) {
                  PlayCycle(ExCguiStatus::END);
                } else {
                  // The cycle wraps at the shorter list: with three messages and two times, count
                  // goes 0, 1, 0. `start` must be cleared before ShowLine, which would otherwise
                  // return without playing the next cycle. If the lists have shrunk to one line
                  // meanwhile, ShowLine shows it and the cycle ends here.
                  ++count;
                  if (count >= static_cast<int>(msgList_.size()) || count >= static_cast<int>(timeList_.size())) {
                    count = 0;
                  }
                  start = false;
                  ShowLine();
                }
              }});
}

void CampaignInfo::DispCampaignOf(Category category, int chapterId) {
  DispCampaign(GetCampaignMessageList(category, chapterId), GetCampaignTimeList(category, chapterId));
}

// Goes back to the first line and lets a later DispCampaign start a new cycle. The stored lists
// stay until that call replaces them.
void CampaignInfo::ResetCampaign() {
  count = 0;
  start = false;
  if (const Ref<ExAnimator> animator = Animator()) {
    animator->ExInit();
    animator->ExStop(true);
  }
}

QuestListBarCmnInfo::QuestListBarCmnInfo(views::PartNode part) : View(part) {
  for (const auto& mark : {Mark_NotContinue, Mark_Story, Mark_NotTavi, Mark_NotLeader})
    mark->GetNode().SetActive(false);
  iconItemCtrl->SetRaycastTargetIconItem(false);
}

QuestListBarCmnInfo::ListFacts QuestListBarCmnInfo::ForList(const SelectData& selectData, bool enableChangeColor) {
  return ForList(selectData, enableChangeColor, DataManager::DmQuest().GetPlayableMapIdList(selectData.questCategory));
}

QuestListBarCmnInfo::ListFacts QuestListBarCmnInfo::ForList(const SelectData& selectData, bool enableChangeColor,
                                                            const std::vector<int>& playableMapIds) {
  return {.modeColorId =
              ModeColorId(*DataManager::DmQuest().QuestStaticData, playableMapIds, selectData, enableChangeColor),
          .staminaDiscount = StaminaDiscount(selectData.chapterId)};
}

// Needs a quest in `qsqo`. The mission pack may be null: the mission marks are then hidden and the
// bonus icon is cleared.
void QuestListBarCmnInfo::Setup(const SetupParam& param) const {
  const QuestStaticQuestOne& quest = *param.qsqo;
  DataManagerQuest& quests = DataManager::DmQuest();
  const ListFacts facts = param.listFacts ? *param.listFacts : ForList(param.selectData, param.enableChangeColor);
  const int discount = facts.staminaDiscount;

  Mark_NotContinue->GetNode().SetActive(quest.ContinueImpossible);
  Mark_Story->GetNode().SetActive(quest.StoryOnly);
  Mark_NotLeader->GetNode().SetActive(quest.QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoPlayer);
  Mark_NotTavi->GetNode().SetActive(quest.QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoTavi);
  textQuestName->SetText(quest.questName);

  const Shared<BattleMissionPack> pack = quests.GetBattleMissionPack(quest.questId);
  for (std::size_t i = 0; i < goMissionFlagSub.size(); ++i) {
    const auto& missions = pack ? pack->staticData.mission : std::vector<BattleMissionOneStatic>{};
    // A slot needs a mission of a valid type. The clear flags may be fewer than the missions, and
    // a slot past their end counts as not cleared: with two flags, a third mission gets the mark
    // for false.
    const bool shown = i < missions.size() && missions[i].type != BattleMissionType::INVALID;
    goMissionFlagSub[i]->GetNode().SetActive(shown);
    if (shown) goMissionFlagSub[i]->SetImageByName(MissionMarkSprite(i < pack->clearFlag.size() && pack->clearFlag[i]));
  }
  // The common parent of the three marks. It stays hidden while the dynamic data has no entry for
  // the quest, whatever the loop above switched on.
  if (const Ref<Node> marks = goMissionFlagSub[0]->GetNode().Parent()) {
    marks->SetActive(quests.QuestDynamicData->Find(quest.questId) != nullptr);
  }

  SetupColors(facts.modeColorId, param.enableChangeColor, discount);

  // The cost is either an item or stamina, and a useItemId of 0 means stamina. Item_Num_Use lies
  // under this Icon_Item and so hides with it. The bonus icon in iconItemCtrl is a different node,
  // also named Icon_Item but directly under the bar.
  const bool usesItem = quest.useItemId != 0;
  Icon_Item->GetNode().SetActive(usesItem);
  numStamina->GetNode().SetActive(!usesItem);
  if (staminaLabel) staminaLabel->SetActive(!usesItem);
  DifficultInfo->SetActive(!quest.StoryOnly);
  numDifficult->SetText(std::to_string(quest.difficulty));
  numStamina->SetText(AmountText(DiscountedStamina(quest.stamina, discount)));
  if (usesItem) {
    const ItemData owned = DataManager::DmItem().GetUserItemData(quest.useItemId);
    if (owned.staticData) Icon_Item->SetRawImage(owned.staticData->GetIconName());
    Item_Num_Use->SetText(UseItemCountText(owned.num, quest.useItemNum));
  }

  Mark_Complete->GetNode().SetActive(param.questOneStatus == QuestOneStatus::COMPLETE);
  // Each Setup turns the present box off, so a caller that wants it shown must call
  // SetActiveIconPresentBox afterwards.
  Icon_PresentBox->GetNode().SetActive(false);
  if (pack) {
    iconItemCtrl->Setup(pack->staticData.completeBonus);
  } else {
    iconItemCtrl->Clear();
  }

  const int rest = quests.CalcRestPlayNumByQuestOneId(quest.questId);
  const std::string countText = RestPlayCountText(rest, param.restGroupNum);
  Num_Count->GetNode().SetActive(!countText.empty());
  Num_Count->SetText(countText);
  // This mark lies under Num_Count, so an empty count text hides it too, even for a quest with a
  // recovery item.
  Mark_NumPlus->GetNode().SetActive(quest.RecoveryKeyItem.has_value() && rest >= 0);
}

// The mode's id colours everything here except the stamina number, which takes the DISCOUNT entry
// for a discount of 0 or more. At 50 the number uses DISCOUNT while its label and the item count
// keep the mode's outline; at -1 all three follow the mode. `colorDifficulty` governs just the
// difficulty number and its label, not the base images.
void QuestListBarCmnInfo::SetupColors(std::string_view modeId, bool colorDifficulty, int discount) const {
  const std::string id(modeId);
  if (const Ref<CguiGradientCtrl> gradient = numDifficult->GetNode().Get<CguiGradientCtrl>();
      gradient && colorDifficulty) {
    const Color outline = gradient->GetOutlineById(id);
    numDifficult->SetOutlineColor(outline);
    if (const Ref<CguiTextCtrl> label = difficultLabel ? difficultLabel->Get<CguiTextCtrl>() : nullptr) {
      label->SetOutlineColor(outline);
    }
  }
  if (const Ref<CguiGradientCtrl> gradient = numStamina->GetNode().Get<CguiGradientCtrl>()) {
    const std::string staminaId = discount >= 0 ? "DISCOUNT" : id;
    gradient->SetGameObjectById(staminaId);
    numStamina->SetOutlineColor(gradient->GetOutlineById(staminaId));
    const Color outline = gradient->GetOutlineById(id);
    if (const Ref<CguiTextCtrl> label = staminaLabel ? staminaLabel->Get<CguiTextCtrl>() : nullptr) {
      label->SetOutlineColor(outline);
    }
    Item_Num_Use->SetOutlineColor(outline);
  }
  for (const auto& colors : {colorDifficult, colorStamina}) {
    if (auto* image = colors->GetNode().Peek<ui::Image>()) image->SetColor(colors->GetGameObjectById(id));
  }
}

// With `needTime` false the opening time is dropped, even if the caller passed one.
void OpenReleaseConditionWindow(int mapId, bool needTime, std::optional<DateTime> openTime, DateTime timeStampInScene) {
  const ReleaseConditionWindowText text =
      MakeReleaseConditionWindowText(mapId, needTime ? openTime : std::nullopt, timeStampInScene);
  std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
  for (const auto& line : text.lines) lines.push_back({line.text, line.enableClear});
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(text.title, lines);
}

void ShowEventCoin(Node& block, CguiTextCtrl& count, CguiRawImageCtrl& icon, const EventData& event, int slot) {
  const bool shown = HasIndex(event.eventCoinIdList, slot);
  block.SetActive(shown);
  // Returning here keeps at() within the list: for an event with two coins, slot 2 hides its block
  // and leaves its count and icon untouched.
  if (!shown) return;
  const ItemData coin = DataManager::DmItem().GetUserItemData(event.eventCoinIdList.at(slot));
  count.SetText(AmountText(coin.num));
  if (coin.staticData) icon.SetRawImage(coin.staticData->GetIconName());
}

void ShowEventCoins(std::span<const ItemOwnBase> blocks, const EventData& event) {
  for (int slot = 0; slot < Count(blocks); ++slot) {
    const ItemOwnBase& block = blocks[slot];
    ShowEventCoin(*block.baseObj, *block.Num_Txt, *block.Icon_Stone, event, slot);
  }
}

void ShowBanner(CguiRawImageCtrl& banner, const EventData& event) {
  const Shared<HomeBannerData> home = DataManager::DmHome().GetHomeBannerData(event.eventBannerId);
  if (!home) return;
  banner.SetBanner(home->bannerImagePathEvent);
  // The tap comes after this call has returned, so the handler copies the id instead of holding
  // `event` by reference. OpenBannerWebViewWindow then looks the event and its banner up again.
  const int eventId = event.eventId;
  PrjUtil::AddTouchEventTrigger(banner.GetNode(), {&banner, [eventId](Node&) { OpenBannerWebViewWindow(eventId); }});
}

void OpenBannerWebViewWindow(int eventId) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId);
  if (!event) return;
  const auto banner = DataManager::DmHome().GetHomeBannerData(event->eventBannerId);
  if (banner) Upcall<NoticeWindow>::Get().Open(banner->actionParamURL);
}

// BackgroundOf makes the choice, and its kind decides which CanvasManager setter gets the name.
// There is no default case, so a kind without one here would leave the background unchanged.
void SetupBG(int selectQuestId, Category category, int selectEventId) {
  const QuestBackground background = BackgroundOf(selectQuestId, category, selectEventId);
  switch (background.kind) {
    case QuestBackground::Kind::Object:
      CanvasManager::SetBgObj(background.name);
      break;
    case QuestBackground::Kind::Texture:
      CanvasManager::SetBgTexture(background.name);
      break;
    case QuestBackground::Kind::ScenarioInQuest:
      CanvasManager::SetScenarioBgInQuestBgTexture(background.name);
      break;
    case QuestBackground::Kind::ScenarioInSideStory:
      CanvasManager::SetScenarioBgInSideStoryBgTexture(background.name);
      break;
  }
}

// `count` sets the page's height, while `index` just picks the picture. The right half gets the
// opposite offset: with y at 40 it goes to -40 inside the page, which cancels the move. Both keep
// their x, and their z becomes 0.
void UpdateBG(Node& bgTr, int index, int count, std::string_view mapFolder, std::string_view mapPrefix) {
  const float y = MapPagePosY(count);
  const Vec3 position = bgTr.LocalPosition();
  bgTr.SetLocalPosition({position.x, y, 0});
  const MapPageView page(bgTr);
  if (const Ref<Node> right = page.right) right->SetLocalPosition({right->LocalPosition().x, -y, 0});
  if (const Ref<CguiRawImageCtrl> texture = page.texture ? page.texture->Get<CguiRawImageCtrl>() : nullptr) {
    texture->SetRawImage(MapPageTexturePath(mapFolder, mapPrefix, index));
  }
}

}  // namespace QuestUtil
