// DataManagerUserInfo: the player's own profile, stamina, lent characters and options, and the commands that change
// them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/quest/quest_static_data.h"
#include "data/user/loan_pack_data.h"
#include "data/user/stamina_info.h"
#include "data/user/tutorial_sequence.h"
#include "data/user/user_option_data.h"
#include "net/protocol/helper.h"
#include "net/protocol/player.h"

class DataManagerUserInfo : public DomainManager {
 public:
  MEMBER_ENUM(AvatarType, INVALID, TYPE_A, TYPE_B);

  // Whether the server took the name and the comment.
  struct UpdateStringResult {
    bool isSuccess = false;
  };

  using DomainManager::DomainManager;

  void UpdateUserDataByServer(const Protocol::PlayerInfo& playerInfo);
  void UpdateUserOptionByServer(const std::vector<int>& option);
  void UpdateLoanPackListByServerData(const std::vector<Protocol::MyHelper>& myHelperList);
  void UpdateUserOptionByDebug();

  // The experience from that level to the next; 0 at the highest.
  std::int64_t GetExpByNextLevel(int nowLevel) const;
  // From the total to the experience within the level.
  static std::int64_t ConvertExp(std::int64_t exp);
  // Of the last change of the profile; empty before the first and from each send until its answer.
  Shared<UpdateStringResult> GetUpdateNameResult() const { return updateStringResult_; }
  Shared<UpdateStringResult> GetUpdateCommentResult() const { return updateStringResult_; }
  int getStaminaRecoveryTimeSecond(std::int64_t baseDateTicks) const;
  std::optional<StaminaIntvlChgInfo> getStaminaIntvlChgInfo(std::int64_t baseDateTicks) const;

  // Both return the text as it is sent, with full-width angle brackets. The profile changes with the answer.
  std::string RequestActionUpdateUserName(const std::string& name);
  std::string RequestActionUpdateUserComment(const std::string& comment);
  void RequestActionUpdateUserAvatar(AvatarType type);
  void RequestActionUpdateFavoriteChara(int charaId);
  void RequestActionUpdateTutorialStep(TutorialUtil::Sequence tutorialStep);
  void RequestActionUpdateLoanPackList(const std::vector<LoanPackData>& inLoanPackList);
  void RequestGetLoanPackList();
  void RequestGetUserOption();
  // Sends nothing when nothing has changed.
  void RequestActionUpdateUserOption(const UserOptionData& uod);
  void RequestActionUpdateBattleAutoFlag(QuestStaticChapter::Category category, bool flag);
  void RequestActionUpdateBattleSpeedFlag(QuestStaticChapter::Category category, bool flag);
  void RequestActionRecoveryStamina(int useItemId, int useItemNum);

  std::string userName;
  int level = 0;
  std::int64_t exp = 0;
  int friendId = 0;
  // Empty before the login, and replaced by every player info.
  Shared<StaminaInfo> staminaInfo;
  std::string userComment;
  AvatarType avatarType = AvatarType::INVALID;
  int favoriteCharaId = 0;
  std::vector<LoanPackData> loanPackList;
  TutorialUtil::Sequence tutorialSequence = TutorialUtil::Sequence::INVALID;
  // Empty until the first option list, and then updated in place.
  Shared<UserOptionData> optionData;

 private:
  template <class Field>
  void RequestProfileChange(Field Protocol::PlayerInfo::* field, Field value);
  void RequestOptionChange(std::optional<UserOptionData::ServerDataIndex> index, bool flag);

  void CbPlayerInfoChangeCmd(const PlayerInfoChangeCmd& cmd);
  void CbMyHelperListCmd(const MyHelperListCmd& cmd);
  void CbMyHelperChangeCmd(const MyHelperChangeCmd& cmd);
  void CbOptionGetCmd(const OptionGetCmd& cmd);
  void CbOptionSetCmd(const OptionSetCmd& cmd);
  void CbRecoveryCmd(const RecoveryCmd& cmd);

  Shared<UpdateStringResult> updateStringResult_;
};
