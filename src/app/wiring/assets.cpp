// What earlier rooms ask of the asset facade, and what that asks of the request gate and the shell.
#include "app/wiring.h"
#include "assets/asset_shell.h"
#include "assets/catalogue_sounds.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "ui/shell/canvas_manager.h"

namespace {

class GateForAssets final : public AssetShell {
 public:
  void AskRetry(Callback<> tryAgain) override {
    const ORVFW::Http::ErrorCode& transportError = ORVFW::Http::Command::STATIC_ERROR_CODE_LIST.back();
    DataManager::Gate().AskRetry(transportError, std::move(tryAgain));
  }
  void AskToMakeRoom(Callback<> tryAgain) override { CanvasManager::AskToMakeRoom(std::move(tryAgain)); }
};

WIRE_ROOM() {
  Upcall<SoundAssets>::Wire<CatalogueSounds>();
  Upcall<AssetShell>::Wire<GateForAssets>();
}

}  // namespace
