// CharaContactStatic: a collectable touch reaction of a character in the home room, as an item.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_static_base.h"
#include "data/mst/mst_chara.h"

// Presents one table row through the item interface. It keeps a handle to the row and reads the
// values on each call, so the row must be present for the object's whole life.
class CharaContactStatic final : public ItemStaticBase {
 public:
  // The row's number is cast straight to this enum, so the order is part of the data format: 2 is
  // STAND_TAP. Inserting a name in the middle would shift the meaning of existing rows.
  MEMBER_ENUM(Situation, INVALID, STAND_NEGLECT, STAND_TAP, STAND_STROKING, SLEEP_TAP, SITDOWN_TAP, STAND_OUT_TAP);

  explicit CharaContactStatic(MstRow<MstCharaMotionItemData> row) : mstCharaMotionItemData_(std::move(row)) {}

  int GetId() const override { return Row().id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::CHARA_CONTACT; }
  std::string GetName() const override { return Row().name; }
  std::string GetInfo() const override { return Row().flavorText; }
  ItemDef::Rarity GetRarity() const override { return static_cast<ItemDef::Rarity>(Row().rarity); }
  int GetStackMax() const override { return Row().stackMax; }
  std::string GetIconName() const override { return "Texture2D/Icon_Fureai/" + Row().iconName; }
  int GetSalePrice() const override { return 0; }

  int CharaId() const { return Row().charaId; }
  // Whether it is listed before it is owned.
  bool IsNotHaveDisp() const { return Row().notHaveDisp != 0; }
  // Whether it is owned from the start.
  bool IsDefaultItem() const { return Row().defaultFlag != 0; }
  int SortPriority() const { return Row().priority; }
  Situation SituationType() const { return static_cast<Situation>(Row().situationType); }
  // This and FacePackId return references into the row, valid only as long as the row itself.
  const std::string& MotionKey() const { return Row().motionKey; }
  const std::string& FacePackId() const { return Row().facePackId; }

  std::vector<std::string> VoiceKeyList() const {
    // The keys are copies, so the erase below leaves the row untouched, and those that remain keep
    // the column order.
    std::vector keys{Row().voiceKey01, Row().voiceKey02, Row().voiceKey03, Row().voiceKey04, Row().voiceKey05};
    std::erase(keys, "");
    return keys;
  }

 private:
  const MstCharaMotionItemData& Row() const { return *mstCharaMotionItemData_; }

  MstRow<MstCharaMotionItemData> mstCharaMotionItemData_;
};
