// PrjUtil's milestones for the attribution service, each mirrored to the social analytics service.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enums.h"

// Who the events are about; reached through Upcall.
class AttributionPlayer {
 public:
  virtual ~AttributionPlayer() = default;

  // Of the user info; 0 before its first answer.
  virtual int FriendId() { return 0; }
  // Of the login.
  virtual int FriendCode() { return 0; }
};

// Times are server milliseconds.
namespace PrjUtil {

void AppsFlyerActivate(int friendId);
void AppsFlyerOnDeviceTokenRegistered(const std::string& deviceToken);

void SendAppsFlyerLtvId(const std::string& ltvId, std::map<std::string, std::string> option = {});
void SendAppsFlyerPurcaseLtvId(double price, const std::string& currency, const std::string& orderId, int quantity);
void SendAppsFlyerLtvIdByRankup(int befRank, int aftRank);
void SendAppsFlyerLtvIdByMissionClear(std::int64_t firstDailyMissionAchieveTime);
void SendAppsFlyerLtvIdByLogin(const std::optional<std::vector<std::int64_t>>& loginLogList, std::int64_t tutorialDate,
                               std::int64_t createDate);
// After half an hour of play, at most once a day.
void SendAppsFlyerLtvIdByLongPlay();

// These two take an enumeration of a later room, and go by the name of its member.
void SendAppsFlyerLtvIdByMember(std::string_view memberName);
void SendAppsFlyerLtvIdByTutorial(NamedEnum auto nowSequence) { SendAppsFlyerLtvIdByMember(EnumName(nowSequence)); }
void SendAppsFlyerLtvIdByQuestClear(NamedEnum auto modeCategory) { SendAppsFlyerLtvIdByMember(EnumName(modeCategory)); }

}  // namespace PrjUtil
