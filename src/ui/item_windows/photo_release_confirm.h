// PhotoUtil's confirmation before a photo that sits in a party or a loan set is used up by the growth or the sale.
#pragma once

#include "engine/base/callback.h"

class IconPhotoCtrl;

namespace PhotoUtil {

// Names where the photo of `iconPhotoCtrl` is in use and asks whether to take it out of all of them; YES runs
// `requestServer`, the caller's sequence that does so and carries on. Every answer closes the window.
void OpenWindowConfirmReleasePhotoDeck(const IconPhotoCtrl& iconPhotoCtrl, Callback<> requestServer);

}  // namespace PhotoUtil
