// The special season's form of the season screen: the event's hostess with her voice, the class, the event's tips,
// missions, gacha and shop, the party with its plasm, and the opponents on three tabs by difficulty.
#pragma once

#include <array>

#include "data/chara/bonus_chara_data.h"
#include "data/photo/data_manager_photo.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/user/user_option_data.h"
#include "engine/audio/playback.h"
#include "pvp/lobby/pvp_enemies.h"
#include "pvp/lobby/pvp_views.h"
#include "ui/scroll/typed_grid.h"

class RenderTextureChara;

namespace pvp {

// The stock of challenges and the minutes to the next one, on either form.
void ShowChallengeStock(CguiTextCtrl& stock, CguiTextCtrl& recovery, const StaminaInfo::NowInfo& challenges);

// What the party's counted photos bring on the event's first quest (the first quest of the first group of the first
// map of its chapter): their bonuses on the items that the quest drops, and those of them whose extra draws are for it.
// Nothing without the event or that quest.
struct EventPhotoEffects {
  std::vector<DataManagerPhoto::CalcPhotoBonusResult> bonus;
  DataManagerPhoto::PhotoList drops;
};
EventPhotoEffects EventPhotoEffectsOf(const DataManagerPhoto::PhotoList& effects, int eventId);

class PvpSpecialPanel : public Tracked {
 public:
  using EnemyList = std::vector<Shared<PvpDynamicData::EnemyInfo>>;
  // HARD, NORMAL, EASY.
  static constexpr int kTabs = 3;

  PvpSpecialPanel(PvpSpecialView view, PvpSpecialEnemyView enemies);

  // Fills the form for the season; the tab comes from `options` (the lobby's own copy), and the choice goes back there.
  void Show(const Shared<PvpPackData>& pack, const std::vector<BonusCharaData>& bonusCharas, UserOptionData& options);
  // The hostess comes in, with the cue of the scene's voice sheet.
  void Greet(const std::string& cue);
  // Stops her voice and lets her go.
  void Leave();
  // The stock and the time to the next challenge.
  void ShowChallenges(const StaminaInfo::NowInfo& challenges) const;
  // The x3 mark of the special mode.
  void DispSpecial3x(bool x3) const;

  const PvpSpecialView& View() const { return view_; }
  const PvpSpecialEnemyView& Enemies() const { return enemies_; }
  // A tapped opponent.
  Callback<void(Shared<PvpDynamicData::EnemyInfo>)> onDecide;

 private:
  bool OnSelectGUISpecialTab(int index);
  void ShowParty(const PvpPackData& pack);
  // A touch on the hostess: she jumps and speaks.
  void OnTouchCharaModel();
  void PlayVoice(const std::string& cue);

  PvpSpecialView view_;
  PvpSpecialEnemyView enemies_;
  std::array<TypedGrid<GUIEnemy>, kTabs> lists_;
  std::array<EnemyList, kTabs> enemyInfoLists_;
  Shared<PvpPackData> pack_;
  std::vector<BonusCharaData> bonusCharas_;
  UserOptionData* options_ = nullptr;
  Ref<RenderTextureChara> renderTexture;
  audio::Playback playingVoice;
};

}  // namespace pvp
