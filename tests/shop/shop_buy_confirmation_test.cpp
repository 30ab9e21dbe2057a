// The shop's exchange confirmation against the sandbox, as a player reads and taps it: what the goods are, what the
// player holds before and after, and the count that the plus and minus buttons step; beside it, the shop's clerk.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "render/render_texture/render_texture_chara.h"
#include "shop/sel_shop_ctrl.h"
#include "shop/shop_texts.h"
#include "tests/shop/shop_world.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

constexpr int kGeneralStore = 30;
// 大Tamsel饅頭, for coins, ten a day.
constexpr int kBigBun = 13002;
constexpr int kCoin = 30101;

class ShopBuyConfirmation : public ShopWorld {
 protected:
  // The general store, entered with the bun asked for: its confirmation opens.
  void Open() {
    screen = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelShopCtrl>();
    screen->Init();
    auto args = MakeShared<SceneShopArgs>();
    args->shopId = kGeneralStore;
    args->shopItem = kBigBun;
    screen->Setup(args);
    ASSERT_TRUE(RunUntil([this] { return screen->currentStatus == SelShopCtrl::State::SHOP_BUY_CHECK; }));
    RunFrames(30);
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (!info) info = ShownNamed(*root, "Base_BuyInfo");
    }
    ASSERT_TRUE(info) << "no confirmation on show";
  }
  static Ref<Node> ShownNamed(Node& under, std::string_view name) {
    if (!under.IsActiveInHierarchy()) return nullptr;
    if (under.Name() == name) return under;
    for (const Ref<Node>& child : under.Children()) {
      if (const Ref<Node> found = ShownNamed(*child, name)) return found;
    }
    return nullptr;
  }
  std::string Text(std::string_view path) const { return info->At<ui::Label>(EnginePath(path)).Text(); }
  bool Enabled(std::string_view button) const {
    return info->At("Parts_Exchange/Exchange"_path).At(EnginePath(button)).Require<CguiButtonCtrl>().ActEnable();
  }

  Ref<SelShopCtrl> screen;
  Ref<Node> info;
};

TEST_F(ShopBuyConfirmation, ItTellsTheGoodsAndWhatIsHeldBeforeAndAfter) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto bun = DataManager::DmItem().GetItemStaticBase(kBigBun);
  ASSERT_TRUE(bun);
  ASSERT_FALSE(bun->GetInfo().empty());
  EXPECT_EQ(Text("Txt02"), bun->GetInfo()) << "the goods' own description";
  EXPECT_EQ(Text("Parts_Exchange/Exchange/Num_Txt"), "1");
  EXPECT_EQ(Text("Parts_Exchange/Parts_ItemUseCoin/Num_BeforeTxt"), shop::Grouped(Owned(kCoin)));
  EXPECT_EQ(Text("Parts_Exchange/Parts_ItemUseInfo/Num_BeforeTxt"), shop::Grouped(Owned(kBigBun)));
  EXPECT_EQ(Text("Parts_Exchange/Parts_ItemUseInfo/Num_AfterTxt"), shop::Grouped(Owned(kBigBun) + 1));
}

// The plus button steps the count up and the after-counts with it; the minus button is off at one.
TEST_F(ShopBuyConfirmation, ThePlusAndMinusButtonsStepTheCount) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string coinsAfterOne = Text("Parts_Exchange/Parts_ItemUseCoin/Num_AfterTxt");
  EXPECT_FALSE(Enabled("Btn_Minus"));
  ASSERT_TRUE(Enabled("Btn_Plus"));
  Tap(info->At("Parts_Exchange/Exchange/Btn_Plus"_path));
  EXPECT_EQ(Text("Parts_Exchange/Exchange/Num_Txt"), "2");
  EXPECT_EQ(Text("Parts_Exchange/Parts_ItemUseInfo/Num_AfterTxt"), shop::Grouped(Owned(kBigBun) + 2));
  EXPECT_NE(Text("Parts_Exchange/Parts_ItemUseCoin/Num_AfterTxt"), coinsAfterOne);
  EXPECT_TRUE(Enabled("Btn_Minus"));
  Tap(info->At("Parts_Exchange/Exchange/Btn_Minus"_path));
  EXPECT_EQ(Text("Parts_Exchange/Exchange/Num_Txt"), "1");
  EXPECT_EQ(Text("Parts_Exchange/Parts_ItemUseCoin/Num_AfterTxt"), coinsAfterOne);
  EXPECT_FALSE(Enabled("Btn_Minus"));
}

// Every shop of the sample has the same clerk, who stands beside the shop as it opens.
TEST_F(ShopBuyConfirmation, TheShopsClerkStandsBesideIt) {
  constexpr int kClerk = 197;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(screen->renderTextureChara);
  EXPECT_EQ(screen->renderTextureChara->DispCharaId(), kClerk);
  EXPECT_TRUE(screen->renderTextureChara->GetNode().IsActiveInHierarchy());
}

}  // namespace
