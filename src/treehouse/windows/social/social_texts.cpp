/*
 * Builds the strings, sprite numbers and rank marks for the social window from the values handed
 * in. The functions keep no state and do not call one another, and the current time arrives as an
 * argument, so the same input gives the same text.
 */
#include "treehouse/windows/social/social_texts.h"

#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "engine/ui/rich_text.h"
#include "ui/text/amount_text.h"

namespace treehouse {

namespace {

// Every gap of these lines is an ideographic space.
constexpr std::string_view kGap = "\u3000";
constexpr int kWeekDays = 7;

}  // namespace

std::string stampIcon(int stampId) { return fmt::format("Texture2D/Icon_Stamp/icon_stamp_{:02}", stampId); }

int FollowMarkSprite(bool isReceiveFollow, bool isSendFollow) {
  if (isReceiveFollow && isSendFollow) return 1;
  if (isReceiveFollow) return 2;
  if (isSendFollow) return 3;
  return 0;
}

RankMark RankMarkOf(int rankingNo) {
  using enum RankMark;
  // Ranks are tested in rising order, so each test only needs its upper bound; 0 and negative
  // places also land on Rank_1.
  if (rankingNo < 2) return Rank_1;
  if (rankingNo == 2) return Rank_2;
  if (rankingNo == 3) return Rank_3;
  if (rankingNo <= 10) return Rank_4_10;
  if (rankingNo <= 100) return Rank_11_100;
  // Every place above 100 ends here, even one past 200.
  return Rank_101_200;
}

std::string WeekPeriodText(std::string_view label, DateTime now) {
  // Today is left out: on 2024/05/08 the period runs from 2024/05/01 00:00:00 to 2024/05/07
  // 23:59:59.
  return fmt::format("{}{}{}00:00:00～{}{}23:59:59", label, now.AddDays(-kWeekDays).Format("yyyy/MM/dd"), kGap,
                     now.AddDays(-1).Format("yyyy/MM/dd"), kGap);
}

std::string LastUpdateText(DateTime now) {
  return fmt::format("最後更新{}{}{}{}", kGap, now.Format("yyyy/MM/dd"), kGap, now.Format("HH:mm"));
}

std::string PublicTypeText(TreeHousePublicInfo::PublicType type) {
  using enum TreeHousePublicInfo::PublicType;
  switch (type) {
    case PUBLIC:
      return "公開中";
    case FOLLOW_ONLY:
      return "追隨者限定公開中";
    case PRIVATE:
      return "不公開";
  }
  return "";
}

std::string StampHistoryText(TreeHouseSocialUser::StampActionType type, DateTime actionTime, DateTime now) {
  const bool sent = type == TreeHouseSocialUser::StampActionType::SEND_BY_MINE;
  return fmt::format("在{}之前{}", TimeManager::MakeTimeSpanText(actionTime, now), sent ? "已送出" : "已領取");
}

ReceivedHeadline ReceivedHeadlineOf(std::int64_t receiveStampNum, int listed, bool batteryGained) {
  const std::string battery = batteryGained ? "電池" : "";
  // With no stamp entries the battery alone makes the headline, and there is no note.
  if (listed < 1) return {battery, ""};
  std::string headline = "貼圖" + AmountText(receiveStampNum) + "個";
  if (batteryGained) headline += "と" + battery;
  // The note appears only when the log holds fewer entries than stamps were received, such as 30
  // listed of 45.
  std::string note = listed < receiveStampNum ? fmt::format("※只顯示最新的{}件", listed) : "";
  return {std::move(headline), std::move(note)};
}

std::string ReceivedFromText(std::string_view userName) {
  // The text carries size tags of its own, so a name with tag characters would change the
  // formatting if it were not escaped.
  return fmt::format("<size=16>由</size>＜{}＞\n<size=16>發送的貼圖</size>", ui::EscapeMarkup(userName));
}

std::string ReceivedTimeText(DateTime receiveTime) {
  return fmt::format("獲得時間：{}{}{}", receiveTime.Format("yyyy/MM/dd"), kGap, receiveTime.Format("HH:mm"));
}

std::string OwnedBatteriesText(std::int64_t owned) { return fmt::format("（持有數量{}{}）", kGap, AmountText(owned)); }

}  // namespace treehouse
