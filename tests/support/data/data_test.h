// DataTest: a fixture with a data root whose master rows the test gives, and a scripted server behind its gate.
//
//   AddRows<MstItemCommon>({{.id = 14001, .name = "橡果"}});
//   BuildTables();
//   server.Answer<ItemSellCmd>({...});
//   DataManager::DmItem().RequestActionSellItem(...);
//   ASSERT_TRUE(Answered());
#pragma once

#include <string>
#include <vector>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "engine/base/collections.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/scripted_server.h"

// Notes what the data root asks of the screen shell. Its windows are noted, not shown, as a data world has no canvas;
// its scenes are the scene manager's, as in the game: it reports the current scene and the change under way, and a
// reload or a reboot enters the scene anew, as the game's shell does, besides being noted.
class RecordingShell : public DataShell {
 public:
  struct Window {
    std::string title;
    std::string message;
    Buttons buttons;
    Callback<bool(int)> onButton;
  };

  // Presses a button of the open window, which closes if its handler agrees.
  void Press(int index);

  void ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                       Callback<bool(int)> onButton) override;
  void Confirm(const std::string& title, const std::string& message, Callback<void(bool)> onClosed) override;
  SceneName CurrentSceneName() const override;
  bool IsSceneChange() const override;
  void ReloadScene(SceneName next) override;
  void SetSceneReboot() override;
  void PushMissionProgress(const Shared<UserMissionOne>& mission) override { missionProgress.push_back(mission); }
  void SetConnecting(bool shown) override { connecting = shown; }

  std::optional<Window> window;
  // The last scene asked for by a reload or a reboot.
  SceneName requested = SceneName::None;
  bool connecting = false;
  std::vector<Shared<UserMissionOne>> missionProgress;
};

class DataTest : public WorldTest {
 protected:
  // The game's clock starts here.
  static DateTime Noon() { return DateTime::Of(2026, 6, 10, 12); }
  static std::int64_t ServerTime(DateTime time);
  // The server time that many days from now.
  static std::int64_t TimeInDays(int days) { return ServerTime(TimeManager::Now().AddDays(days)); }

  DataTest();

  // Appends to a master table; a table without rows reads as empty.
  template <class Row>
  void AddRows(const std::vector<Row>& rows) {
    std::vector<Row> all = Select(mst.GetMst<Row>(), [](const auto& row) { return *row; });
    Append(all, rows);
    mst.cacheMst(MstTable(std::move(all)));
  }
  // Makes the managers anew and builds their static tables from the rows.
  void BuildTables();
  // Makes an empty scene of that name the current one, entered through the scene manager.
  void Enter(SceneName scene);
  // Runs frames until a scene change has begun and ended on that scene: true once a refusal's reload, say, has entered
  // it anew.
  [[nodiscard]] bool EnteredAnew(SceneName scene);
  // Runs frames until the requests are over; false when one has failed or opened a window. The windows are those of
  // this fixture's shell: after the rooms' own shell has been wired in its place, it fails the test and waits for none.
  [[nodiscard]] bool Answered();

  ScriptedServer server;
  RecordingShell& shell;
  // The shell as it was wired, which `shell` no longer is once another has been wired: the old one is gone then.
  const DataShell* const wiredShell_ = &shell;
  DataManager& root;
  MstManager& mst;
};
