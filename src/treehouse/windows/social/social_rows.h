// The rows of the social window's lists: a player with their room, and the ranking row that holds one with its
// place. SetUserData fills a row; other players' names and texts go in escaped, since the labels read markup.
#pragma once

#include <optional>

#include "data/tree_house/tree_house_social.h"
#include "engine/base/date_time.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace treehouse {

// The bound nodes of one list row. `Contents01` and `Contents02` are alternatives, and
// `SetUserData` shows one of them according to the tab.
struct SocialRow : View<SocialRow> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouse_Social_ListBar", ""}};
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  // Shown on the row whose room is being visited now.
  Ref<Node> Disable = Bind("Disable");
  // Its `CguiDataHolder` keeps the index of the player shown, or -1.
  Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("BaseImage/Img_Line/Btn_Mission");
  Ref<Node> StampSent = Bind("BaseImage/StampSent");
  // The player's own rank, not the place in the ranking. `UserName` is its child, so hiding this
  // node hides the name too.
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
  Ref<CguiTextCtrl> UserName = Bind<CguiTextCtrl>("BaseImage/Num_Rank/UserName");
  // Shows the name of the room, not a date.
  Ref<CguiTextCtrl> Txt_Date = Bind<CguiTextCtrl>("BaseImage/Img_Line/Txt_Date");
  Ref<Node> MarkNew = Bind("BaseImage/Img_Line/MarkNew");
  Ref<CguiReplaceSpriteCtrl> Mark_Friend = Bind<CguiReplaceSpriteCtrl>("BaseImage/Mark_Friend");
  Ref<IconCharaCtrl> Icon_Chara = Bind<IconCharaCtrl>("BaseImage/Icon_Chara");
  Ref<Node> Contents01 = Bind("BaseImage/Contents01");
  Ref<CguiTextCtrl> Txt_Comment = Bind<CguiTextCtrl>("BaseImage/Contents01/Comment/Txt_Comment");
  // Its template text must hold `Param01` for the label and `Param02` for the value.
  Ref<CguiTextCtrl> Txt_PresentUser01 = Bind<CguiTextCtrl>("BaseImage/Contents01/Txt_PresentUser");
  Ref<Node> Contents02 = Bind("BaseImage/Contents02");
  Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("BaseImage/Contents02/Icon_Stamp/Texture_Item");
  // Sprite 1 is for a stamp sent, 2 for one received.
  Ref<CguiReplaceSpriteCtrl> MarkSend_Receive = Bind<CguiReplaceSpriteCtrl>("BaseImage/Contents02/MarkSend_Receive");
  Ref<CguiTextCtrl> Txt_PresentUser02 = Bind<CguiTextCtrl>("BaseImage/Contents02/Txt_PresentUser");
};

// Holds a whole `SocialRow`, so `SetRankData` can pass that part on to `SetUserData`.
struct SocialRankRow : View<SocialRankRow> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouse_Social_RankBar", ""}};
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  // In the order of `RankMark` from 0, because `SetRankData` casts the position to that enum; a
  // new mark must be added in both places.
  std::vector<Ref<Node>> ranks = {Bind("Num_Rank/Rank_1"),      Bind("Num_Rank/Rank_2"),
                                  Bind("Num_Rank/Rank_3"),      Bind("Num_Rank/Rank_4_10"),
                                  Bind("Num_Rank/Rank_11_100"), Bind("Num_Rank/Rank_101_200")};
  // The first three marks have no number label here, so this list is shorter than `ranks` and its
  // positions do not match.
  std::vector<Ref<CguiTextCtrl>> numbers = {Bind<CguiTextCtrl>("Num_Rank/Rank_4_10/Num"),
                                            Bind<CguiTextCtrl>("Num_Rank/Rank_11_100/Num"),
                                            Bind<CguiTextCtrl>("Num_Rank/Rank_101_200/Num")};
  SocialRow user = BindView<SocialRow>("TreeHouse_Social_ListBar");
};

// What a row shows besides the player: the tab, and the room now visited (none in the own room).
struct RowContext {
  TreeHouseSocialTabType tab{};
  // Used only to decide whether the visit button is enabled.
  int ownFriendId = 0;
  std::optional<int> shownFriendId;
  // The moment that the time texts are measured against.
  DateTime now;
};

// `user` may be null for a blank row; `index` is what the visit button will report.
void SetUserData(const SocialRow& row, const TreeHouseSocialUser* user, int index, const RowContext& context);
// Sets the place marks and numbers, then fills the inner row with the same arguments.
void SetRankData(const SocialRankRow& row, const TreeHouseSocialUser* user, int index, const RowContext& context);

}  // namespace treehouse
