// TreeHouseVisit: another player's room in place of the own one. A visit takes the room down behind a fade to dark,
// builds the visited room from the visit's answer and brings the visit screen in; Next goes on down the list, a
// stamp can be left once, and the end of the visit builds the own room again.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "render/stage/stage_fade.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"
#include "treehouse/visit/social_state.h"
#include "treehouse/visit/visit_room.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace treehouse {

class MusicWindow;
class TreeHouseScreens;
class TreeHouseSocialWindow;
class TreeHouseStage;

class TreeHouseVisit final : public FlowPart {
 public:
  // A stamp of the visit screen: node k sends stamp id k.
  struct Stamp : View<Stamp> {
    using View::View;

    Ref<Node> root = Bind("");
    Ref<Node> Icon_Stamp = Bind("Icon_Stamp");
    Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("Icon_Stamp/Texture_Item");
    Ref<Node> Txt_Send = Bind("Txt_Send");
    Ref<CguiAECtrl> AEImage_Eff_Send = Bind<CguiAECtrl>("AEImage_Eff_Send");
  };

  // The visit screen's texts (GUI_OTHER).
  struct GUI_OTHER : View<GUI_OTHER> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_OtherUser", ""}};
    using View::View;

    // The room's name heads the screen; its owner's name shows with the comment in the unfolded information.
    Ref<CguiTextCtrl> houseName = Bind<CguiTextCtrl>("OtherUserName/Name");
    Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("otherUser_HouseInfo/BaseImage/Name/Txt");
    Ref<CguiTextCtrl> comment = Bind<CguiTextCtrl>("otherUser_HouseInfo/BaseImage/Comment/Txt");
    // Node k sends stamp id k.
    std::vector<Stamp> stamps = {BindView<Stamp>("StampAll/01"), BindView<Stamp>("StampAll/02"),
                                 BindView<Stamp>("StampAll/03"), BindView<Stamp>("StampAll/04"),
                                 BindView<Stamp>("StampAll/05"), BindView<Stamp>("StampAll/06"),
                                 BindView<Stamp>("StampAll/07"), BindView<Stamp>("StampAll/08")};
  };

  // The music window plays the shown room's tune.
  TreeHouseVisit(TreeHouseState& state, SocialState& social, TreeHouseScreens& screens, TreeHouseSocialWindow& window,
                 MusicWindow& music, TreeHouseStage& stage, gfx::Camera& camera, VisitRoom& room);
  ~TreeHouseVisit() override;

  void OnEnableScene() override;
  void OnDisableScene() override;

  // Starts a visit to the friend's room: StartOther, as a flow of this part.
  void QueueVisit(int friendId) { StartRoutine(StartOther(friendId)); }
  Routine StartOther(int id);
  void OnClickEndVisit();
  void FollowOther();
  Routine FollowOwner(Shared<TreeHouseSocialVisitUserData> record);
  Routine EndOther();
  void OnClickNextVisit();
  void OnClickStamp(int stampId);
  Routine SendStamp(int stampId);

  const std::vector<Stamp>& Stamps() const { return stamps_; }

 private:
  void ShowRoomRecord(const TreeHouseSocialVisitUserData& record);
  void ShowSentMarks(bool shown) const;
  Routine WaitForModels(bool other);
  Routine FadeTo(float darkness);
  void Play(Transition transition);

  TreeHouseState& state_;
  SocialState& social_;
  TreeHouseScreens& screens_;
  TreeHouseSocialWindow& window_;
  MusicWindow& music_;
  TreeHouseStage& stage_;
  GUI_OTHER gui_;
  std::vector<Stamp> stamps_;
  Ref<CguiAECtrl> loading_;
  StageFade camBCG_;
  VisitRoom* room_;
  // The record of the room now shown, kept when a later visit is refused.
  Shared<TreeHouseSocialVisitUserData> shown_;
};

}  // namespace treehouse
