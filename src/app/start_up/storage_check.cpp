#include "app/start_up/storage_check.h"

#include "core/prj_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "ui/flow/ask.h"

namespace DataInitializeResolver {
namespace {

// More than the preferences of a player who has seen everything.
constexpr std::size_t kProbeBytes = 64 * 1024;
constexpr std::string_view kProbeName = "storage_check";

}  // namespace

bool CanStoreData() {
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
  constexpr auto kPositive = CguiOpenWindowCtrl::BTN_TYPE::POSITIVE;
  while (!CanStoreData()) {
    co_await Ask(PrjUtil::MakeMessage("無法儲存資料"),
                 PrjUtil::MakeMessage("遊戲資料無法寫入裝置。\n請確認儲存空間是否足夠，\n以及資料夾是否可以寫入。"),
                 CguiOpenWindowCtrl::ButtonList{{kPositive, "重試"}}, false);
  }
}

}  // namespace DataInitializeResolver
