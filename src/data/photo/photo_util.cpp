/*
 * Previews what feeding photos to another one yields, finds which photos and items have a running
 * bonus on a quest, and builds the question asked before a photo leaves its parties. The growth
 * preview reduces the photo packs to plain feed records, lets PhotoGrowRules add them up and walk
 * the levels, and copies the outcome into a result. The quest functions read the photo manager at
 * the current time, and two of them edit the list that the caller passes in. The release message
 * has one overload that works on given parties and one that collects the player's own.
 */
#include "data/photo/photo_util.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_photo.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_grow_rules.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"

namespace PhotoUtil {
namespace {

// Photos made for experience use a rate of their own from the same rarity row. The photo must have
// its static data and its rarity row, as both are dereferenced here.
int BaseExpOf(const PhotoPackData& feed) {
  const auto& rarity = *feed.staticData->rarityData;
  return feed.staticData->baseData.expPhotoType == PhotoDef::ExpPhotoType::Experience ? rarity.expPhotoStrengBase
                                                                                      : rarity.photoStrengBase;
}

}  // namespace

PhotoGrowTables PhotoManagerTables() {
  // Both functions look the manager up when they are called, so the tables keep no reference to it
  // and can be copied freely.
  return {.bonusExp = [](ItemDef::Rarity rarity) { return DataManager::DmPhoto().GetPhotoBonuExpData(rarity); },
          .expByNextLevel =
              [](int photoId, int level, int levelRank) {
                return DataManager::DmPhoto().GetExpByNextLevel(photoId, level, levelRank);
              }};
}

PhotoLevelupResult CalcPhotoGrow(const PhotoPackData& basePhoto,
                                 const std::vector<Shared<PhotoPackData>>& feedPhotoList,
                                 const PhotoGrowTables& tables) {
  PhotoLevelupResult result;
  // Has to come first: the feed records and the level walk below read the photo's id and its
  // starting level, experience and rank from the result.
  result.SetBasePhoto(basePhoto);
  // A material raises the rank if it is the same photo as the base or one made for limit breaks.
  // With base photo 10, a fed 10 counts and a fed 11 counts only if it is of that special type.
  // Rarities travel as integers here and are cast back for the bonus table and the result.
  const std::vector<PhotoGrowRules::FeedPhoto> feed = Select(feedPhotoList, [&](const Shared<PhotoPackData>& photo) {
    return PhotoGrowRules::FeedPhoto{
        .rarity = ToInt(photo->staticData->baseData.rarity),
        .level = photo->dynamicData.level,
        .levelRank = photo->dynamicData.levelRank,
        .expPerLevel = BaseExpOf(*photo),
        .raisesRank = photo->staticData->GetId() == result.itemId || IsLevelLimitOverPhoto(photo.Get())};
  });
  const PhotoGrowRules::FeedTotal total =
      PhotoGrowRules::SumFeed(feed, [&](int rarity) { return tables.bonusExp(static_cast<ItemDef::Rarity>(rarity)); });
  result.BonusRrityList = Select(total.bonusRarities, [](int rarity) { return static_cast<ItemDef::Rarity>(rarity); });

  // The level cap and the cost of a level are passed as functions of the rank, so the walk can ask
  // about a rank other than the one the base photo has now. The cost comes from the given tables,
  // the cap from the base photo itself.
  const PhotoGrowRules::GrowOutcome after = PhotoGrowRules::WalkLevels(
      {.level = result.befLevel, .exp = result.befExp, .levelRank = result.befLevelRank}, total,
      [&](int levelRank) { return basePhoto.calcLimitLevel(levelRank); },
      [&](int level, int levelRank) { return tables.expByNextLevel(result.itemId, level, levelRank); });
  result.level = after.level;
  result.exp = after.exp;
  result.levelRank = after.levelRank;
  result.limitLevel = after.limitLevel;
  return result;
}

std::vector<CalcPhotoBonusResult> GetCalcPhotoBonusResultDeck(const QuestOnePackData* qopd,
                                                              const PhotoList& effectPhotoList) {
  if (!qopd || !qopd->questOne) return {};
  const DataManagerPhoto& photos = DataManager::DmPhoto();
  // One moment serves both queries, so a bonus that ends between them can't be counted in one and
  // missed in the other.
  const DateTime now = TimeManager::Now();
  const std::vector<int> running = photos.GetPhotoBonusTargetItemIdByTime(now);
  std::vector<CalcPhotoBonusResult> results = photos.CalcPhotoBonus(effectPhotoList, now, nullptr);
  const OrderedSet<int> drops = qopd->questOne->DropItemList();
  std::erase_if(results, [&](const CalcPhotoBonusResult& result) { return drops.count(result.targetItemId) == 0; });
  // Runs after the filter above and adds what the photos don't give. Say the quest drops 5, 7 and
  // 9, bonuses run for 5 and 7, and the photos give 5 and 8: the filter removes 8, 7 is added with
  // its other fields at their defaults, and 9 gets no entry.
  for (const int itemId : drops) {
    const bool given =
        std::ranges::any_of(results, [itemId](const auto& result) { return result.targetItemId == itemId; });
    if (Contains(running, itemId) && !given) results.push_back({.targetItemId = itemId});
  }
  return results;
}

namespace {

// The first running drop effect of the photo's card, whatever quest it is for.
std::optional<PhotoDropItemData> FirstRunningDropEffect(const PhotoPackData& photo) {
  // The order of the manager's list decides when a card has several running effects; the later
  // ones are not looked at.
  for (const PhotoDropItemData& effect : DataManager::DmPhoto().GetPhotoQuestDropItemList(TimeManager::Now())) {
    if (effect.PhotoId == photo.dynamicData.photoId) return effect;
  }
  return std::nullopt;
}

}  // namespace

PhotoList GetDropItemEffectPhotoDeck(const QuestOnePackData* qopd, PhotoList& dropItemEffectPhotoList) {
  if (!qopd || !qopd->questOne) return {};
  // Collects the cards first, so a photo with several effects stays if any one of them is for this
  // quest.
  std::vector<int> cards;
  for (const PhotoDropItemData& effect : DataManager::DmPhoto().GetPhotoQuestDropItemList(TimeManager::Now())) {
    if (effect.TargetId == qopd->questOne->questId) cards.push_back(effect.PhotoId);
  }
  std::erase_if(dropItemEffectPhotoList,
                [&](const Shared<PhotoPackData>& photo) { return !Contains(cards, photo->dynamicData.photoId); });
  // The caller's list is already trimmed at this point; the return value is a copy of it, so
  // changing one list later leaves the other as it is.
  return dropItemEffectPhotoList;
}

// An empty pocket adds nothing. Duplicates are not checked: the same photo passed twice is listed
// twice.
void RefDropItemEffectPhotoList(PhotoList& dropItemEffectPhotoList, const Shared<PhotoPackData>& epd, bool isHelper) {
  if (!epd) return;
  const std::optional<PhotoDropItemData> effect = FirstRunningDropEffect(*epd);
  if (effect && (!isHelper || effect->HelperEnabled)) dropItemEffectPhotoList.push_back(epd);
}

std::string ConfirmReleasePhotoDeckMessage(std::int64_t photoDataId,
                                           const std::vector<std::vector<Shared<UserDeckData>>>& decks,
                                           const std::vector<LoanPackData>& loans) {
  // The labels are matched to `decks` by index, so both must keep the same order.
  const std::vector<std::string> labels{PrjUtil::PARTY_FORMATION, PrjUtil::PvP_FORMATION, PrjUtil::TRAINING_FORMATION};
  const auto mark = [](const std::string& label) {
    return PrjUtil::ColorRedStartTag + label + " " + PrjUtil::ColorEndTag;
  };
  std::string places;
  // Stops at the shorter of the two lists, so parties without a label are ignored. A label appears
  // once however many parties of its category hold the photo.
  for (int category = 0; category < std::min(Count(decks), Count(labels)); ++category) {
    const bool held = std::ranges::any_of(decks.at(category), [photoDataId](const Shared<UserDeckData>& deck) {
      return std::ranges::any_of(deck->equipPhotoList,
                                 [photoDataId](const auto& slot) { return Contains(slot, photoDataId); });
    });
    if (held) places += mark(labels.at(category));
  }
  if (std::ranges::any_of(
          loans, [photoDataId](const LoanPackData& loan) { return Contains(loan.photoDataIdList, photoDataId); })) {
    places += mark(PrjUtil::HELPER_FRIENDS);
  }
  // A photo in the first and third categories gives two red labels, each followed by a space, and
  // then this text. With no holder the message starts at the fixed text.
  return places + "編成中。\n此相片將從所有隊伍編成中移除\n確定進行嗎？";
}

std::string ConfirmReleasePhotoDeckMessage(std::int64_t photoDataId) {
  const DataManagerDeck& decks = DataManager::DmDeck();
  return ConfirmReleasePhotoDeckMessage(
      photoDataId,
      {decks.GetUserDeckList(UserDeckData::Category::NORMAL), decks.GetUserDeckList(UserDeckData::Category::PVP),
       decks.GetUserDeckList(UserDeckData::Category::TRAINING)},
      DataManager::DmUserInfo().loanPackList);
}

}  // namespace PhotoUtil
