// Session: the stepped client and its sandbox, for the length of one journey.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/diagnostics.h"
#include "engine/platform/folders.h"
#include "engine/render/picture.h"
#include "engine/runtime/stepped.h"
#include "tools/drive/memory_figures.h"
#include "tools/drive/shot_records.h"

namespace sandbox {
class Process;
}

namespace drive {

struct SessionOptions {
  // Without a server there is a sandbox; without folders, temporary ones.
  runtime::Options client;
  std::filesystem::path stateFolder;
  std::string player = "starter";
  // The tutorial step at which the sandbox's new account starts; its kind's own when empty.
  std::optional<int> tutorialStep;
  std::uint64_t seed = 1;
  // The frames by which every answer comes later than in the frame after its request.
  int answerAfterFrames = 0;
  // The hours by which the clocks start after the usual noon, to see another time of day.
  int hoursLater = 0;
  // Has the sandbox log the path of every request that it is asked.
  bool logRequests = false;
  // Where the run's records of its shots go, and the approved ones that they are compared with; none are made
  // without the first.
  std::filesystem::path records;
  std::filesystem::path approvedRecords;
  // Has every record tell the last row of each list whose last row is out of sight (RecordScreen).
  bool lastRows = false;
  // Draws every frame into a window on the desktop, as the player's game does, rather than only those pictured.
  bool inWindow = false;
  // Builds the first scene.
  std::function<void()> startGame;
};

class Session : public Tracked {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  const SessionOptions& Options() const { return options_; }

  // Does nothing when the game is running.
  void StartGame();
  bool HasStarted() const { return started_; }
  // Quits the game as closing its window would, and starts it again; on another device it has none of its files.
  // Both clocks go on by `hoursLater` while the game is closed.
  void Restart(bool onAnotherDevice, int hoursLater = 0);
  // Quits the game for good.
  void Close();

  // All three throw when the client reports a problem.
  void RunFrames(int count = 1);
  void SavePicture(const std::filesystem::path& file);
  // Draws the next frame, and gives its picture.
  gfx::Picture TakePicture();
  // Also throws after two minutes of game time, and when the game has quit.
  void WaitUntil(const std::function<bool()>& condition);

  // Posts an order to the sandbox's control/WHAT.
  void Control(const std::string& what, const std::string& order);
  // Has the sandbox spoil its next answer from an endpoint: "ENDPOINT KIND".
  void OrderFault(const std::string& order);
  // Takes the sandbox away, so that nothing listens at its address, and brings it back there with its accounts.
  void SetServerUp(bool isUp);

  // Every scene that has held the screen, by its name.
  const std::set<std::string>& ScenesEntered() const { return scenesEntered_; }

  // The texts that the script has noted, by "$NAME".
  std::map<std::string, std::string> notes;
  // Texts that no frame may show from now on, as what a refused request must never tell: each frame that passes is
  // looked at, so that a window that only flashes up before the screen is entered anew shows too.
  std::set<std::string> forbiddenTexts;
  // What the memory steps have seen, since the program started.
  MemoryFigures memory;
  ShotRecords records;

 private:
  void Launch(DateTime utcStart);
  void ShareClock();
  void OnProblem(const Problem& problem);
  void FailOnOverdue();
  void FailOnProblems();
  void FailOnForbiddenText() const;
  void NoteStall(std::chrono::steady_clock::time_point frameStart);
  // Names each scene as it is entered, in the run's log.
  void TellScene();

  SessionOptions options_;
  // Stands in for the folders that were not given.
  platform::Folders scratch_;
  std::unique_ptr<sandbox::Process> sandbox_;
  std::optional<runtime::SteppedApplication> application_;
  std::vector<std::string> problems_;
  std::vector<std::string> unbuilt_;
  std::string scene_;
  std::set<std::string> scenesEntered_;
  int devices_ = 0;
  int stallsOrdered_ = 0;
  bool stalled_ = false;
  // Since when some transfer has been pending without a break, while a stall is ordered: from the start of the frame
  // in which it was first seen pending, which is before its sending.
  std::optional<std::chrono::steady_clock::time_point> pendingSince_;
  bool started_ = false;
};

}  // namespace drive
