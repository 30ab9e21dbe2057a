// CharaDynamicData: how far one player has raised one character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/chara/chara_promote.h"
#include "engine/base/collections.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

struct OwnedAccessory;
class CharaStaticData;
struct PhotoPackData;

namespace ORVFW::HttpRequest::Protocol {
struct Chara;
struct FollowsChara;
}  // namespace ORVFW::HttpRequest::Protocol

class CharaDynamicData {
 public:
  MEMBER_ENUM(CharaOwnerType, Undefined, User, Helper);

  // One photo pocket.
  struct PPParam {
    // The rate as a factor: "1.00".
    std::string HpRatio2String() const;
    std::string AtkRatio2String() const;
    std::string DefRatio2String() const;
    // What a photo gives in this pocket, and how much of that the pocket adds.
    PrjUtil::ParamPreset CalcPhotoParam(const PrjUtil::ParamPreset& photoParam) const;
    PrjUtil::ParamPreset CalcPhotoParam(const PhotoPackData& photoPack) const;
    PrjUtil::ParamPreset DiffCalcPhotoParam(const PrjUtil::ParamPreset& photoParam) const;
    PrjUtil::ParamPreset DiffCalcPhotoParam(const PhotoPackData& photoPack) const;

    bool Flag = false;  // Open.
    int Step = 0;       // How many of the opened steps fell to this pocket.
    // Percent of the photo's values.
    int Hp = 100;
    int Atk = 100;
    int Def = 100;
  };

  static constexpr int kPhotoPocketCount = 4;
  static constexpr int ArtsMaxEnableClearScenarioNum = 4;
  static constexpr int ArtsMaxScenarioOpenArtsLevel = 5;

  // From accumulated experience to the experience within the level that it reaches.
  static std::int64_t ConvertExp(int charaId, std::int64_t exp);
  static std::int64_t ConvertKizunaExp(int charaId, std::int64_t kizunaExp);

  // Keeps an accessory that is set already: from then on the accessory manager points it at its shared record.
  void UpdateByServer(const ORVFW::HttpRequest::Protocol::Chara& chara);
  void UpdateByServer(const ORVFW::HttpRequest::Protocol::FollowsChara& chara);

  int PhotoFrameTotalStep() const { return innerPhotoFrameTotalStep_; }
  // Deals the steps out to the pockets in turn.
  void SetPhotoFrameTotalStep(int steps) { OpenPockets(steps); }
  // A record whose steps were never set gets its first step here.
  const std::vector<PPParam>& PhotoPocket() const;

  // Whether the owned rank items cover every remaining rank step; with `justIsFalse`, whether some would be left over.
  bool CheckCharaRankMaxConversion(bool justIsFalse) const;
  // The level cap at this rank without level-limit releases.
  int limitLevelRankMax() const;
  std::int64_t haveNextExp() const { return ConvertExp(id, exp); }
  bool miracleAvailable() const { return artsLevel > 0; }
  bool isArtsMaxEnable() const { return clearScenarioNum >= ArtsMaxEnableClearScenarioNum; }
  int limitMiracleLevel() const;
  bool IsPromoteSlotFilled(int slot) const { return HasIndex(promoteFlag, slot) && promoteFlag[slot]; }
  Shared<CharaStaticData> StaticData() const;
  std::string IconName() const;
  std::string MiniIconName() const;

  CharaOwnerType OwnerType{};
  int id = 0;
  int level = 0;
  int levelLimitId = 0;  // Level-limit releases done.
  int limitLevel = 0;
  std::int64_t exp = 0;  // Within the current level, as kizunaExp is.
  int kizunaLevel = 0;
  std::int64_t kizunaExp = 0;
  int kizunaLimitOverNum = 0;
  int rank = 0;
  int promoteNum = 0;                                                                 // Completed stages.
  std::vector<bool> promoteFlag = std::vector<bool>(CharaPromotePreset::kSlotCount);  // Of the stage in progress.
  int artsLevel = 0;
  bool accessoryOpen = false;
  Shared<OwnedAccessory> accessory;
  bool dispAccessoryEffect = false;
  bool favoriteFlag = false;
  int equipClothesId = 0;  // 0 is the character's own look.
  std::vector<int> haveClothesIdList;
  int selectFaceIconId = 0;
  DateTime insertTime;
  int clearScenarioNum = 0;
  OrderedSet<int> haveContactItemIdList;

 private:
  void OpenPockets(int steps) const;
  std::string IconSuffix() const;

  mutable int innerPhotoFrameTotalStep_ = 0;
  mutable std::vector<PPParam> innerPhotoPocketList_;
};
