/*
 * Decides in each frame which campaign balloons, event marks and badges show on the menu's
 * buttons. Update first brings the snapshot into line with the bar: it is taken on the frame the
 * menu opens and dropped when it closes. The helpers then combine that snapshot with the current
 * time and the data managers. A balloon is given a list of messages, and an empty list when there
 * is nothing to tell. Data still missing for the gacha and picnic buttons is requested by routines
 * that wait their turn behind other requests, and later frames pick up the answer.
 */
#include "ui/shell/menu/menu_campaigns.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/menu/campaign_rules.h"

namespace {

using Messages = std::vector<std::string>;

constexpr std::string_view kBright = "FFEE00";
constexpr std::string_view kDull = "B2AFA4";

std::string Stressed(std::string_view text, std::string_view color = kBright) {
  return fmt::format("<size=24><color=#{}>{}</color></size>", color, text);
}

// Only the ratio is enlarged and coloured; the label before it and the ending keep the style of
// the balloon's own text.
std::string Times(std::string_view what, int ratio, std::string_view color = kBright) {
  return fmt::format("{}{}倍！", what, Stressed(Ratio2String(ratio), color));
}

Messages QuestMessages(const std::vector<DrawItemData>& draws, DateTime now) {
  const DataManagerCampaign& campaigns = DataManager::DmCampaign();
  Messages messages;
  if (const auto drops = campaigns.PresentCampaignItemDropData()) messages.push_back(Times("獲得道具數", drops->ratio));
  // Several running draws still give one message. Both ends are exclusive, so a draw does not
  // count at the exact moment it starts or ends.
  if (std::ranges::any_of(
          draws, [&](const DrawItemData& draw) { return draw.StartDateTime < now && now < draw.EndDateTime; })) {
    messages.push_back("獲得道具數" + Stressed("追加!"));
  }
  if (const auto bond = campaigns.PresentCampaignKizunaData()) messages.push_back(Times("友好Pt", bond->ratio));
  if (!campaigns.PresentCampaignQuestStaminaDataList().empty()) messages.emplace_back("消耗體力減少！");
  return messages;
}

Messages GrowthMessages() {
  // The campaign may be null, so that is tested before its display flag is read.
  const auto isShown = [](const Shared<CampaignGrowData>& campaign) { return campaign && campaign->IsDisplayCampaign; };
  Messages messages;
  if (isShown(DataManager::DmCampaign().PresentCampaignGrowCharaData())) messages.emplace_back("朋友成長");
  if (isShown(DataManager::DmCampaign().PresentCampaignGrowPhotoData())) messages.emplace_back("相片強化");
  return messages;
}

// While locked, the message stays but its number is drawn in the dull colour instead of the bright
// one.
Messages PvpMessages(bool locked) {
  const auto coins = DataManager::DmCampaign().PresentCampaignPvPCoinData();
  return coins ? Messages{Times("獲得獎牌", coins->pvpCoinRatio, locked ? kDull : kBright)} : Messages();
}

Messages PicnicMessages(DateTime now) {
  const DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
  // The current pass is preferred until its end has gone by, then the next one is taken. The end
  // is tested again below because the next pass may be over as well.
  const UserPackData& pass = passes.nowPackData.EndDatetime >= now ? passes.nowPackData : passes.nextPackData;
  return pass.EndDatetime >= now && pass.MonthlypackData() ? Messages{"月間通行證作用中！"} : Messages();
}

}  // namespace

MenuCampaigns::Snapshot::Snapshot(DateTime now) {
  for (const auto& chapter : DataManager::DmQuest().QuestStaticData->chapterDataList)
    Append(questDrawList, chapter->DrawItemIdList());
  // Events that have not started yet are kept on purpose: their mark can then light up while the
  // menu stays open, without a new snapshot.
  eventList = Where(DataManager::DmEvent().GetEventDataListWithoutMissionEvent(), [&](const Shared<EventData>& event) {
    return event->eventCategory != EventCategory::SpecialPvp && event->IsEnableChapter() && event->endDatetime > now;
  });
  SortBy(eventList, [](const Shared<EventData>& event) { return event->startDatetime; });
  const DataManagerPvp& pvp = DataManager::DmPvp();
  const auto season = pvp.GetPvpStaticDataBySeasonID(pvp.GetSeasonIdByNow(now, PvpStaticData::Type::SPECIAL));
  pvpEvent = season && season->IsOpenAt(now);
  treeHouseUnvisited = !DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.TreeHouseFirst;
}

MenuCampaigns::MenuCampaigns(const MenuGui& gui)
    : Quest_Campaign_(*gui.Quest_Campaign, *gui.Quest_CampaignText),
      CharaEdit_Campaign_(*gui.CharaEdit_Campaign, *gui.CharaEdit_CampaignText),
      Gacha_Campaign_(*gui.Gacha_Campaign, *gui.Gacha_CampaignText),
      Pvp_Campaign_(*gui.Pvp_Campaign, *gui.Pvp_CampaignText),
      Picnic_Campaign_(*gui.Picnic_Campaign, *gui.Picnic_CampaignText),
      Quest_Event_(gui.Quest_Event),
      Pvp_Event_(gui.Pvp_Event),
      Gacha_New_(gui.Gacha_New),
      Picnic_Badge_(gui.Picnic_Badge),
      Home_Badge_(gui.Home_Badge),
      TreeHouse_Badge_(gui.TreeHouse_Badge) {}

