#include "chara/photo_list/photo_all_screen.h"

#include "chara/photo_list/sel_chara_photo_all_ctrl.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_photo_album_args.h"
#include "engine/scene/node.h"

void PhotoAllScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  Node& panel = Node::CreatePanel("SelCharaPhotoAll", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelCharaPhotoAllCtrl>();
  ctrl_->Init();
  ctrl_->PhotoAlbumButtonCallBack = {ctrl_.Get(), [this] { OpenAlbum(); }};
  panel.SetActive(false);
}

// The album's return comes back to this list.
void PhotoAllScreen::OpenAlbum() {
  auto back = MakeShared<SceneCharaEditArgs>();
  back->requestMode = CharaEditMode::CHARA_PHOTO_ALL;
  host_->RequestScene(SceneName::ScenePhotoAlbum, MakeShared<PhotoAlbumOpenParam>(SceneName::SceneCharaEdit, back));
}

void PhotoAllScreen::Enter(const CharaEditEntry& /*entry*/) {
  panel_->SetActive(true);
  ctrl_->Setup();
}

void PhotoAllScreen::Leave() {
  if (panel_) panel_->SetActive(false);
}

void PhotoAllScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakePhotoAllScreen() { return std::make_unique<PhotoAllScreen>(); }
