// AssetShell: how the asset layer asks the player about a transfer that failed; see Upcall.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/diagnostics.h"

class AssetShell {
 public:
  virtual ~AssetShell() = default;

  // The request gate's retry question: yes calls `tryAgain`, and no restarts the game.
  virtual void AskRetry(Callback<> /*tryAgain*/) { Report(Problem::Kind::kMissingAsset, "an asset transfer failed"); }
};
