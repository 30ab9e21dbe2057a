/*
 * Keeps the picnic's state as the server reports it and sends the commands that change it.
 * Commands with a full answer share SendForPicnicData, which replaces the dynamic data, works out
 * what was gained and then merges the assets into the player's belongings. The menu badge has a
 * lighter request that fills only its own snapshot. The start time takes a separate route, as two
 * flags that each carry half of a 64-bit tick count. The static tables must be loaded before the
 * first full answer, because sorting the gains reads them.
 */
#include "data/picnic/data_manager_picnic.h"

#include "core/push/local_push_util.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/base/numbers.h"
#include "net/typed_command.h"

namespace {

constexpr int kFlagCategory = ToInt(NewFlgCategory::PICNIC);
// These ids tell the two halves apart both when sending and when reading back, so a changed value
// would no longer match flags already stored.
constexpr int kLowHalfFlag = 1;
constexpr int kHighHalfFlag = 2;
constexpr int kHalfBits = 32;

// The values of isSkipUpdata.
constexpr int kFullRefresh = 0;
constexpr int kBadgeOnly = 1;

// 0 when the item is no character's rank item.
int CharaWhoDrops(int itemId) {
  const auto chara = FirstWhere(DataManager::DmChara().CharaStaticDataList(),
                                [itemId](const auto& one) { return one->baseData.rankItemId == itemId; });
  return chara ? chara->GetId() : 0;
}

void ApplyPassBonus(std::vector<DataManagerPicnic::CharaData>& slots) {
  const auto pass = DataManager::DmMonthlyPack().nowPackData.MonthlypackData();
  if (!pass) return;
  // The bonus goes by position, whether or not a slot is filled. A pass for 2 frames marks slots 0
  // and 1 of 5; a pass for 8 marks all 5. Slots beyond that keep the ratio 0.
  for (int i = 0; i < std::min(pass->PicnicBuffFrameCount, Count(slots)); ++i) {
    slots[i].MonthlyBuffRatio = pass->PicnicBuffAddRatio;
  }
}

}  // namespace

int DataManagerPicnic::CharaData::GettimeId() const {
  const auto chara = DataManager::DmChara().GetCharaStaticData(CharaId);
  return chara ? chara->baseData.picnicGettimeId : 0;
}

int DataManagerPicnic::MenuBadge::EnergyAt(DateTime time) const {
  // Whole seconds are taken off and the result stops at 0: 1000 energy is 910 after 90.5 seconds
  // and 0 after 1200. With no character placed, the stored value holds.
  return IsCharaSet ? std::max(Energy - TruncateToInt((time - LastUpdateTime).TotalSeconds()), 0) : Energy;
}

bool DataManagerPicnic::PicnicDynamic::IsCharaSet() const {
  return std::ranges::any_of(CharaDataList, [](const CharaData& slot) { return slot.CharaId > 0; });
}

void DataManagerPicnic::InitializeMstData(const MstManager& mstManager) {
  PicnicStaticData = MakeShared<PicnicStatic>(mstManager);
  const auto& playItems = PicnicStaticData->PlayItemDataList;
  DataManager::DmItem().AddMstDataByItem({playItems.begin(), playItems.end()});
}

std::vector<DataManagerPicnic::DropItemData> DataManagerPicnic::ReadGains(const Protocol::Assets& assets) const {
  std::vector<DropItemData> gains;
  for (const Protocol::Item& item : OrEmpty(assets.update_item_list)) {
    const int id = item.item_id;
    // Food is left out first, so a changed stock of it never shows up as a gain.
    if (PicnicStaticData->IsFood(id)) continue;
    // An item that came out of a lottery is credited to no character, even if it is also some
    // character's rank item. The same goes for play rewards.
    const bool fromLottery = std::ranges::any_of(OrEmpty(assets.lottery_item_list),
                                                 [id](const auto& opened) { return opened.after_item.item_id == id; });
    const bool fromPlay = fromLottery || PicnicStaticData->IsPlayReward(id);
    const int charaId = fromPlay ? 0 : CharaWhoDrops(id);
    if (!fromPlay && charaId == 0) continue;
    // The server sends the new total, not the increase: with 12 held and 15 reported, the gain is
    // 3.
    gains.push_back({charaId, id, item.item_num - DataManager::DmItem().GetUserItemData(id).num});
  }
  return gains;
}

