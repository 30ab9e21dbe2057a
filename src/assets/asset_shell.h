// AssetShell: how the asset layer asks the player about a transfer that failed or a file that was refused; see Upcall.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/diagnostics.h"

class AssetShell {
 public:
  virtual ~AssetShell() = default;

  // The request gate's retry question: yes calls `tryAgain`, and no restarts the game.
  virtual void AskRetry(Callback<> /*tryAgain*/) { Report(Problem::Kind::kMissingAsset, "an asset transfer failed"); }
  // The question of a disk that refuses a file: the player makes room, and `tryAgain` runs.
  virtual void AskToMakeRoom(Callback<> /*tryAgain*/) {
    Report(Problem::Kind::kMissingAsset, "the disk refused an asset");
  }
};
