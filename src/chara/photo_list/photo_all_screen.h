// PhotoAllScreen: the character scene's all-list (CHARA_PHOTO_ALL), which shows SelCharaPhotoAllCtrl on a panel of its
// own, leads its album button to the photo album, and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class Node;
class SelCharaPhotoAllCtrl;

class PhotoAllScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void OnClickMenuReturn(Callback<> backToTop) override;

  SelCharaPhotoAllCtrl& Ctrl() const { return *ctrl_; }

 private:
  // The album button: the album's return comes back to this list.
  void MovePhotoAlubum();
  void ReopenCharaWindows(const SceneCharaEditArgs& args) const;

  CharaEditHost* host_ = nullptr;
  Ref<Node> panel_;
  Ref<SelCharaPhotoAllCtrl> ctrl_;
};

std::unique_ptr<CharaEditScreen> MakePhotoAllScreen();
