// IconTest: the canvas shell over the sample world's veteran, with pictures from the real sandbox.
#pragma once

#include <gmock/gmock.h>

#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_event.h"
#include "data/new_flg_category.h"
#include "data/quest/data_manager_quest.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "tests/support/data/sample_world.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"

class IconTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Panel");
    RunFrames();
  }

  // Whether the player has seen the first-visit tips of the five growth tabs. The veteran has on the server; the flags
  // come with the list that the home fetches, which this shell does not.
  static void SeenTheGrowthTabsTips(bool seen = true) {
    std::vector<Protocol::NewFlg> flags;
    for (int tab = 1; tab <= 5; ++tab) flags.push_back({tab, ToInt(NewFlgCategory::CHARAGROWTUTORIAL), seen ? 1 : 0});
    DataManager::DmGameStatus().UpdateUserFlagByServer(flags);
  }
  static Shared<ItemStaticBase> Item(int id) { return DataManager::DmItem().GetItemStaticBase(id); }
  static int Owned(int id) { return DataManager::DmItem().GetUserItemData(id).num; }
  static const std::string& TextAt(Node& root, std::string_view path) {
    return root.At<ui::Label>(EnginePath(path)).Text();
  }

  // One of the shared icon templates, in the middle of the screen or that far from it.
  template <class Icon>
  Icon& Make(const std::string& name, Vec2 at = {}) {
    Node& node = Resources::Instantiate("CmnIconFrame/GUI/Prefab/" + name, panel);
    node.GetRect().SetAnchoredPosition(at);
    return node.Require<Icon>();
  }
  void WaitForPictures() {
    ASSERT_TRUE(RunUntil([this] {
      return std::ranges::none_of(panel->GetAllInChildren<CguiRawImageCtrl>(),
                                  [](const auto& picture) { return picture->IsLoading(); });
    }));
  }

  void Press(const Node& node, int frames) {
    platform::Input::Current().PressTouch(point_ = ui::ScreenRect(node).Center());
    RunFrames(frames);
  }
  void Release() {
    platform::Input::Current().ReleaseTouch(point_);
    RunFrames(15);
  }
  void Tap(const Node& node) {
    Press(node, 1);
    Release();
  }
  // Until Release.
  void Hold(const Node& node) { Press(node, 45); }

  // The first map of the quests gets rewards of one item at each of these points, and the player's team has `reached`.
  int GiveMapRewards(int itemId, const std::vector<int>& points, int reached) {
    const int mapId = DataManager::DmQuest().QuestStaticData->mapDataList.front()->mapId;
    for (const int point : points) {
      AddRows<MstEventCoopConditionData>(
          {{.eventId = 1, .questMapId = mapId, .achieveCondition = point, .type = 2, .itemId = itemId, .itemNum = 1}});
    }
    BuildTables();
    Protocol::CoopInfoResponse info;
    info.map_info_list = {{.map_id = mapId, .total_point = reached}};
    DataManager::DmEvent().LastCoopInfo = MakeShared<CoopData>(info, 1);
    return mapId;
  }

  Ref<Node> panel;

 private:
  Vec2 point_;
};
