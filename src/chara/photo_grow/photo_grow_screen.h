// PhotoGrowScreen: the character scene's photo growth mode (PHOTO_GROW), which shows SelPhotoGrowCtrl on a panel of
// its own, opens it on the photo that the visit's record names, and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/panel_screen.h"

class Node;
class SelPhotoGrowCtrl;

class PhotoGrowScreen final : public PanelScreen<SelPhotoGrowCtrl> {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  int CurrentMode() const override;

 private:
  CharaEditHost* host_ = nullptr;
};

std::unique_ptr<CharaEditScreen> MakePhotoGrowScreen();
