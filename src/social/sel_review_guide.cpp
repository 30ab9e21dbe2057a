/*
 * Asks the player through a dialog and, only on a yes, opens the address kept in the "review"
 * section of the settings.
 */
#include "social/sel_review_guide.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "ui/flow/ask.h"

namespace {

struct ReviewSettings {
  static constexpr std::string_view kSection = "review";
  std::string url;
  RECORD(url);
};

}  // namespace

Routine SelReviewGuide::ReviewGuide() {
  if (co_await Ask("", "請幫我們評分吧！", PresetType::REVIEW) == kYes)
    platform::OpenUrl(platform::SettingsOf<ReviewSettings>().url);
}
