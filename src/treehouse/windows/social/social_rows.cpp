/*
 * Writes one player into a list row, or into a ranking row that wraps such a list row. The tab in
 * the context picks between two content blocks: the stamp history has its own, the other tabs
 * share one with a label and value. A null player gives a blank row, so every step handles that
 * case and leaves nothing of the player shown before.
 */
#include "treehouse/windows/social/social_rows.h"

#include <string>

#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "engine/ui/rich_text.h"
#include "treehouse/visit/visit_chain.h"
#include "treehouse/windows/social/social_texts.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace treehouse {

namespace {

using Tab = TreeHouseSocialTabType;
using ui::EscapeMarkup;

// The sprites of "MarkSend_Receive".
constexpr int kSentMark = 1;
constexpr int kReceivedMark = 2;

}  // namespace

void SetUserData(const SocialRow& row, const TreeHouseSocialUser* user, int index, const RowContext& context) {
  row.Btn_Mission->SetActEnable(MayVisit(user, context.ownFriendId, context.shownFriendId));
  // The button carries the row's index to whoever handles its click; -1 marks a row without a
  // player.
  row.Btn_Mission->GetNode().GetOrAdd<CguiDataHolder>().id = user ? index : -1;
  // An empty `shownFriendId` equals no id, so in the own room no row is covered.
  row.Disable->SetActive(user && context.shownFriendId == user->friendId);
  row.StampSent->SetActive(user && user->isFinishSendStamp);
  row.Num_Rank->ReplaceTextByDefault("Param01", user ? std::to_string(user->userRank) : "-");
  row.UserName->SetText(user ? EscapeMarkup(user->userName) : "");
  row.Txt_Date->SetText(user ? EscapeMarkup(user->houseName) : "");
  row.MarkNew->SetActive(user && user->isDispNew);
  const int mark = user ? FollowMarkSprite(user->isReceiveFollow, user->isSendFollow) : 0;
  row.Mark_Friend->GetNode().SetActive(mark > 0);
  if (mark > 0) row.Mark_Friend->Replace(mark);
  row.Icon_Chara->GetNode().SetActive(user != nullptr);
  if (user) {
    row.Icon_Chara->Setup(CharaPackData::MakeInitial(user->favoriteCharaId), IconCharaCtrl::SortType::INVALID, false,
                          nullptr, 0, user->favoriteCharaFaceId);
    row.Icon_Chara->DispRanking();
  }
  // At most one block is visible, and neither in a blank row.
  const bool history = context.tab == Tab::STAMP_HISTORY;
  row.Contents01->SetActive(!history && user);
  row.Contents02->SetActive(history && user);
  if (history) {
    row.Texture_Item->SetRawImage(stampIcon(user ? user->actionStampId : 1));
    // Every action type other than the player's own sending gets the received mark.
    const bool sent = user && user->stampActionType == TreeHouseSocialUser::StampActionType::SEND_BY_MINE;
    row.MarkSend_Receive->Replace(sent ? kSentMark : kReceivedMark);
    row.Txt_PresentUser02->SetText(user ? StampHistoryText(user->stampActionType, user->actionTime, context.now) : "");
    // The other block keeps its old texts, but it is hidden on this tab.
    return;
  }
  row.Txt_Comment->SetText(user ? EscapeMarkup(user->houseComment) : "");
  std::string label;
  std::string value;
  // The follow tab tells how long ago the room was updated, the rest the points earned; a blank
  // row gets two empty strings.
  if (user && context.tab == Tab::FOLLOW) {
    label = "最後更新";
    value = TimeManager::MakeTimeSpanText(user->updateTime, context.now) + "前";
  } else if (user) {
    label = "獲得的貼圖點數";
    value = std::to_string(user->getStampPoint);
  }
  row.Txt_PresentUser01->ReplaceTextByDefault({{"Param01", label}, {"Param02", value}});
}

void SetRankData(const SocialRankRow& row, const TreeHouseSocialUser* user, int index, const RowContext& context) {
  // The value for a null player is only a filler: the loop below also tests `user`, so no mark
  // lights up.
  const RankMark shown = user ? RankMarkOf(user->rankingNo) : RankMark::Rank_1;
  for (std::size_t mark = 0; mark < row.ranks.size(); ++mark)
    row.ranks.at(mark)->SetActive(user && static_cast<RankMark>(mark) == shown);
  // All the labels get the number; each sits under its own mark, so only the one under the lit
  // mark can be seen.
  for (const Ref<CguiTextCtrl>& number : row.numbers) number->SetText(user ? std::to_string(user->rankingNo) : "");
  SetUserData(row.user, user, index, context);
}

}  // namespace treehouse
