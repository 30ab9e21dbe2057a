// The screens of the account's transfer and binding.
#include "account/bind/scene_bind.h"
#include "account/transfer/scene_account_transfer.h"
#include "app/wiring.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() {
  SceneTable::Current().Add<SceneAccountTransfer>(SceneName::SceneAccountTransfer);
  SceneTable::Current().Add<SceneBind>(SceneName::SceneBind);
}

}  // namespace
