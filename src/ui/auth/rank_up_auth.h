// RankUpAuth: the full-screen presentation of a friend's new ★: a glow behind her figure, the banner, the stars with
// the one just gained, until a tap. The growth screen plays it after a rank-up, and the story archive replays it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"

class RenderTextureChara;

// Which banner fits the friend's figure.
NAMED_ENUM(RankUpSize, SIZE_S, SIZE_M, SIZE_L);
// From the figure's vertical scale in the caller's own picture: exactly 1 is the middle banner.
RankUpSize RankUpSizeOf(float verticalScale);

// The presentation's star i for a friend now at `rank`: those held before, the one just gained, and the rest.
std::string RankUpStarVariant(int star, int rank);

class RankUpAuth {
 public:
  using SIZE = RankUpSize;
  static constexpr std::string_view kRenderTexturePath = "RenderTextureChara/Prefab/RenderTextureCharaCtrl";
  static constexpr int kStarCount = 6;

  struct Star : View<Star> {
    using View::View;
    Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Rank", "CharaRankUpAuth"},
        {"SceneStoryView/GUI/Prefab/GUI_Memories", "Communication/CharaRankUpAuth"}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<Node> Bg = Bind("AEImage_Bg/Bg_Pattern/Bg");
    Ref<Node> RenderTexture = Bind("RenderTexture");
    Ref<Node> Txt_Touch = Bind("Txt_Touch");
    Ref<CguiAECtrl> AEImage_Bg = Bind<CguiAECtrl>("AEImage_Bg");
    Ref<CguiAECtrl> AEImage_Back = Bind<CguiAECtrl>("AEImage_Back");
    Ref<CguiAECtrl> AEImage_RankUp = Bind<CguiAECtrl>("AEImage_RankUp");
    std::vector<Star> AEImage_StarAll = BindViews<Star>("Icon_StarAll/Icon_Star");
  };

  // Over a copy of the presentation's template.
  explicit RankUpAuth(Node& root);
  ~RankUpAuth();
  RankUpAuth(const RankUpAuth&) = delete;
  RankUpAuth& operator=(const RankUpAuth&) = delete;

  // Starts it for the friend as she is now: her figure on `layer`, playing her joy once.
  void Setup(int charaId, SIZE size, int layer);
  // Waits for the figure's set-up, then gives her a smile; it runs on the figure's own behalf.
  Routine SetFacePack();
  void Teardown();

  // The rest of the presentation: once her figure stands, `onShown` (her voice); then until a tap (`touched`) or the
  // back key; then the way out, until the glow has gone.
  Routine PlayUntilTouched(Callback<> onShown, Shared<bool> touched);

  const GUI& Gui() const { return gui_; }
  Ref<RenderTextureChara> rtc;

 private:
  GUI gui_;
};
