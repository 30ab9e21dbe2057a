// PhotoUtil: the rules about photos that several screens share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/deck/user_deck_data.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_levelup_result.h"
#include "data/photo/photo_pack_data.h"
#include "data/user/loan_pack_data.h"

struct QuestOnePackData;

namespace PhotoUtil {

// The reasons printed over a disabled photo icon; the first stands for the level of a pocket that has none.
inline constexpr const char* PhotoPocketNotReleasedText = "未解放";
inline constexpr const char* NoSelectedText = "無法選擇";
inline constexpr const char* PhotoTypeText = "相片類型";
inline constexpr const char* FriendsText = "朋友";
inline constexpr const char* SamePhotoText = "同一相片";
inline constexpr const char* NoFormationText = "無法編成";
inline constexpr const char* NoStrengthenText = "非強化對象";

// A photo that only raises another's limit-break count.
inline bool IsLevelLimitOverPhoto(const PhotoPackData* ppd) {
  return ppd && ppd->staticData && ppd->staticData->baseData.expPhotoType == PhotoDef::ExpPhotoType::LevelLimitOver;
}

// The tables that a growth preview reads; the photo manager's by default.
struct PhotoGrowTables {
  // The extra experience of every tenth level-1 material of a rarity.
  std::function<int(ItemDef::Rarity rarity)> bonusExp;
  // The experience from `level` to the next, 0 at the limit of the rank or the end of the table.
  std::function<std::int64_t(int photoId, int level, int levelRank)> expByNextLevel;
};
PhotoGrowTables PhotoManagerTables();

// Where feeding `feedPhotoList` to `basePhoto` would take it; neither photo changes.
PhotoLevelupResult CalcPhotoGrow(const PhotoPackData& basePhoto,
                                 const std::vector<Shared<PhotoPackData>>& feedPhotoList,
                                 const PhotoGrowTables& tables = PhotoManagerTables());

using PhotoList = DataManagerPhoto::PhotoList;
using CalcPhotoBonusResult = DataManagerPhoto::CalcPhotoBonusResult;

// The item bonuses that the photos give on the quest, then a zero entry for each other item that the quest drops and
// whose bonus runs now, so that a summary can name every such item. Without a quest, none. The callers pass only the
// photos that count: those in open pockets, a bond photo only on its own character.
std::vector<CalcPhotoBonusResult> GetCalcPhotoBonusResultDeck(const QuestOnePackData* qopd,
                                                              const PhotoList& effectPhotoList);
// Keeps in `dropItemEffectPhotoList` the photos whose running drop effect is for this quest, and returns them; without
// a quest it returns none and leaves the list alone.
PhotoList GetDropItemEffectPhotoDeck(const QuestOnePackData* qopd, PhotoList& dropItemEffectPhotoList);
// Adds `epd` to the list when its first running drop effect works, for a helper's photo only when it says so.
void RefDropItemEffectPhotoList(PhotoList& dropItemEffectPhotoList, const Shared<PhotoPackData>& epd, bool isHelper);

// The parties and loan sets that hold the photo, by category, and the question whether to take it out of all of
// them. `decks` are the parties of NORMAL, PVP and TRAINING, in that order.
std::string ConfirmReleasePhotoDeckMessage(std::int64_t photoDataId,
                                           const std::vector<std::vector<Shared<UserDeckData>>>& decks,
                                           const std::vector<LoanPackData>& loans);
// The same for the player's own parties and loan sets.
std::string ConfirmReleasePhotoDeckMessage(std::int64_t photoDataId);

inline constexpr const char* ConfirmReleasePhotoDeckTitle = "確認解除編成";

}  // namespace PhotoUtil
