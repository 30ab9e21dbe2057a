/*
 * Keeps the player's profile, stamina, options and lent packs in step with the server. Server data
 * enters through the update methods, which rebuild the local state; the request methods send a
 * change, and their callbacks act once the answer comes. Options and lent packs are then taken
 * from the request itself, while profile changes and stamina recovery hand the answer's assets to
 * DataManager. The level table gives the stamina limit and the experience figures, and the
 * campaigns decide the recovery speed.
 */
#include "data/user/data_manager_user_info.h"

#include "core/prj_util.h"
#include "core/push/local_push_util.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/numbers.h"
#include "net/typed_command.h"

namespace {

constexpr int kAccepted = 1;
constexpr int kStaminaRecoveryCategory = 1;

const std::vector<GameLevelInfo>& Levels() { return DataManager::DmServerMst().gameLevelInfoList; }

// A level beyond the table, which a newer server may give, has the limit of the nearest one.
int StaminaLimitAt(int level) {
  // Level 1 is at index 0. With 200 rows, level 205 is clamped to 200 and reads index 199. The
  // empty table is caught first, as it has no row to read.
  return Levels().empty() ? 0 : Levels().at(Clamp(level, 1, Count(Levels())) - 1).staminaLimit;
}

int UsualRecoverySeconds() { return DataManager::DmServerMst().MstAppConfig.staminaRecoveryTime; }

// Puts full-width signs in place of the angle brackets, so "<b>" becomes "＜b＞".
std::string WithoutMarkup(const std::string& text) { return Replace(Replace(text, "<", "＜"), ">", "＞"); }

}  // namespace

void DataManagerUserInfo::UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo) {
  // Recovery counts from this moment, so the speed and its next change are looked up for it and
  // not for the present.
  const std::int64_t baseTick = PrjUtil::ConvertTimeToTicks(playerInfo.stamina_updated_at);
  staminaInfo = MakeShared<StaminaInfo>(playerInfo.stamina, baseTick,
                                        TimeManager::Second2Tick(getStaminaRecoveryTimeSecond(baseTick)),
                                        StaminaLimitAt(playerInfo.player_rank), getStaminaIntvlChgInfo(baseTick));
  // The StaminaInfo above is a new object, so the tree house's bonus has to be put on it again.
  staminaInfo->limitBonus = DataManager::DmTreeHouse().StaminaBonusData.staminaBonus;

  userName = playerInfo.player_name;
  level = playerInfo.player_rank;
  exp = ConvertExp(playerInfo.player_exp);
  userComment = playerInfo.comment;
  avatarType = playerInfo.player_type == 0 ? AvatarType::TYPE_A : static_cast<AvatarType>(playerInfo.player_type);
  // A 0 must not wipe the id that is already known.
  if (playerInfo.friend_id != 0) friendId = playerInfo.friend_id;
  favoriteCharaId = playerInfo.favorite_chara_id;
  tutorialSequence = static_cast<TutorialUtil::Sequence>(playerInfo.tutorial_step);
  // Runs last, when the new stamina is in place.
  LocalPushUtil::ResolveNotification(LocalPushUtil::NotificationID::STAMINA_RECOVERY);
}

void DataManagerUserInfo::UpdateUserOptionByServer(const std::vector<int>& option) {
  if (!optionData) optionData = MakeShared<UserOptionData>();
  optionData->UpdateByServerData(option);
  for (const auto id : EnumValues<LocalPushUtil::NotificationID>()) LocalPushUtil::ResolveNotification(id);
}

void DataManagerUserInfo::UpdateLoanPackListByServerData(const std::vector<Protocol::MyHelper>& myHelperList) {
  loanPackList = Select(myHelperList, [](const Protocol::MyHelper& helper) {
    return LoanPackData{helper.chara_id, {helper.photo_id00, helper.photo_id01, helper.photo_id02, helper.photo_id03}};
  });
}

void DataManagerUserInfo::UpdateUserOptionByDebug() {
  if (!optionData) optionData = MakeShared<UserOptionData>();
  optionData->SetupDefault();
  userName = "【新手】";
}

std::int64_t DataManagerUserInfo::GetExpByNextLevel(int nowLevel) const {
  // Index nowLevel is the row of the next level: level 5 reads index 5, which is level 6. The last
  // level has no such row and gets 0.
  return HasIndex(Levels(), nowLevel) ? Levels().at(nowLevel).userLevelExp : 0;
}

