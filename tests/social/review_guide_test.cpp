/*
 * Presses the three buttons of the review dialog in turn; ButtonR comes last, so the counts of
 * opened pages before it must still be zero.
 */
#include "engine/platform/device.h"
#include "social/sel_review_guide.h"
#include "tests/support/ui/shell_test.h"

namespace {

using ReviewGuide = ShellTest;

TEST_F(ReviewGuide, OpensTheStoreOnlyForAPlayerWhoAgrees) {
  for (const auto& [button, pages] : {std::pair{"ButtonL", 0U}, {"BtnClose", 0U}, {"ButtonR", 1U}}) {
    CanvasManager::Instance()->StartRoutine(SelReviewGuide::ReviewGuide());
    Choose(button);
    EXPECT_EQ(World::System<platform::LocalDesktop>().openedUrls.size(), pages) << button;
  }
}

}  // namespace
