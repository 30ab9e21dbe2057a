// PhotoSellScreen: the character scene's photo sale (PHOTO_SELL), which shows SelPhotoSellCtrl on a panel of its own
// and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/panel_screen.h"

class Node;
class SelPhotoSellCtrl;

class PhotoSellScreen final : public PanelScreen<SelPhotoSellCtrl> {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
};

std::unique_ptr<CharaEditScreen> MakePhotoSellScreen();
