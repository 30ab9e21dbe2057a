// GachaCenterInfo: the centre of the gacha screen's top, which shows the gacha's big banner or, one after another,
// its featured friends in 3D, photos and furniture.
#pragma once

#include <vector>

#include "gacha/gacha_top_gui.h"

class RenderTextureChara;

class GachaCenterInfo {
 public:
  static constexpr float INFO_DISP_UPDATE_TIME = 7;

  GachaCenterInfo(const GachaTopView& view, Node& previewParent);
  ~GachaCenterInfo();

  // The entries of the gacha in focus.
  void SetList(std::vector<int> ids) { centerInfoDispIdList = std::move(ids); }
  // True shows the banner and stops the turning; false shows the first entry after the banner, or else the next.
  void ChangeCenterInfo(bool viewBanner);
  void UpdateCenterInfoDisp(int id);
  // Once a frame: a movie that has ended, or a photo shown long enough, moves on to the next entry.
  void Update(float deltaTime);
  // While a window opened from the screen is up.
  void SetPause(bool paused) { pauseCenterInfoDispLoop = paused; }
  void HidePreview() const;
  bool CenterInfoDisplayedBanner() const { return CenterInfoDisplayedBanner_; }
  // 0 while the banner shows.
  int CurrentId() const;

 private:
  void PlayMovie(const Ref<CguiRawImageCtrl>& image, const std::string& movie) const;

  GachaTopView view_;
  Ref<RenderTextureChara> RenderCharaCenter;
  std::vector<int> centerInfoDispIdList;
  int centerInfoDispIndex = 0;
  float centerInfoDispTimeElapsed = 0;
  bool CenterInfoDisplayedBanner_ = true;
  bool pauseCenterInfoDispLoop = false;
};
