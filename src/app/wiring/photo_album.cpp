// The photo album, which the story archive and the character scene's all-list open.
#include "app/wiring.h"
#include "chara/photo_album/scene_photo_album.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<ScenePhotoAlbum, PhotoAlbumOpenParam>(SceneName::ScenePhotoAlbum); }

}  // namespace
