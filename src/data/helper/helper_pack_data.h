// HelperPackData: another player, as a helper for a battle or as an entry of a follow list.
#pragma once

#include <string>
#include <vector>

#include "data/accessory/owned_accessory.h"
#include "data/chara/chara_pack_data.h"
#include "data/photo/photo_pack_data.h"
#include "net/protocol/helper.h"

struct HelperPackData {
  // What is lent for one attribute.
  struct HelperCharaSet {
    Shared<CharaPackData> helpChara;                   // Empty for an empty slot.
    std::vector<Shared<PhotoPackData>> helpPhotoList;  // By pocket; an empty handle is an empty pocket.
    bool equipAccessory = false;                       // Only follow lists tell this,
    Shared<OwnedAccessory> helpAccessory;              // and only helpers this.
  };

  static constexpr int HELP_ARRAY_SIZE = 7;

  HelperPackData() = default;
  explicit HelperPackData(const Shared<Protocol::Helper>& server);
  // Without photos, friend points and a favourite character.
  explicit HelperPackData(const Protocol::FollowsUser& server);
  // Lends that character in every slot.
  static Shared<HelperPackData> MakeTutorialDummy(int id, const std::string& nm);

  bool isDummy() const { return friendId < 1; }

  Shared<Protocol::Helper> helper;  // Empty for a dummy and for an entry of a follow list.
  int friendId = 0;
  std::string userName;
  int level = 0;
  int addPoint = 0;
  DateTime lastLoginTime;
  std::vector<HelperCharaSet> HelperCharaSetList;  // By attribute, ALL first.
  bool isReceiveFollow = false;                    // The other player follows this one.
  bool isSendFollow = false;
  DateTime receiveFollowTime;
  DateTime sendFollowTime;
  std::string comment;
  Shared<CharaPackData> FavoriteChara;
};
