// ItemDef: the one id space of everything a player can own, where the range of an id tells its kind.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enums.h"

namespace CharaDef {
enum class AttributeType : int;
}

namespace ItemDef {

NAMED_ENUM(Kind, INVALID, CHARA, PHOTO, NPC, PROMOTE = 11, EXP_ADD, RANK_UP, PHOTO_FRAME_UP, ARTS_UP, STONE, COMMON,
           STAMINA_RECOVERY, FURNITURE, CLOTHES, PRESET, MASTER_SKILL, EVENT_ITEM, COMMON_RESERVE, GROWTH_MASTERSKILL,
           KIZUNA_LIMITRELEASEITEM, ACCESSORY_RELEASEITEM, GROWTH_RESERVE, GACHA_TICKET, ACCESSORY_ITEM, LOTTERY_ITEM,
           PELKABOARD, CHARA_CONTACT, PICNIC_PLAYITEM, PROMOTE_EXT, TREEHOUSE_FURNITURE, ENEMY_CHARA = 1001,
           PERFORMANCE_ONLY_OBJECT);
NAMED_ENUM(Rarity, INVALID, STAR1, STAR2, STAR3, STAR4, STAR5);

inline constexpr int ITEM_ID_INVALID = 0;
inline constexpr int ITEM_ID_STONE_FREE = 30001;
inline constexpr int ITEM_ID_STONE_CHARGE = 30002;
// Its count is always the sum of the free and the paid stones.
inline constexpr int ITEM_ID_STONE_UNION = 30100;
inline constexpr int ITEM_ID_T_COIN = 30101;
inline constexpr int ITEM_ID_FRIEND_POINT = 30102;
inline constexpr int CONVERT_PYROXENE_LARGE_ITEM_ID = 30104;
inline constexpr int CONVERT_PYROXENE_SMALL_ITEM_ID = 30119;
inline constexpr int ITEM_ID_CLOTH_COIN = 30130;
inline constexpr int ITEM_ID_TRAINING_COIN = 30133;
inline constexpr int ITEM_ID_GACHA_TICKET_RARITY4 = 100003;

// The stack size of kinds that have no limit of their own.
inline constexpr int kUnlimitedStack = 99'999'999;
inline constexpr const char* kIconFolder = "Texture2D/Icon_Item/";

struct KindData {
  Kind kind;
  int startId;
  int endId;  // Inclusive.
};

inline constexpr auto KindRange = std::to_array<KindData>({
    {Kind::INVALID, 0, 0},
    {Kind::CHARA, 1, 1000},
    {Kind::NPC, 1001, 2000},
    {Kind::PHOTO, 2001, 10000},
    {Kind::RANK_UP, 10001, 11000},
    {Kind::PHOTO_FRAME_UP, 11001, 12000},
    {Kind::ARTS_UP, 12001, 13000},
    {Kind::EXP_ADD, 13001, 14000},
    {Kind::PROMOTE, 14001, 14500},
    {Kind::PELKABOARD, 15001, 16000},
    {Kind::PROMOTE_EXT, 14501, 15000},
    {Kind::PROMOTE_EXT, 16001, 17000},
    {Kind::GROWTH_MASTERSKILL, 17001, 17100},
    {Kind::KIZUNA_LIMITRELEASEITEM, 17101, 17200},
    {Kind::ACCESSORY_RELEASEITEM, 17201, 17300},
    {Kind::GROWTH_RESERVE, 17301, 20000},
    {Kind::ENEMY_CHARA, 20001, 30000},
    {Kind::STONE, 30001, 30100},
    {Kind::COMMON, 30101, 31000},
    {Kind::STAMINA_RECOVERY, 31001, 32000},
    {Kind::COMMON_RESERVE, 32001, 40000},
    {Kind::PERFORMANCE_ONLY_OBJECT, 40001, 41000},
    {Kind::FURNITURE, 50001, 70000},
    {Kind::CLOTHES, 70001, 80000},
    {Kind::MASTER_SKILL, 80001, 90000},
    {Kind::EVENT_ITEM, 90001, 100000},
    {Kind::GACHA_TICKET, 100001, 110000},
    {Kind::ACCESSORY_ITEM, 110001, 120000},
    {Kind::PRESET, 200001, 300000},
    {Kind::LOTTERY_ITEM, 300001, 400000},
    {Kind::PICNIC_PLAYITEM, 400001, 410000},
    {Kind::CHARA_CONTACT, 500001, 600000},
    {Kind::TREEHOUSE_FURNITURE, 600001, 700000},
    {Kind::CLOTHES, 1000001, 2000000},
});

constexpr Kind Id2Kind(int id) {
  for (const KindData& range : KindRange) {
    if (range.startId <= id && id <= range.endId) return range.kind;
  }
  return Kind::INVALID;
}

// Whether the shop groups this kind with the growth materials.
constexpr bool IsGrowKindByShop(Kind kind) {
  return kind == Kind::PROMOTE || kind == Kind::RANK_UP || kind == Kind::PHOTO_FRAME_UP || kind == Kind::ARTS_UP ||
         kind == Kind::PROMOTE_EXT;
}

// What one experience item does for a character.
struct AddCharaLevelExp {
  std::int64_t addExp = 0;
  int needGold = 0;
  int ratioByAttribute = 0;  // Percent.
};

// All zeros for an item that gives no experience.
AddCharaLevelExp GetAddCharaLevelExpBase(int itemId, CharaDef::AttributeType attribute);
int GetAddCharaLevelExpRatio(int itemId, CharaDef::AttributeType attribute);

}  // namespace ItemDef
