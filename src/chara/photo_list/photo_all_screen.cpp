#include "chara/photo_list/photo_all_screen.h"

#include "chara/photo_list/sel_chara_photo_all_ctrl.h"
#include "chara/window/dress_up_window_ctrl.h"
#include "core/upcall.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_photo_album_args.h"
#include "engine/base/collections.h"
#include "engine/scene/node.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"

void PhotoAllScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  Node& panel = Node::CreatePanel("SelCharaPhotoAll", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelCharaPhotoAllCtrl>();
  ctrl_->Init();
  ctrl_->PhotoAlbumButtonCallBack = {ctrl_.Get(), [this] { MovePhotoAlubum(); }};
  panel.SetActive(false);
}

// The album's return comes back to this list.
void PhotoAllScreen::MovePhotoAlubum() {
  auto back = MakeShared<SceneCharaEditArgs>();
  back->requestMode = CharaEditMode::CHARA_PHOTO_ALL;
  host_->RequestScene(SceneName::ScenePhotoAlbum, MakeShared<PhotoAlbumOpenParam>(SceneName::SceneCharaEdit, back));
}

void PhotoAllScreen::Enter(const CharaEditEntry& entry) {
  panel_->SetActive(true);
  ctrl_->Setup();
  if (!entry.args) return;
  if (entry.atOnce) {
    // Back from the photo growth that the photo window led to.
    if (entry.args->detailPhotoId != 0) Upcall<PhotoDetailWindow>::Get().OpenPrev();
    ReopenCharaWindows(*entry.args);
  }
  // The friend is shown once: the next visit to this list, or to another screen, is the player's own.
  if (entry.args->detailCharaId != 0) {
    entry.args->detailCharaId = 0;
    CanvasManager::SetBgObj("PanelBg_CharaEdit");
  }
}

// Back from where the friend's detail or dress-up window led: it opens again on her, paging through the whole list.
void PhotoAllScreen::ReopenCharaWindows(const SceneCharaEditArgs& args) const {
  const SelCharaPhotoAllCtrl::CharaList& list = ctrl_->OriginalDispCharaPackList();
  const auto* chara = FindWhere(list, [&args](const auto& cpd) { return cpd->id == args.detailCharaId; });
  if (!chara) return;
  if (args.openDetailWindow) ctrl_->OpenCharaDetail(*chara);
  if (args.openDressWindow) {
    CanvasManager::HdlDressUpWindowCtrl().Open(*chara, {DressUpWindowCtrl::Preset::DEFAULT, list});
  }
}

void PhotoAllScreen::Leave() {
  if (panel_) panel_->SetActive(false);
}

void PhotoAllScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakePhotoAllScreen() { return std::make_unique<PhotoAllScreen>(); }
