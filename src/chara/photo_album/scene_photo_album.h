// ScenePhotoAlbum: the photo album, from the story archive or the character scene's all-list, whose open record tells
// where the return button leads. The panel carries SelPhotoAlbumCtrl; the entry waits for the album's answer.
#pragma once

#include "chara/photo_album/sel_photo_album_ctrl.h"
#include "data/scene_args/scene_photo_album_args.h"
#include "ui/shell/panel_scene.h"

class ScenePhotoAlbum final : public PanelSceneOf<SelPhotoAlbumCtrl> {
 public:
  using OpenParam = PhotoAlbumOpenParam;

  ScenePhotoAlbum();

 protected:
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnClickReturnButton() override;

 private:
  Routine EnableWait();

  Shared<OpenParam> sceneOpenParam;
};
