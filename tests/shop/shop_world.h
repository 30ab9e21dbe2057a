// ShopWorld: the sample world's veteran in the canvas shell, with the store stand-in and the presentations' effects
// that the shop's windows use.
#pragma once

#include "core/native/native_classes.h"
#include "data/purchase/store_manager.h"
#include "engine/platform/services/store.h"
#include "render/effects/effect_manager.h"
#include "tests/support/ui/icon_test.h"

class ShopWorld : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    root.GetNode().Add<EffectManager>();
    NativeClasses::DefineForDesktop();
    root.GetNode().Add<ORVFW::InAppPurchase::Manager>();
    RunFrames();
  }
};
