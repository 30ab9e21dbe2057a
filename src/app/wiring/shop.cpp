// The scene of the exchange shops, and the review prompt that its first purchase brings.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_shop_args.h"
#include "shop/scene_shop.h"
#include "social/sel_review_guide.h"
#include "ui/shell/review_prompt.h"

namespace {

class ReviewGuidePrompt final : public ReviewPrompt {
 public:
  Routine Ask() override { return SelReviewGuide::ReviewGuide(); }
};

WIRE_ROOM() {
  SceneTable::Current().Add<SceneShop, SceneShopArgs>(SceneName::SceneShop);
  Upcall<ReviewPrompt>::Wire<ReviewGuidePrompt>();
}

}  // namespace
