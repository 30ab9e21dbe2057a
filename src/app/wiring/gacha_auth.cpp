// The gacha's presentation of a friend joining, as the present box and the story archive play it.
#include "app/wiring.h"
#include "core/upcall.h"
#include "engine/base/waits.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "ui/auth/chara_join_auth.h"

namespace {

// Each use has a controller of its own, which its destruction tears down with the routine.
class GachaJoinAuth final : public CharaJoinAuth {
 public:
  Routine PlayCharaPresentAuth(DataManagerPresent::UserPresentData presentData, std::vector<int> haveCharaId,
                               std::vector<ItemData> replaceItemList) override {
    GachaAuthCtrl ctrl;
    ctrl.Initialize();
    co_await ctrl.PlayCharaPresentAuth(std::move(presentData), std::move(haveCharaId), std::move(replaceItemList));
  }

  Routine PlayGreetingByCommunication(std::vector<GachaAuthItem> authItemList) override {
    GachaAuthCtrl ctrl;
    ctrl.Initialize();
    co_await NextFrame();
    co_await ctrl.PlayGreetingByCommunication(std::move(authItemList));
  }
};

WIRE_ROOM() { Upcall<CharaJoinAuth>::Wire<GachaJoinAuth>(); }

}  // namespace