// Reduces the total experience to the part earned within the current level. With rows of 0, 100
// and 150, a total of 180 loses 0 and 100, stops at 150 and leaves 80.
std::int64_t DataManagerUserInfo::ConvertExp(std::int64_t exp) {
  for (const GameLevelInfo& info : Levels()) {
    if (info.userLevelExp > exp) break;
    exp -= info.userLevelExp;
  }
  return exp;
}

int DataManagerUserInfo::getStaminaRecoveryTimeSecond(std::int64_t baseDateTicks) const {
  const auto open = DataManager::DmCampaign().getBaseDateCampaignStaminaRecoveryData(baseDateTicks);
  return open ? open->staminaRecoveryTime : UsualRecoverySeconds();
}

// Tells when the speed from getStaminaRecoveryTimeSecond next changes, and to what. If a campaign
// of 180 seconds is open and the usual time is 300, the result is the campaign's end and 300. If
// one is still to come, the result has that campaign's time; with neither there is no change to
// tell.
std::optional<StaminaIntvlChgInfo> DataManagerUserInfo::getStaminaIntvlChgInfo(std::int64_t baseDateTicks) const {
  const DataManagerCampaign& campaigns = DataManager::DmCampaign();
  if (const auto open = campaigns.getBaseDateCampaignStaminaRecoveryData(baseDateTicks)) {
    return StaminaIntvlChgInfo{open->endTime, TimeManager::Second2Tick(UsualRecoverySeconds())};
  }
  if (const auto next = campaigns.getBaseNextCampaignStaminaRecoveryData(baseDateTicks)) {
    return StaminaIntvlChgInfo{next->startTime.AddSeconds(-1), TimeManager::Second2Tick(next->staminaRecoveryTime)};
  }
  return std::nullopt;
}

template <class Field>
void DataManagerUserInfo::RequestProfileChange(Field Protocol::PlayerInfo::* field, Field value) {
  // The command takes a whole PlayerInfo, so the current profile is the start and one field is
  // replaced through the member pointer.
  Protocol::PlayerInfo info = DataManager::MakeProtocolByPlayerInfo();
  info.*field = std::move(value);
  // The verdict is of this change only: one that goes unanswered must not read as an earlier change's.
  updateStringResult_ = nullptr;
  DataManager::ServerRequest(PlayerInfoChangeCmd::Create(info), {this, &DataManagerUserInfo::CbPlayerInfoChangeCmd});
}

std::string DataManagerUserInfo::RequestActionUpdateUserName(const std::string& name) {
  std::string sent = WithoutMarkup(name);
  // The value is passed by copy, so the move inside leaves this text whole for the return. The
  // caller gets the text as it was sent, which may differ from what was typed.
  RequestProfileChange(&Protocol::PlayerInfo::player_name, sent);
  return sent;
}

std::string DataManagerUserInfo::RequestActionUpdateUserComment(const std::string& comment) {
  std::string sent = WithoutMarkup(comment);
  RequestProfileChange(&Protocol::PlayerInfo::comment, sent);
  return sent;
}

void DataManagerUserInfo::RequestActionUpdateUserAvatar(AvatarType type) {
  if (type != avatarType) RequestProfileChange(&Protocol::PlayerInfo::player_type, ToInt(type));
}

void DataManagerUserInfo::RequestActionUpdateFavoriteChara(int charaId) {
  RequestProfileChange(&Protocol::PlayerInfo::favorite_chara_id, charaId);
}

void DataManagerUserInfo::RequestActionUpdateTutorialStep(TutorialUtil::Sequence tutorialStep) {
  RequestProfileChange(&Protocol::PlayerInfo::tutorial_step, ToInt(tutorialStep));
}

void DataManagerUserInfo::CbPlayerInfoChangeCmd(const PlayerInfoChangeCmd& cmd) {
  const auto res = cmd.GetResponse();
  // Both texts must be accepted: a refused comment gives false even if the change was to the name.
  updateStringResult_ = Share(UpdateStringResult{res->result_name == kAccepted && res->result_comment == kAccepted});
  DataManager::UpdateUserAssetByAssets(res->assets);
}

