// UserOptionData: the player's settings, which the server keeps as a flat list of numbers.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/platform/screen.h"

// Screens edit a Clone and hand it to DataManagerUserInfo::RequestActionUpdateUserOption.
class UserOptionData {
 public:
  MEMBER_ENUM(ServerDataIndex, DISPLAY_DIRECTION, QUALITY, PUSH_NOTIFY_STAMINA_MAX, PUSH_NOTIFY_PVP_STAMINA_MAX,
              PUSH_NOTIFY_GENKI_ZERO, PUSH_NOTIFY_INFORMATION, VOLUME_BGM, VOLUME_SE, VOLUME_VOICE, SCENARIO_SPEED,
              SECOND_SCENARIO_SKIP, AUTO_SPEED, VIEW_PHOTO_AFFECT, VIEW_CLOTHES_AFFECT, VIEW_MISSION_AFFECT,
              BATTLE_AUTO_STORY, BATTLE_AUTO_GROW, BATTLE_AUTO_CHARA, BATTLE_AUTO_PVP, BATTLE_AUTO_EVENT,
              BATTLE_SPEED_STORRY, BATTLE_SPEED_GROW, BATTLE_SPEED_CHARA, BATTLE_SPEED_PVP, BATTLE_SPEED_EVENT,
              BATTLE_AUTO_SIDE_STORY, BATTLE_SPEED_SIDE_STORY, LAST_PLAY_QUEST_ONE_STORY, LAST_PLAY_QUEST_ONE_GROW,
              LAST_PLAY_QUEST_ONE_CHARA, LAST_PLAY_QUEST_ONE_PVP, LAST_PLAY_QUEST_ONE_EVENT,
              LAST_PLAY_QUEST_ONE_SIDE_STORY, PHOTO_ICON_SIZE_ALLVIEW, PHOTO_ICON_SIZE_GROW,
              PHOTO_ICON_SIZE_SELECT_MATERIAL, PHOTO_ICON_SIZE_SELL, PHOTO_ICON_SIZE_PARTY_EDIT,
              PHOTO_ICON_SIZE_ASSISTANT, CURRENT_QUEST_PARTY, CURRENT_PVP_PARTY, STAY_FRIENDS, BATTLE_AUTO_TRAINING,
              BATTLE_SPEED_TRAINING, PVP_3X, LOGIN_BONUS_FRIENDS, PHOTO_ICON_SIZE_PHOTOALUBUM,
              LAST_PLAY_QUEST_ONE_MABRIN, CURRENT_SP_PVP_PARTY, LAST_PLAY_QUEST_ONE_MAIN_SCENARIO, BATTLE_AUTO_ETCETERA,
              BATTLE_SPEED_ETCETERA, LAST_PLAY_QUEST_ONE_ETCETERA, LAST_PLAY_SP_PVP_SEASON_ID,
              CURRENT_SP_PVP_DIFFICULTY_TAB, LAST_PLAY_QUEST_ONE_STORY2, SP_PVP_3X, MAX);

  // Where the server's list keeps the entries of one quest kind. The three main stories share their battle flags.
  struct KindIndices {
    std::optional<ServerDataIndex> battleAuto;
    std::optional<ServerDataIndex> battleSpeed;
    std::optional<ServerDataIndex> lastPlay;
  };
  // Takes the number of a QuestStaticChapter::Category.
  static KindIndices IndicesOfKind(int questKind);

  static constexpr int VolumeMax = 9;

  // Both also store the direction, quality and volumes on the device, where they apply before the login.
  void SetupDefault();
  // A list that is too short or all zeros gives the defaults.
  void UpdateByServerData(const std::vector<int>& optionList);
  std::vector<int> CreateByServerData() const;
  UserOptionData Clone() const;

  int volumeBGM() const { return volumeBGM_; }
  int volumeSE() const { return volumeSE_; }
  int volumeVOICE() const { return volumeVOICE_; }
  void SetVolumeBGM(int volume) { volumeBGM_ = std::clamp(volume, 0, VolumeMax); }
  void SetVolumeSE(int volume) { volumeSE_ = std::clamp(volume, 0, VolumeMax); }
  void SetVolumeVOICE(int volume) { volumeVOICE_ = std::clamp(volume, 0, VolumeMax); }
  // Music, effects and voices, from 0 to 1.
  std::vector<float> VolumeList() const { return GetVolumeList(volumeBGM_, volumeSE_, volumeVOICE_); }
  static std::vector<float> GetVolumeList(int bgm, int se, int voice);

  // By quest kind. A quest that is unknown, or whose group is not open now, reads as 0.
  std::vector<int> LastPlayQuestOneIdList() const;
  void SetLastPlayQuestOneId(int questKind, int questOneId) { lastPlayQuestOneIdList_.at(questKind) = questOneId; }

  void SetDisplayDirection() const { SetDisplayDirection(DisplayDirection, scrRot_); }
  // `old` is the side to turn to, from portrait, before automatic rotation resumes.
  static void SetDisplayDirection(int dir, platform::ScreenOrientation old);
  void SetDisplayPortrait();
  void SetDisplayQuality() const { SetDisplayQuality(Quality, DefaultScreen); }
  static void SetDisplayQuality(int qrty, Vec2Int siz);
  static void SetDisplayResolution(bool isFull, Vec2Int siz);

  // The full resolution that the qualities scale.
  Vec2Int DefaultScreen{};
  int DisplayDirection = 0;  // 0 automatic, 1 landscape left, 2 landscape right.
  int Quality = 0;           // 0 half resolution, 1 full, 2 full with stronger anti-aliasing.
  bool PushNotifyStaminaMax = false;
  bool PushNotifyPvpStaminaMax = false;
  bool PushNotifyGenkiZero = false;
  bool PushNotifyInfomation = false;
  bool secondScenarioSkip = false;
  int ScenarioSpeed = 0;
  int autoSpeed = 0;
  bool ViewPhotoAffect = false;
  bool ViewClothesAffect = false;
  int MissionProgressNotify = 0;
  // By quest kind; empty until the record has been set up.
  std::vector<bool> battleAutoFlag;
  std::vector<bool> battleSpeedFlag;
  int LastPlayQuestOneIdByMainScenario = 0;
  int photoIconSizeAllView = 0;
  int photoIconSizeGrow = 0;
  int photoIconSizeSelectMaterial = 0;
  int photoIconSizeSell = 0;
  int photoIconSizePartyEdit = 0;
  int photoIconSizeAsistant = 0;
  int photoIconSizePhotoAlbum = 0;
  int CurrentQuestParty = 0;
  int CurrentPvpParty = 0;
  int CurrentSpPvpParty = 0;
  int StayFriendsId = 0;
  bool Pvp3x = false;
  bool SpPvp3x = false;
  bool LoginBonusFriends = false;
  int LastPlaySpPvpSeasonId = 0;
  int CurrentSpPvpDifficultyTab = 0;

 private:
  // Calls `visit(index, field)` for every field that has an index to itself.
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit visit);
  void Read(const std::vector<int>& optionList);

  int volumeBGM_ = 0;
  int volumeSE_ = 0;
  int volumeVOICE_ = 0;
  std::vector<int> lastPlayQuestOneIdList_;
  platform::ScreenOrientation scrRot_ = platform::ScreenOrientation::LandscapeLeft;
};
