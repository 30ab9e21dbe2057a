/*
 * Builds the record of another player from either of two server messages, or makes one up from a
 * character id. A Helper brings characters with photos and accessories; a FollowsUser brings
 * characters and only whether an accessory is worn. Shared templates read what both messages have
 * in common. Characters and photos are marked as owned by a helper, and empty slots stay as nulls,
 * so users of the sets must expect them.
 */
#include "data/helper/helper_pack_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_levels.h"
#include "engine/base/numbers.h"

using PrjUtil::ConvertTimeToDateTime;

namespace {

// From a Chara or a FollowsChara; empty for an empty slot.
Shared<CharaPackData> MakeChara(const auto& record) {
  if (record.chara_id == CharaDef::INVALID_CHARA_ID) return nullptr;
  const auto data = MakeShared<CharaDynamicData>();
  data->OwnerType = CharaDynamicData::CharaOwnerType::Helper;
  data->UpdateByServer(record);
  return MakeShared<CharaPackData>(data);
}

Shared<PhotoPackData> MakePhoto(const Protocol::Photo& record) {
  // An empty pocket becomes a null in the photo list instead of being left out, so the later
  // photos keep their positions.
  if (record.item_id == ItemDef::ITEM_ID_INVALID) return nullptr;
  PhotoDynamicData data{.OwnerType = PhotoDynamicData::PhotoOwnerType::Helper};
  data.UpdateByServer(record);
  return MakeShared<PhotoPackData>(data);
}

// The characters of made-up players are authored, and may claim any number of pocket steps.
void ClampPockets(const Shared<CharaPackData>& chara) {
  if (!chara || !chara->staticData) return;
  const int most = CharaLevels::PocketTable(chara->staticData->baseData).PpStepMax;
  // With a maximum of 4, a claimed 9 becomes 4 and a 0 becomes 1. Without static data there is no
  // table to take the maximum from, hence the early return.
  chara->dynamicData->SetPhotoFrameTotalStep(Clamp(chara->dynamicData->PhotoFrameTotalStep(), 1, most));
}

// What a Helper and a FollowsUser have in common.
void ReadPlayer(HelperPackData& pack, const auto& record) {
  pack.friendId = record.friend_id;
  pack.userName = record.user_name;
  pack.level = record.level;
  pack.lastLoginTime = ConvertTimeToDateTime(record.last_login_time);
  pack.isReceiveFollow = record.is_receive_follow != 0;
  pack.isSendFollow = record.is_send_follw != 0;
  pack.receiveFollowTime = ConvertTimeToDateTime(record.is_receive_follow_datetime);
  pack.sendFollowTime = ConvertTimeToDateTime(record.is_send_follw_datetime);
  pack.comment = record.comment;
}

}  // namespace

HelperPackData::HelperPackData(const Shared<Protocol::Helper>& server)
    : helper(server), addPoint(server->add_point), FavoriteChara(MakeChara(server->favorite_chara)) {
  // Comes before the loop, so that the player's fields are filled in when isDummy() is asked.
  ReadPlayer(*this, *server);
  for (const Protocol::Chara& record : server->help_charas) {
    // An empty character slot still adds a set, with a null helpChara, so positions match the
    // server's.
    HelperCharaSet set{.helpChara = MakeChara(record), .helpPhotoList = Select(record.photo_list, MakePhoto)};
    if (record.accessory) set.helpAccessory = MakeShared<OwnedAccessory>(*record.accessory);
    if (isDummy()) ClampPockets(set.helpChara);
    HelperCharaSetList.push_back(std::move(set));
  }
}

HelperPackData::HelperPackData(const Protocol::FollowsUser& server) {
  ReadPlayer(*this, server);
  for (const Protocol::FollowsChara& record : server.help_charas) {
    const auto chara = MakeChara(record);
    // An empty slot counts as wearing nothing, even if the record says 1. The photo list stays
    // empty, as none is read from this message.
    HelperCharaSetList.push_back({.helpChara = chara, .equipAccessory = chara && record.acessory_equip == 1});
  }
}

Shared<HelperPackData> HelperPackData::MakeTutorialDummy(int id, const std::string& nm) {
  const auto dummy = MakeShared<HelperPackData>();
  // Character 1 gives friendId -1; the same id picks the character for each set below.
  dummy->friendId = -id;
  dummy->userName = PrjUtil::MakeMessage(nm.empty() ? "隊長" : nm);
  dummy->comment = PrjUtil::MakeMessage("請多指教");
  dummy->level = 1;
  dummy->lastLoginTime = TimeManager::Now();
  dummy->HelperCharaSetList.resize(HELP_ARRAY_SIZE);
  for (HelperCharaSet& set : dummy->HelperCharaSetList) {
    // Each set gets its own MakeDummy call, and the owner is then set to Helper as in MakeChara.
    set.helpChara = CharaPackData::MakeDummy(id);
    set.helpChara->dynamicData->OwnerType = CharaDynamicData::CharaOwnerType::Helper;
    // One null for each pocket, the same form that MakePhoto gives to empty ones.
    set.helpPhotoList.resize(CharaDynamicData::kPhotoPocketCount);
  }
  return dummy;
}
