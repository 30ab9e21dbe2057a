/*
 * Turns a character's data, the player's quest records and the event data into the texts and marks
 * of an icon, and keeps no state of its own. SortValue picks the text for a sort type: it formats
 * levels, dates and bond itself and hands the stat figures to StatValue. GainsMoreExp and
 * EventBonusOf look a character's id up in the event data. EpisodeOf judges one story slot by
 * combining IsEpisodeOpen with the records of the slot's quests. SortValue and LevelText need a
 * character whose dynamicData is set.
 */
#include "ui/icons/chara_icon_rules.h"

#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/numbers.h"

namespace CharaIconRules {
namespace {

using SortFilterDefine::SortType;

// This episode opens with the level of her arts, the others with her bond.
constexpr int kArtsEpisode = 3;

std::string StatValue(const CharaPackData& chara, SortType sortType, bool named, bool withBoard) {
  const PrjUtil::ParamPreset stats = PrjUtil::CalcParamByChara(*chara.dynamicData);
  // Without the board a default-constructed bonus stands in, so the cases below can add it either
  // way. With it, the bonus depends on the character's attribute.
  const PelkaBoardBonusParam board =
      withBoard ? DataManager::DmPelkaBoard().BonusOf(chara.staticData->baseData.attribute) : PelkaBoardBonusParam();
  const auto line = [named](std::string_view name, const auto& value) {
    return fmt::format("{}{}", named ? name : "", value);
  };
  switch (sortType) {
    case SortType::HP:
      return line("體力　", stats.hp + board.Hp);
    case SortType::ATK:
      return line("攻擊　", stats.atk + board.Attack);
    case SortType::DEF:
      return line("防禦　", stats.def + board.Difence);
    case SortType::PELKA_STATUS:
      return line("珮卡評價　", stats.totalParam() + board.PelkaStatus());
    case SortType::AVOIDANCE:
      // Avoidance is held in tenths of a percent: 118 from the stats and 7 from the board make
      // 125, shown as 12.5％.
      return line("迴避　", FormatNumber((stats.avoid + board.Avoid) / 10.0, "0.0") + "％");
    // Of the types that SortValue sends here, PLASM_POINT is the one left. It takes nothing from
    // the stats or the board.
    default:
      return line("氣力　", chara.staticData->baseData.plasmPoint);
  }
}

// An id without quest data gives false, so callers need not check the quest first.
bool IsGrowthQuest(const EventData& event, int questOneId) {
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  return quest && Contains(event.GrowthQuestGroupList, quest->questGroup->questGroupId) &&
         Contains(quest->questGroup->questOneList, quest->questOne);
}

bool IsEpisodeOpen(const CharaPackData& chara, const QuestStaticQuestGroup& group, int index) {
  // This slot looks at the arts level of the character shown, not of the one that the group names.
  if (index == kArtsEpisode) return chara.dynamicData->artsLevel >= group.targetCharaArtsLevel();
  if (group.targetCharaKizunaLevel() == 0) return true;
  // The bond that counts is that of the group's own character. If the player does not have her,
  // her initial data are measured instead, so a missing character is treated as a beginner.
  Shared<CharaPackData> teller = DataManager::DmChara().GetUserCharaData(group.charaId);
  if (!teller) teller = CharaPackData::MakeInitial(group.charaId);
  return teller->dynamicData && teller->dynamicData->kizunaLevel >= group.targetCharaKizunaLevel();
}

}  // namespace

std::string LevelText(const CharaPackData& chara, int level) {
  return fmt::format("Lv.{}/{}", level, chara.dynamicData->limitLevel);
}

std::string SortValue(const CharaPackData& chara, SortType sortType, bool named, bool withBoard) {
  using enum SortType;
  const CharaDynamicData& grown = *chara.dynamicData;
  switch (sortType) {
    case LEVEL:
    case RARITY:
    case LOGIN:
    case NAME:
    case PHOTO_POCKET:
    case WILD_RELEASE:
      return LevelText(chara, grown.level);
    case HP:
    case ATK:
    case DEF:
    case PELKA_STATUS:
    case AVOIDANCE:
    case PLASM_POINT:
      return StatValue(chara, sortType, named, withBoard);
    case NEW:
      return TimeManager::FormattedTime(grown.insertTime, TimeManager::Format::yyyyMMdd);
    case KIZUNA:
      if (!named) return fmt::format("友好值Lv.{}", grown.kizunaLevel);
      return fmt::format("友好值Lv.{}/{}", grown.kizunaLevel,
                         CharaStaticBase::maxKizunaLevel() + grown.kizunaLimitOverNum);
    // Other sort types have no value to show and give an empty text.
    default:
      return {};
  }
}

// The event must exist, be enabled and be of the growth category before the quest or the character
// is looked at.
bool GainsMoreExp(int charaId, int eventId, const DetailParamSetting* detail, int bonusQuest) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId);
  if (!event || !event->IsEnableEvent() || event->eventCategory != EventCategory::Growth) return false;
  // A given `detail` takes precedence over `bonusQuest`. With neither, the quest check is skipped
  // and the event alone decides.
  if ((detail || bonusQuest > 0) && !IsGrowthQuest(*event, detail ? detail->selectQuestOneId : bonusQuest))
    return false;
  // The character picked for the event counts as well as those on its fixed list.
  return event->SelectGrowthCharaData.Id() == charaId ||
         Contains(Select(event->GrowthCharaList, &EventData::Bonus::Id), charaId);
}

EventBonus EventBonusOf(int charaId, int eventId, int bonusQuest) {
  // Stays empty when neither the event nor a known quest is given; the loop then goes through the
  // bonus list of no particular event.
  std::optional<int> event;
  if (eventId > 0) {
    event = eventId;
  } else if (bonusQuest > 0 && DataManager::DmQuest().GetQuestOnePackData(bonusQuest)) {
    event = GetEventId(bonusQuest, false);
  }
  const DataManagerChara& charas = DataManager::DmChara();
  EventBonus found;
  for (const BonusCharaData& bonus : event ? charas.GetBonusCharaDataList(*event) : charas.GetBonusCharaDataList()) {
    // A character can have several entries. One pick-up among them is enough, so a later plain
    // entry must not reset the flag.
    if (bonus.charaId == charaId) found = {.any = true, .pickUp = found.pickUp || bonus.pickUpFlg};
  }
  return found;
}

Episode EpisodeOf(const CharaPackData& chara, const QuestStaticQuestGroup& group, int index) {
  using enum Episode::State;
  const bool open = IsEpisodeOpen(chara, group, index);
  bool allClear = true;
  for (const Shared<QuestStaticQuestOne>& quest : group.questOneList) {
    const Shared<QuestDynamicQuestOne> record = DataManager::DmQuest().QuestDynamicData->Find(quest->questId);
    // A quest without a record locks the slot at once, even if the quests before it are cleared.
    if (!record) return {kLocked};
    // The first new quest decides for an open slot. For a closed one it merely keeps `allClear`
    // false, as NEW is not CLEAR or above.
    if (open && record->status() == QuestOneStatus::NEW) return {.state = kOpen, .isNew = true};
    allClear &= record->status() >= QuestOneStatus::CLEAR;
  }
  // Completion outranks the level condition: a slot whose quests are all cleared stays complete
  // even where IsEpisodeOpen is false. With one quest cleared and one begun, it is open or locked
  // as `open` says.
  return {allClear ? kComplete : open ? kOpen : kLocked};
}

}  // namespace CharaIconRules
