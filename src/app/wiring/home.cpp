// The home's scene, and the notices that the login bonus arms.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_home_args.h"
#include "home/notices/home_notices.h"
#include "home/scene_home.h"
#include "ui/shell/login_bonus_shows.h"

namespace {

class HomeNoticesArmed final : public HomeNoticeArming {
  void StartNotice() override { HomeNotices::StartNotice(); }
};

WIRE_ROOM() {
  SceneTable::Current().Add<SceneHome, SceneHomeArgs>(SceneName::SceneHome);
  Upcall<HomeNoticeArming>::Wire<HomeNoticesArmed>();
}

}  // namespace
