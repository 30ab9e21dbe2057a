#include "chara/photo_album/scene_photo_album.h"

#include "data/data_manager.h"

ScenePhotoAlbum::ScenePhotoAlbum()
    : PanelSceneOf({.scene = SceneName::ScenePhotoAlbum,
                    .title = "相簿",
                    .background = BgTexture("selbg_home_in"),
                    .music = "prd_bgm0013",
                    .back = PanelBack::kScene,
                    .showAtEntry = true}) {}

void ScenePhotoAlbum::OnEnter(const Shared<SceneArgs>& args) {
  controller().Setup();
  sceneOpenParam = args.As<OpenParam>();
  Prepare(EnableWait());
}

Routine ScenePhotoAlbum::EnableWait() {
  // The album's request, when it was sent, is answered first; a refusal leaves the list as it was.
  co_await RequestsAnswered();
  controller().SetupAlbumData();
}

// Without a record the album leads home.
void ScenePhotoAlbum::OnClickReturnButton() {
  if (sceneOpenParam) {
    RequestScene(SceneRequest::HandingOnArgsOfAnotherKind(sceneOpenParam->resultNextSceneName,
                                                          sceneOpenParam->resultNextSceneArgs));
  } else {
    RequestScene({SceneName::SceneHome});
  }
}
