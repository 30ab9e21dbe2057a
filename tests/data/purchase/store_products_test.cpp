// The store's stand-in sells what the sample world lists, and nothing else.
#include "data/data_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/platform/services/store.h"
#include "engine/platform/settings.h"
#include "tests/support/data/sample_world.h"

namespace {

TEST_F(SampleWorld, TheStoreStandInSellsExactlyThePaidSampleProducts) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  std::vector<std::string> sold;
  for (const platform::StoreProduct& product : platform::SettingsOf<platform::LocalStoreSettings>().products) {
    sold.push_back(product.product_id);
  }
  std::vector<std::string> listed;
  for (const auto& row : DataManager::DmPurchase().PurchaseProductStaticList()) {
    // A free pass comes from the game server alone.
    if (!row->IsFreeMonthlyPack()) listed.push_back(row->productId);
  }
  EXPECT_FALSE(listed.empty());
  EXPECT_THAT(sold, testing::UnorderedElementsAreArray(listed));
}

}  // namespace
