// SelPvpCtrl: the PvP lobby: the top screen with the two seasons' doors, the season screen with the player's rank,
// challenges, party and opponents, the opponent window; and the one sequence that runs their flows.
#pragma once

#include <optional>

#include "core/scene/scene_name.h"
#include "data/event/event_data.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/user/user_option_data.h"
#include "pvp/lobby/pvp_enemies.h"
#include "pvp/lobby/pvp_notices.h"
#include "pvp/lobby/pvp_reward_window.h"
#include "pvp/lobby/pvp_rules.h"
#include "pvp/lobby/pvp_special_panel.h"
#include "pvp/lobby/pvp_views.h"
#include "ui/scroll/typed_grid.h"

class SelPvpCtrl : public Component {
 public:
  using DisAdvantageType = pvp::DisAdvantageType;
  using SelectorEffect = PvpDynamicData::SelectorEffect;

  void Init();
  void Setup(int fastPvpSeasonId = 0, bool isStartTutorial = false, bool isStartSpecialPvpTutorial = false,
             bool isReturnFromBattle = false, bool isReturnFromPvpDeck = false);
  bool IsBusy() const { return static_cast<bool>(currentEnumerator); }
  void Disable();
  // The windows kept outside the panel, which the scene destroys with it.
  const std::vector<Ref<Node>>& WindowRoots() const { return windowRoots_; }
  // The menu bar's back: from the season screen to the top screen, from there home.
  void OnClickReturnButton();

  // The x3 marks of the normal and the special mode.
  void DispNormal3x() const;
  void DispSpecial3x() const;
  Shared<PvpStaticData> GetPvpStaticDataNormalForGuiTop(int currentSeasonId) const;
  static bool ChkPvpSeasonIsEnableByTime(DateTime now, const PvpStaticData* staticData);
  // The menu bar, music, background and help of the season's kind (the normal one without a season).
  void ChangeSetting(const PvpStaticData* psd);
  void SetupCommonMenu(bool isSpecial);
  static void ChangeBGSetting(const PvpStaticData* psd);
  void UpdateSelectorEffectTemporary(int tgtSeasonId);
  DisAdvantageType GetDisAdvantageType(const PvpDynamicData::EnemyInfo& enemy) const;

  // The scene hands the change on to the scene manager.
  Callback<void(SceneRequest)> onRequestScene;

 private:
  void Update() override;
  // Takes effect only while no sequence runs.
  void Start(Routine routine);
  void Request(SceneName scene, Shared<SceneArgs> args = nullptr);
  // The arguments that bring a screen opened from here back to the shown season.
  Shared<ScenePvpArgs> ReturnHere() const;
  // Opens a screen whose back button leads to the shown season.
  template <class Args>
  void RequestReturningHere(SceneName scene, Shared<Args> args) {
    args->resultNextSceneName = SceneName::ScenePvp;
    args->resultNextSceneArgs = ReturnHere();
    Request(scene, std::move(args));
  }

  Routine SetupInternal(bool isStartTutorial);
  Routine SetupTopGui();
  Routine SetupMainGui(Shared<PvpPackData> info, bool isSubAnim, bool isConnectReset, bool isStartSpecialPvpTutorial,
                       bool isReturnFromBattle, bool isReturnFromPvpDeck);
  Routine ChangeNormal3x();
  Routine ChangeSpecial3x();
  Routine RefreshEnemyList();
  Routine RecoveryPvpStamina();
  Routine DecideEnemy(Shared<PvpDynamicData::EnemyInfo> enemy);
  Routine OpenTutorialPages();
  Routine OpenRewards();
  Routine CheckAndSolutionEventInfo();
  Routine SeasonOver();
  Routine OpenPages(std::string folder, std::string name, int count);

  // The season panel's clip, and the special layer's beside it while that layer shows; it ends as soon as either
  // has ended, at once without the special layer.
  Routine PlaySeasonClip(ExCguiStatus clip, ExCguiStatus special);
  void ShowTop();
  void ShowTopPreview();
  void ShowNormal(const PvpPackData& pack, DateTime now);
  // The special form; false when the special season is seen for the first time and its story comes first.
  bool ShowSpecialGate(const PvpPackData& pack, bool isStartSpecialPvpTutorial);
  void ShowSpecial(const Shared<PvpPackData>& pack, bool isReturnFromBattle, bool isReturnFromPvpDeck);
  void ShowForm(bool special);
  void BindEnemy(pvp::GUIEnemy& plate, int index);
  void OnClickCharaDeck();
  void OnClickShop();
  void OnClickSpecialShop();
  void OnClickGacha();
  void OnClickMission();
  void OnClickScenario();
  void OnClickMoreInfo();
  bool IsMainShown() const;
  bool IsSpecialShown() const;
  Shared<EventData> SpecialEvent() const;

  std::optional<pvp::PvpTopView> guiTopData;
  std::optional<pvp::PvpSelectView> guiData;
  std::optional<pvp::GUIEnemyWindow> guiEnemyWindow;
  std::optional<pvp::GUIRewardWindow> guiRewardWindow;
  std::optional<pvp::GUIDefenseResultWindow> guiDefenseResultWindow;
  std::optional<pvp::PvpSpecialPanel> specialPanel_;
  // The top screen's 刺果.
  Ref<RenderTextureChara> topRenderTexture_;
  std::vector<Ref<Node>> windowRoots_;
  TypedGrid<pvp::GUIEnemy> enemyList_;
  std::vector<Shared<PvpDynamicData::EnemyInfo>> enemyInfoList;

  Shared<PvpPackData> currentPvpPackData;
  std::vector<BonusCharaData> currentBonusCharaList;
  DateTime currentCampaignEndTime;
  RoutineHandle currentEnumerator;
  int currentNormalSeasonId = 0;
  int currentSpecialSeasonId = 0;
  std::optional<SelectorEffect> selectorEffectTemporary;
  UserOptionData cloneUserOptionData;
};
