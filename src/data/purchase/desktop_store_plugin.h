// What takes the place of the store's plug-in on a desktop: the same methods and messages, over platform::Store.
#pragma once

#include <vector>

#include "engine/platform/services/native_plugins.h"
#include "engine/platform/services/store.h"

namespace ORVFW::InAppPurchase {

// The text of the plug-in's message about products.
struct ProductDetails {
  std::vector<platform::StoreProduct> detail;
  RECORD(detail);
};

Shared<platform::NativeObject> MakeDesktopStorePlugin();

}  // namespace ORVFW::InAppPurchase
