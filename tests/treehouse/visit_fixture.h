// VisitFixture: the tree house's screens, social window and visits over rooms without models, against a scripted
// server.
#pragma once

#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/rich_text.h"
#include "tests/support/ui/shell_test.h"
#include "tests/treehouse/test_flows.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"
#include "treehouse/visit/tree_house_visit.h"
#include "treehouse/visit/visit_room.h"
#include "treehouse/windows/music/music_window.h"
#include "treehouse/windows/social/social_window.h"

namespace treehouse {

// A record player with a tune of its own, which a visited room's record may name.
constexpr int kRecordPlayer = 501;

// The tables that the room's parts read as they are made.
class VisitTables : public ShellTest {
 protected:
  VisitTables() {
    AddRows<MstMasterRoomFurnitureData>({{.id = kRecordPlayer, .bgmFilepath = "Sound/BGM/bgm_treehouse_rain"}});
    BuildTables();
  }
};

// The rooms without their models and characters, which are the sample's and do not load over a scripted server: the
// room's own furniture part builds the pieces from the layouts, the own and the visited room's record, and tells the
// tune that the record names; a piece taken down goes at once.
class BareRooms final : public VisitRoom {
 public:
  explicit BareRooms(CtrlFurniture& furniture) : furniture_(furniture) {}
  void TakeDown(bool other) override {
    for (const Shared<FurnitureCtrl>& piece : furniture_.List(other)) piece->obj->Destroy();
    furniture_.List(other).clear();
  }
  bool Gone(bool other) const override { return furniture_.IsEmpty(other); }
  int SetFurniture(bool other) override { return furniture_.SetFurniture(other); }
  void SetChara(bool /*other*/) override {}
  bool Ready(bool /*other*/) const override { return true; }
  void ChangeStageLight() override {}

 private:
  CtrlFurniture& furniture_;
};

class VisitFixture : public VisitTables {
 protected:
  static constexpr int kOwnId = 100000001;

  VisitFixture() {
    DataManager::DmUserInfo().friendId = kOwnId;
    state.modes.Reset();
    window.OnEnableScene();
    visit.OnEnableScene();
  }
  ~VisitFixture() override {
    frame.EndRoutines();
    field->Destroy();
  }

  // Runs frames, stepping the screens and the parts' flows as the scene's frame does, until nothing runs.
  [[nodiscard]] bool Settle() {
    return RunUntil([this] {
      Step();
      return state.IsIdle() && ScriptedServer::IsIdle() && !DataManager::IsServerRequesting();
    });
  }
  void Step() { frame.Update(); }

  // Three followed rooms, the last already stamped; one ranked room at place 150; the player's own room public.
  void FetchFollowList() {
    std::vector<Protocol::MasterRoomFollow> follow;
    for (const int id : {201, 202, 203}) {
      Protocol::MasterRoomFollow row;
      row.friend_id = id;
      row.name = "<b>朋友</b>";
      row.visit_flg = 1;
      row.send_stamp_time = id == 203 ? 1 : 0;
      follow.push_back(row);
    }
    server.Answer<MasterRoomGetDataCmd>(
        {.follow_list = follow,
         .passing_list = std::vector<Protocol::MasterRoomPassing>{},
         .ranking_list =
             std::vector<Protocol::MasterRoomRanking>{{.friend_id = 301, .rank = 150}, {.friend_id = 302, .rank = 1}},
         .stamp_log_list = std::vector<Protocol::MasterRoomStampLog>{},
         .public_info = Share(Protocol::MasterRoomPublicInfo{"樹屋", "你好", 2})});
    flows.Run(window.SocialOpen());
    ASSERT_TRUE(Settle());
  }

  // Visits the first row from the open social window.
  void VisitFirstRow(const Protocol::MasterRoomVisitResponse& answer) {
    server.Answer<MasterRoomVisitCmd>(answer);
    Tap(WindowNode().At("Tab_All/List/ScrollView/Viewport/Content/0/BaseImage/Img_Line/Btn_Mission"_path));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(state.modes.IsOther());
  }

  Node& WindowNode() { return screens.WindowPanel().At("Window_Social/Base/Window"_path); }
  const TreeHouseSocialVisitUserData& Shown() { return *DataManager::DmTreeHouse().SocialVisitUserData; }
  bool AnySentMark() {
    return std::ranges::any_of(visit.Stamps(), [](const auto& stamp) { return stamp.Txt_Send->IsActive(); });
  }

  TreeHouseState state;
  SocialState social;
  TreeHouseScreens screens{state};
  TreeHouseSocialWindow window{state, social, screens, visit};
  Ref<Node> field = Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse");
  gfx::Camera& camera = field->At<gfx::Camera>("Camera"_path);
  TreeHouseStage stage{state, *field, camera};
  TreeHouseView view{state, *field, camera};
  CtrlFurniture furniture{state, *field, Node::Create("Furniture", field), camera, view, stage};
  BareRooms rooms{furniture};
  MusicWindow music{state, screens};
  TreeHouseVisit visit{state, social, screens, window, music, stage, camera, rooms};
  TestFlows flows{state};
  ScenePartList frame{&screens, &flows, &window, &visit};
};

}  // namespace treehouse