// Fetches already running are left alone. With the snapshot gone, the next Update with an open
// menu takes a fresh one.
void MenuCampaigns::Reset() {
  for (CampaignPopup* popup :
       {&Quest_Campaign_, &CharaEdit_Campaign_, &Gacha_Campaign_, &Pvp_Campaign_, &Picnic_Campaign_})
    popup->Reset();
  for (const Ref<Node>& mark : {Quest_Event_, Pvp_Event_, Gacha_New_, Picnic_Badge_, Home_Badge_, TreeHouse_Badge_})
    mark->SetActive(false);
  open_.reset();
}

void MenuCampaigns::Update(const Bar& bar) {
  const DateTime now = TimeManager::Now();
  // After these two lines open_ holds a value exactly when the menu is open, so the methods below
  // test open_ instead of the bar.
  if (!bar.isOpen) open_.reset();
  if (bar.isOpen && !open_) open_.emplace(now);
  UpdatePopups(bar, now);
  UpdateEventMarks(now);
  UpdateGacha(now);
  // Until the picnic is released its badge is left as it is and no request is made for it.
  if (bar.isPicnicReleased) UpdatePicnicBadge(now);
  // Compares calendar days, not elapsed time: a receipt from 23:59 lights the badge two minutes
  // later, at 00:01. It does not depend on the menu being open.
  Home_Badge_->SetActive(Upcall<LoginBonusReceipt>::Get().rcvDate().Date() != now.Date());
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  // The unvisited part counts only while the menu is open, the home check's part at all times. The
  // check may be null.
  TreeHouse_Badge_->SetActive((open_ && open_->treeHouseUnvisited) ||
                              (check && (check->treeHouseBadgeFlag || check->IsTreeHouseCharge())));
}

void MenuCampaigns::UpdatePopups(const Bar& bar, DateTime now) {
  Quest_Campaign_.DispCampaign(open_ ? QuestMessages(open_->questDrawList, now) : Messages());
  CharaEdit_Campaign_.DispCampaign(open_ ? GrowthMessages() : Messages());
  Pvp_Campaign_.DispCampaign(open_ ? PvpMessages(bar.isPvpMarkShown) : Messages());
  Picnic_Campaign_.DispCampaign(open_ ? PicnicMessages(now) : Messages());
}

void MenuCampaigns::UpdateEventMarks(DateTime now) {
  // Erasing keeps the order by start, so the front is the earliest event left, and if it has not
  // started, none has. With events from 10 to 11 and 12 to 13, the mark is on at 10:30, off at
  // 11:00 when the first is erased, and on again at 12:00.
  if (open_) std::erase_if(open_->eventList, [&](const Shared<EventData>& event) { return event->endDatetime <= now; });
  Quest_Event_->SetActive(open_ && !open_->eventList.empty() && open_->eventList.front()->startDatetime <= now);
  // Fixed when the menu opened; a season that starts or ends meanwhile shows at the next opening.
  Pvp_Event_->SetActive(open_ && open_->pvpEvent);
}

void MenuCampaigns::UpdateGacha(DateTime now) {
  const std::optional<GachaPackList>& listed = DataManager::DmGacha().GetGachaPackDataList();
  // Runs with the menu closed too, so the list may already be there when it opens. The handle
  // keeps a second fetch from starting beside the first.
  if (!listed && !fetchingGacha_) fetchingGacha_ = host_.Start(FetchGachaList());
  bool isFree = false;
  if (listed && open_) {
    // Read once per opening, so a gacha seen in the meantime loses its mark only after the menu
    // has been opened again.
    if (!open_->newGacha)
      open_->newGacha = DataManager::DmGameStatus().MakeUserFlagData().GachaNewInfoData.DisplayedIDList();
    bool isNew = false;
    for (const Shared<GachaPackData>& gacha : *listed) {
      // A gacha still counts at the exact moment of its end.
      if (gacha->staticData->endDatetime < now) continue;
      isFree |= OffersFreePull(*gacha, now);
      isNew |= !open_->newGacha->contains(gacha->gachaId);
    }
    Gacha_New_->SetActive(isNew);
  }
  Gacha_Campaign_.DispCampaign(isFree ? Messages{"免費招待中！"} : Messages());
}

Routine MenuCampaigns::FetchGachaList() {
  co_await RequestsAnswered();
  // Asked again after the wait, since one of the requests waited for may have brought the list.
  if (!DataManager::DmGacha().GetGachaPackDataList()) DataManager::DmGacha().RequestGetGachaList();
  co_await RequestsAnswered();
}

Routine MenuCampaigns::FetchPicnicBadge() {
  co_await RequestsAnswered();
  const DataManagerPicnic& picnic = DataManager::DmPicnic();
  // Either source is enough for the badge, so the request goes out only when both are missing.
  if (!picnic.IsEnablePicnicData && !picnic.MenuBadgeData) DataManager::DmPicnic().RequestGetMenuBadgeData();
  co_await RequestsAnswered();
}

void MenuCampaigns::UpdatePicnicBadge(DateTime now) {
  DataManagerPicnic& picnic = DataManager::DmPicnic();
  bool isOutOfEnergy = false;
  // The full picnic data comes first, the smaller badge data stands in for it, and with neither
  // the badge stays hidden while the fetch runs. Energy is worked out for the current time, so the
  // badge can appear without a new answer.
  if (picnic.IsEnablePicnicData) {
    isOutOfEnergy = picnic.PicnicDynamicData().EnergyAt(now) <= 0;
  } else if (picnic.MenuBadgeData) {
    isOutOfEnergy = picnic.MenuBadgeData->EnergyAt(now) <= 0;
  } else if (!fetchingPicnic_) {
    fetchingPicnic_ = host_.Start(FetchPicnicBadge());
  }
  Picnic_Badge_->SetActive(isOutOfEnergy);
}
