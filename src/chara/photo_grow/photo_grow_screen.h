// PhotoGrowScreen: the character scene's photo growth mode (PHOTO_GROW), which shows SelPhotoGrowCtrl on a panel of
// its own, opens it on the photo that the visit's record names, and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class Node;
class SelPhotoGrowCtrl;

class PhotoGrowScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  int CurrentMode() const override;

  const Ref<SelPhotoGrowCtrl>& Ctrl() const { return ctrl_; }

 private:
  CharaEditHost* host_ = nullptr;
  Ref<Node> panel_;
  Ref<SelPhotoGrowCtrl> ctrl_;
};

std::unique_ptr<CharaEditScreen> MakePhotoGrowScreen();
