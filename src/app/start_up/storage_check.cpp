/*
 * Finds out whether the data folder can be written by writing to it, and holds start-up until it
 * can. WaitUntilDataCanBeStored asks the player through CanvasManager after each failed check and
 * then checks again, so the canvas must exist by then.
 */
#include "app/start_up/storage_check.h"

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/waits.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "ui/shell/canvas_manager.h"

namespace DataInitializeResolver {
namespace {

// More than the preferences of a player who has seen everything.
constexpr std::size_t kProbeBytes = 64 * 1024;
constexpr std::string_view kProbeName = "storage_check";

}  // namespace

bool CanStoreData() {
  // A failed write, removal or save that throws ends in the log and in false.
  try {
    const std::filesystem::path probe = platform::Folders::Current().Data() / kProbeName;
    WriteFile(probe, std::string(kProbeBytes, ' '), {.durable = true});
    std::filesystem::remove(probe);
    platform::Preferences::Current().Save();
    return true;
  } catch (const std::exception& failure) {
    LogLine(fmt::format("The data folder takes nothing: {}", failure.what()));
    return false;
  }
}

Routine WaitUntilDataCanBeStored() {
  while (!CanStoreData()) {
    // A fresh Pending for each round, so an earlier answer can't end this wait.
    const Pending<> retried;
    CanvasManager::AskToMakeRoom(retried.SetterOf(true));
    co_await retried.Get();
  }
}

}  // namespace DataInitializeResolver