void DataManagerPicnic::UpdatePicnicDataByServer(const Protocol::Picnic& picnic) {
  IsEnablePicnicData = true;
  // The new value is built in full before it replaces the old, so AnswerNo still reads the
  // previous count. The character and play lists start empty, which is why the loops below can
  // simply append.
  dynamic_ = {.Energy = picnic.energy,
              .LastUpdateTime = TimeManager::Now(),
              .UpdateItemList = ReadGains(picnic.assets),
              .AnswerNo = dynamic_.AnswerNo + 1};
  for (const Protocol::PicnicChara& slot : picnic.charalist) {
    dynamic_.CharaDataList.push_back({slot.chara_id, slot.resttime, slot.rankmax != 0});
    auto* gain = FindWhere(dynamic_.UpdateItemList, [&](const auto& one) { return one.CharaId == slot.chara_id; });
    // Gains from plays carry character id 0, so without the check on the id an empty slot could
    // add its bonus to one of them.
    if (gain && slot.chara_id > 0) gain->MonthlyBonusNum += slot.bonus_num;
  }
  for (const Protocol::PicnicPlay& slot : picnic.playlist)
    dynamic_.PlayDataList.push_back({slot.play_id, slot.resttime});
  // Must follow the loop that fills the slots, as it marks only those already in the list.
  ApplyPassBonus(dynamic_.CharaDataList);
  LocalPushUtil::ResolveNotification(LocalPushUtil::NotificationID::PICNIC_ENERGY_NOTHING);
}

template <class Cmd>
void DataManagerPicnic::SendForPicnicData(const Shared<Cmd>& cmd) {
  // If the merge ran first, the counts held would already equal the reported totals and each gain
  // would come out as 0.
  const auto apply = [this](const Cmd& answered) {
    const Protocol::Picnic& picnic = answered.GetResponse()->picnicdata;
    UpdatePicnicDataByServer(picnic);
    DataManager::UpdateUserAssetByAssets(picnic.assets);
  };
  DataManager::ServerRequest(cmd, {this, apply});
}

void DataManagerPicnic::RequestPicnicGetUserData() { SendForPicnicData(PicnicGetUserDataCmd::Create(kFullRefresh)); }

void DataManagerPicnic::RequestPicnicSetCharaList(const std::vector<int>& charaIdList) {
  SendForPicnicData(PicnicSetCharaListCmd::Create(charaIdList));
}

void DataManagerPicnic::RequestPicnicSetPlayList(const std::vector<int>& playIdList) {
  SendForPicnicData(PicnicSetPlayListCmd::Create(playIdList));
}

void DataManagerPicnic::RequestPicnicUseFood(const std::vector<int>& useItemList) {
  if (!useItemList.empty()) SendForPicnicData(PicnicUseFoodCmd::Create(useItemList));
}

void DataManagerPicnic::RequestGetMenuBadgeData() {
  DataManager::ServerRequest(PicnicGetUserDataCmd::Create(kBadgeOnly), {this, &DataManagerPicnic::CbGetMenuBadgeData});
}

void DataManagerPicnic::CbGetMenuBadgeData(const PicnicGetUserDataCmd& cmd) {
  const Protocol::Picnic& picnic = cmd.GetResponse()->picnicdata;
  const bool isCharaSet = std::ranges::any_of(picnic.charalist, [](const auto& slot) { return slot.chara_id > 0; });
  // Puts a new object in place instead of changing the old one, so whoever still holds the
  // previous badge keeps a consistent snapshot.
  MenuBadgeData = Share(MenuBadge{picnic.energy, TimeManager::Now(), isCharaSet});
}

std::int64_t DataManagerPicnic::StartTimeTick() const {
  // The low half goes through an unsigned type because it can be negative as an int, and its sign
  // would then fill the upper 32 bits. For tick 6442450944 the halves are 1 and -2147483648;
  // without the cast they would join to -2147483648.
  return std::int64_t{starttimeHigh_} << kHalfBits | static_cast<std::uint32_t>(starttimeLow_);
}

void DataManagerPicnic::SetStartTimeTick(std::int64_t tick) {
  starttimeHigh_ = static_cast<int>(tick >> kHalfBits);
  starttimeLow_ = static_cast<int>(tick);
}

std::vector<Protocol::NewFlg> DataManagerPicnic::CreateServerData() const {
  return {{kLowHalfFlag, kFlagCategory, starttimeLow_}, {kHighHalfFlag, kFlagCategory, starttimeHigh_}};
}

void DataManagerPicnic::UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList) {
  // Flags of other categories are passed over, and a half that isn't in the list keeps its current
  // value.
  for (const auto& [id, category, half] : newFlagList) {
    if (category == kFlagCategory && id == kLowHalfFlag) starttimeLow_ = half;
    if (category == kFlagCategory && id == kHighHalfFlag) starttimeHigh_ = half;
  }
}

void DataManagerPicnic::RequestPicnicStartTime() {
  // A tick count of 0 stands for no stored start.
  if (StartTimeTick() == 0) RequestPicnicStartTime(TimeManager::Now());
}

void DataManagerPicnic::RequestPicnicStartTime(DateTime dt) {
  // Stored before the request goes out, so a second call without a time finds a start and sends
  // nothing while the first is still under way.
  SetStartTimeTick(dt.ticks);
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(CreateServerData()),
                             {this, &DataManagerPicnic::CbNewFlgUpdateCmd});
}

void DataManagerPicnic::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) {
  // Applies the halves from the request itself; the answer isn't read.
  UpdateUserFlagByServer(cmd.GetRequest().new_flg_list);
}
