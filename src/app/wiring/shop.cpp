// The scene of the exchange shops.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_shop_args.h"
#include "shop/scene_shop.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneShop, SceneShopArgs>(SceneName::SceneShop); }

}  // namespace
