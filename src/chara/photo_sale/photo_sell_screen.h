// PhotoSellScreen: the character scene's photo sale (PHOTO_SELL), which shows SelPhotoSellCtrl on a panel of its own
// and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class Node;
class SelPhotoSellCtrl;

class PhotoSellScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;

  SelPhotoSellCtrl& Ctrl() const { return *ctrl_; }

 private:
  Ref<Node> panel_;
  Ref<SelPhotoSellCtrl> ctrl_;
};

std::unique_ptr<CharaEditScreen> MakePhotoSellScreen();
