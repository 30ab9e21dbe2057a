#include "ui/shell/menu/menu_gui.h"

#include "ui/widgets/cgui_raw_image_ctrl.h"

void ShowIcon(Node& button, const std::string& folder, const std::string& banner, const std::string& standard) {
  auto& face = button.At<CguiRawImageCtrl>("BaseImage");
  if (banner.empty()) {
    face.SetRawImage(folder + standard);
  } else {
    face.SetBanner(folder + banner);
  }
}
