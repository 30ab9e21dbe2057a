/*
 * Builds a load request by turning a character's id and costume number into the name of its body
 * model.
 */
#include "render/chara/chara_model_param.h"

#include "data/chara/data_manager_chara.h"
#include "data/item/item_def.h"

namespace {

// a to z, then aa, ab and so on.
std::string CostumeLetters(int clothImageId) {
  constexpr int kLetters = 26;
  std::string letters;
  // There is no letter for zero, hence the -1: 25 gives "z", 26 gives "aa" and 27 gives "ab". A
  // negative number gives no letters.
  for (int rest = clothImageId; rest >= 0; rest = rest / kLetters - 1) {
    letters.insert(letters.begin(), static_cast<char>('a' + rest % kLetters));
  }
  return letters;
}

std::string BodyNameOf(int charaId, int clothImageId) {
  switch (ItemDef::Id2Kind(charaId)) {
    case ItemDef::Kind::CHARA:
    case ItemDef::Kind::NPC:
      return fmt::format("ch_{:04}_{}", DataManagerChara::CharaId2ModelId(charaId), CostumeLetters(clothImageId));
    case ItemDef::Kind::ENEMY_CHARA:
    case ItemDef::Kind::PERFORMANCE_ONLY_OBJECT:
      // These kinds have five digits and one costume, so clothImageId is ignored.
      return fmt::format("ch_{:05}_a", DataManagerChara::CharaId2ModelId(charaId));
    default:
      return "ch_0001_a";
  }
}

}  // namespace

CharaModelParam CharaModelParam::CreaateByCharaId(int charaId, int clothImageId, bool longSkirt, bool isShadow) {
  return {BodyNameOf(charaId, clothImageId), longSkirt, isShadow};
}
