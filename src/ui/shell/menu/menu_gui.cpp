/*
 * Chooses between two ways to load a face, both from the same folder.
 */
#include "ui/shell/menu/menu_gui.h"

void ShowIcon(CguiRawImageCtrl& face, const std::string& folder, const std::string& banner,
              const std::string& standard) {
  if (banner.empty()) {
    face.SetRawImage(folder + standard);
  } else {
    face.SetBanner(folder + banner);
  }
}
