/*
 * Asks for a yes or no in the shared item info window before a photo in use is released. The
 * message is built from the photo's data id when the window opens, and the caller's work runs only
 * from the button callback.
 */
#include "ui/item_windows/photo_release_confirm.h"

#include "data/photo/photo_util.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace PhotoUtil {
namespace {

constexpr int kYes = 1;

}  // namespace

void OpenWindowConfirmReleasePhotoDeck(const IconPhotoCtrl& iconPhotoCtrl, Callback<> requestServer) {
  // An icon without a photo pack passes 0 as its id.
  const std::int64_t dataId = iconPhotoCtrl.photoPackData ? iconPhotoCtrl.photoPackData->dataId() : 0;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowItemInfo();
  window.SetupItemInfoNeedIconPhotoCtrl(iconPhotoCtrl, true, std::string(ConfirmReleasePhotoDeckTitle),
                                        ConfirmReleasePhotoDeckMessage(dataId),
                                        CguiOpenWindowCtrl::GetButtonPreset(CguiOpenWindowCtrl::PresetType::NO_YES),
                                        true, Unowned([requestServer](int index) {
                                          // The request starts before the callback returns; any
                                          // index other than kYes just closes the window.
                                          if (index == kYes) requestServer();
                                          return true;
                                        }));
  window.Open();
}

}  // namespace PhotoUtil