void DataManagerUserInfo::RequestActionUpdateLoanPackList(const std::vector<LoanPackData>& inLoanPackList) {
  const auto helpers = Select(inLoanPackList, [](const LoanPackData& pack) {
    // The server lists only the photos that are lent, so a pack of its making may be short.
    const auto photo = [&ids = pack.photoDataIdList](int slot) { return HasIndex(ids, slot) ? ids.at(slot) : 0; };
    // Missing places go out as 0, so the ids 11 and 12 become 11, 12, 0, 0.
    return Protocol::MyHelper{pack.charaId, photo(0), photo(1), photo(2), photo(3)};
  });
  DataManager::ServerRequest(MyHelperChangeCmd::Create(helpers), {this, &DataManagerUserInfo::CbMyHelperChangeCmd});
}

void DataManagerUserInfo::CbMyHelperChangeCmd(const MyHelperChangeCmd& cmd) {
  UpdateLoanPackListByServerData(cmd.GetRequest().helperList);
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerUserInfo::RequestGetLoanPackList() {
  DataManager::ServerRequest(MyHelperListCmd::Create(), {this, &DataManagerUserInfo::CbMyHelperListCmd});
}

void DataManagerUserInfo::CbMyHelperListCmd(const MyHelperListCmd& cmd) {
  loanPackList = Select(cmd.GetResponse()->helperList, [](const Protocol::Chara& chara) {
    // Takes as many ids as the list has photos, whereas UpdateLoanPackListByServerData makes four
    // for each pack.
    return LoanPackData{chara.chara_id, Select(chara.photo_list, &Protocol::Photo::photo_id)};
  });
}

void DataManagerUserInfo::RequestGetUserOption() {
  DataManager::ServerRequest(OptionGetCmd::Create(), {this, &DataManagerUserInfo::CbOptionGetCmd});
}

void DataManagerUserInfo::CbOptionGetCmd(const OptionGetCmd& cmd) {
  // Has to come first, as it makes optionData if there is none and the two calls below use it.
  UpdateUserOptionByServer(cmd.GetResponse()->optionList);
  optionData->SetDisplayDirection();
  optionData->SetDisplayQuality();
}

void DataManagerUserInfo::RequestActionUpdateUserOption(const UserOptionData& uod) {
  const std::vector<int> list = uod.CreateByServerData();
  // The lists are compared in the server's form, and equal ones save a request. Without optionData
  // the request goes out.
  if (optionData && list == optionData->CreateByServerData()) return;
  DataManager::ServerRequest(OptionSetCmd::Create(list), {this, &DataManagerUserInfo::CbOptionSetCmd});
}

void DataManagerUserInfo::RequestActionUpdateBattleAutoFlag(QuestStaticChapter::Category category, bool flag) {
  RequestOptionChange(UserOptionData::IndicesOfKind(ToInt(category)).battleAuto, flag);
}

void DataManagerUserInfo::RequestActionUpdateBattleSpeedFlag(QuestStaticChapter::Category category, bool flag) {
  RequestOptionChange(UserOptionData::IndicesOfKind(ToInt(category)).battleSpeed, flag);
}

void DataManagerUserInfo::RequestOptionChange(std::optional<UserOptionData::ServerDataIndex> index, bool flag) {
  // A category without such an option has no index, and nothing is sent.
  if (!index) return;
  // The flag is changed in a list apart, so optionData keeps its old value until CbOptionSetCmd
  // reads the sent list.
  std::vector<int> list = optionData->CreateByServerData();
  list.at(ToInt(*index)) = flag;
  DataManager::ServerRequest(OptionSetCmd::Create(list), {this, &DataManagerUserInfo::CbOptionSetCmd});
}

void DataManagerUserInfo::CbOptionSetCmd(const OptionSetCmd& cmd) {
  UpdateUserOptionByServer(cmd.GetRequest().optionList);
}

void DataManagerUserInfo::RequestActionRecoveryStamina(int useItemId, int useItemNum) {
  DataManager::ServerRequest(RecoveryCmd::Create(useItemId, useItemNum, kStaminaRecoveryCategory),
                             {this, &DataManagerUserInfo::CbRecoveryCmd});
}

void DataManagerUserInfo::CbRecoveryCmd(const RecoveryCmd& cmd) {
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}
