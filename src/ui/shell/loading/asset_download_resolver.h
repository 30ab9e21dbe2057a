// AssetDownloadResolver: the player's side of bulk downloads: the question, the gauge with its stop button, the notice.
#pragma once

#include <string>

#include "assets/ab/utility.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"

// A transfer that fails asks the player to retry, so a flow ends only when its files are there or it was stopped.
namespace AssetDownloadResolver {

// Called when the player declines or stops a download.
using CancelCallBack = Callback<>;

// From 0 to 1: how far a first start has come with the files that it needs.
float& progress_first_dl();

// What must be on the device before the static tables are built. It shows nothing itself.
Routine ResolveActionNeedOndly();
// Under the loading screen.
Routine ResolveActionLoad(ORVFW::Ab::Utility::DownloadInfo info, CancelCallBack cb = nullptr);
// Everything that is left. With `isNothingInfo` the player is also told when that is nothing.
Routine ResolveActionFull(bool isNothingInfo);
Routine ResolveActionOpMovie(CancelCallBack cb);
// The movie with the asset name `mov`, which the player knows as `nam`.
Routine ResolveActionMovie(std::string mov, std::string nam, CancelCallBack cb);

}  // namespace AssetDownloadResolver
