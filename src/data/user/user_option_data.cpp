/*
 * Turns the server's flat list of numbers into the fields of UserOptionData and back again.
 * UpdateByServerData and SetupDefault both end in Read, which fills the fields, brings the volumes
 * and two party numbers into range and then passes the display and sound settings to SceneManager.
 * CreateByServerData walks the same index tables in the other direction. Entries with an index of
 * their own go through ForEachField, while battle flags and last played quests go through
 * IndicesOfKind, one slot per quest kind. Those per-kind lists are empty until Read has run.
 */
#include "data/user/user_option_data.h"

#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/collections.h"

namespace {

using Category = QuestStaticChapter::Category;
using enum UserOptionData::ServerDataIndex;

// Read makes one slot for each number from 0 through STORY2. A category numbered above STORY2
// would have no slot until this bound is raised.
constexpr int kQuestKinds = ToInt(Category::STORY2) + 1;
constexpr int kFirstQuestParty = 1;
constexpr int kFirstPvpParty = 101;
constexpr int kDefaultVolume = 6;
constexpr int kDefaultIconSize = 3;

std::vector<int> DefaultList() {
  // Starts as zeros, so an option that is not named below defaults to 0 or false.
  std::vector<int> list(ToInt(MAX));
  const auto set = [&list](int value, auto... indices) { ((list.at(ToInt(indices)) = value), ...); };
  set(1, QUALITY, PUSH_NOTIFY_STAMINA_MAX, PUSH_NOTIFY_PVP_STAMINA_MAX, PUSH_NOTIFY_GENKI_ZERO, PUSH_NOTIFY_INFORMATION,
      SECOND_SCENARIO_SKIP, VIEW_PHOTO_AFFECT, VIEW_CLOTHES_AFFECT, CURRENT_SP_PVP_DIFFICULTY_TAB);
  set(kDefaultVolume, VOLUME_BGM, VOLUME_SE, VOLUME_VOICE);
  set(kDefaultIconSize, PHOTO_ICON_SIZE_ALLVIEW, PHOTO_ICON_SIZE_GROW, PHOTO_ICON_SIZE_SELECT_MATERIAL,
      PHOTO_ICON_SIZE_SELL, PHOTO_ICON_SIZE_PARTY_EDIT, PHOTO_ICON_SIZE_ASSISTANT, PHOTO_ICON_SIZE_PHOTOALUBUM);
  set(kFirstQuestParty, CURRENT_QUEST_PARTY);
  set(kFirstPvpParty, CURRENT_PVP_PARTY, CURRENT_SP_PVP_PARTY);
  return list;
}

// The period is half open: a group is open at its start time and closed from the exact moment of
// its end time. An unknown quest or group counts as closed.
bool IsOpenNow(const QuestStaticData& quests, int questOneId) {
  const auto quest = ValueOr(quests.oneDataMap, questOneId);
  const auto group = quest ? ValueOr(quests.groupDataMap, quest->questGroupId) : nullptr;
  const DateTime now = TimeManager::Now();
  return group && group->startDatetime <= now && now < group->endDatetime;
}

}  // namespace

// A missing index means that the server keeps no such entry for the kind: Read then takes 0 and
// CreateByServerData writes nothing. TRAINING leaves out the last played quest this way, and
// numbers without a case leave out all three.
UserOptionData::KindIndices UserOptionData::IndicesOfKind(int questKind) {
  switch (static_cast<Category>(questKind)) {
    case Category::STORY:
      return {BATTLE_AUTO_STORY, BATTLE_SPEED_STORRY, LAST_PLAY_QUEST_ONE_STORY};
    case Category::MABRIN:
      return {BATTLE_AUTO_STORY, BATTLE_SPEED_STORRY, LAST_PLAY_QUEST_ONE_MABRIN};
    case Category::STORY2:
      return {BATTLE_AUTO_STORY, BATTLE_SPEED_STORRY, LAST_PLAY_QUEST_ONE_STORY2};
    case Category::GROW:
      return {BATTLE_AUTO_GROW, BATTLE_SPEED_GROW, LAST_PLAY_QUEST_ONE_GROW};
    case Category::CHARA:
      return {BATTLE_AUTO_CHARA, BATTLE_SPEED_CHARA, LAST_PLAY_QUEST_ONE_CHARA};
    case Category::PVP:
      return {BATTLE_AUTO_PVP, BATTLE_SPEED_PVP, LAST_PLAY_QUEST_ONE_PVP};
    case Category::EVENT:
      return {BATTLE_AUTO_EVENT, BATTLE_SPEED_EVENT, LAST_PLAY_QUEST_ONE_EVENT};
    case Category::SIDE_STORY:
      return {BATTLE_AUTO_SIDE_STORY, BATTLE_SPEED_SIDE_STORY, LAST_PLAY_QUEST_ONE_SIDE_STORY};
    case Category::TRAINING:
      return {BATTLE_AUTO_TRAINING, BATTLE_SPEED_TRAINING};
    case Category::ETCETERA:
      return {BATTLE_AUTO_ETCETERA, BATTLE_SPEED_ETCETERA, LAST_PLAY_QUEST_ONE_ETCETERA};
    default:
      return {};
  }
}

// One table serves both directions: Read passes a mutable record and assigns, CreateByServerData
// passes a const one and collects. A new option with its own index needs a line here to be both
// loaded and saved. The battle entries stay out because several quest kinds share one index.
template <class Self, class Visit>
void UserOptionData::ForEachField(Self& self, Visit visit) {
  visit(DISPLAY_DIRECTION, self.DisplayDirection);
  visit(QUALITY, self.Quality);
  visit(PUSH_NOTIFY_STAMINA_MAX, self.PushNotifyStaminaMax);
  visit(PUSH_NOTIFY_PVP_STAMINA_MAX, self.PushNotifyPvpStaminaMax);
  visit(PUSH_NOTIFY_GENKI_ZERO, self.PushNotifyGenkiZero);
  visit(PUSH_NOTIFY_INFORMATION, self.PushNotifyInfomation);
  visit(VOLUME_BGM, self.volumeBGM_);
  visit(VOLUME_SE, self.volumeSE_);
  visit(VOLUME_VOICE, self.volumeVOICE_);
  visit(SCENARIO_SPEED, self.ScenarioSpeed);
  visit(SECOND_SCENARIO_SKIP, self.secondScenarioSkip);
  visit(AUTO_SPEED, self.autoSpeed);
  visit(VIEW_PHOTO_AFFECT, self.ViewPhotoAffect);
  visit(VIEW_CLOTHES_AFFECT, self.ViewClothesAffect);
  visit(VIEW_MISSION_AFFECT, self.MissionProgressNotify);
  visit(PHOTO_ICON_SIZE_ALLVIEW, self.photoIconSizeAllView);
  visit(PHOTO_ICON_SIZE_GROW, self.photoIconSizeGrow);
  visit(PHOTO_ICON_SIZE_SELECT_MATERIAL, self.photoIconSizeSelectMaterial);
  visit(PHOTO_ICON_SIZE_SELL, self.photoIconSizeSell);
  visit(PHOTO_ICON_SIZE_PARTY_EDIT, self.photoIconSizePartyEdit);
  visit(PHOTO_ICON_SIZE_ASSISTANT, self.photoIconSizeAsistant);
  visit(PHOTO_ICON_SIZE_PHOTOALUBUM, self.photoIconSizePhotoAlbum);
  visit(CURRENT_QUEST_PARTY, self.CurrentQuestParty);
  visit(CURRENT_PVP_PARTY, self.CurrentPvpParty);
  visit(CURRENT_SP_PVP_PARTY, self.CurrentSpPvpParty);
  visit(STAY_FRIENDS, self.StayFriendsId);
  visit(PVP_3X, self.Pvp3x);
  visit(SP_PVP_3X, self.SpPvp3x);
  visit(LOGIN_BONUS_FRIENDS, self.LoginBonusFriends);
  visit(LAST_PLAY_QUEST_ONE_MAIN_SCENARIO, self.LastPlayQuestOneIdByMainScenario);
  visit(LAST_PLAY_SP_PVP_SEASON_ID, self.LastPlaySpPvpSeasonId);
  visit(CURRENT_SP_PVP_DIFFICULTY_TAB, self.CurrentSpPvpDifficultyTab);
}

void UserOptionData::SetupDefault() { Read(DefaultList()); }

void UserOptionData::UpdateByServerData(const std::vector<int>& optionList) {
  // The length test keeps the at() calls in Read within range, as MAX is above all the indices
  // used. A longer list is accepted and its extra entries are ignored.
  const bool usable =
      Count(optionList) >= ToInt(MAX) && std::ranges::any_of(optionList, [](int value) { return value != 0; });
  Read(usable ? optionList : DefaultList());
}

void UserOptionData::Read(const std::vector<int>& optionList) {
  // Taken just while it is still zero, so a later Read keeps the size stored first even if the
  // resolution has been changed since.
  if (DefaultScreen == Vec2Int()) DefaultScreen = SceneManager::screenSize();

  const auto valueAt = [&](std::optional<ServerDataIndex> index) { return index ? optionList.at(ToInt(*index)) : 0; };
  // Field(...) converts to the type of the field, so for a bool any number but 0 becomes true and
  // is written back as 1.
  ForEachField(*this, [&]<class Field>(ServerDataIndex index, Field& field) { field = Field(valueAt(index)); });
  // Read can run again on the same record. Without clearing, the new entries would land behind the
  // old ones and the position would no longer equal the quest kind.
  battleAutoFlag.clear();
  battleSpeedFlag.clear();
  lastPlayQuestOneIdList_.clear();
  for (int kind = 0; kind < kQuestKinds; ++kind) {
    const KindIndices indices = IndicesOfKind(kind);
    battleAutoFlag.push_back(valueAt(indices.battleAuto) != 0);
    battleSpeedFlag.push_back(valueAt(indices.battleSpeed) != 0);
    // The id is stored as it came. Whether its quest is open is decided on reading, in
    // LastPlayQuestOneIdList.
    lastPlayQuestOneIdList_.push_back(valueAt(indices.lastPlay));
  }

  // ForEachField wrote the raw numbers past the setters, so each volume goes through its setter
  // once to be clamped: a 12 from the server becomes 9, a -1 becomes 0. This has to come before
  // SetOption, which receives the results.
  SetVolumeBGM(volumeBGM_);
  SetVolumeSE(volumeSE_);
  SetVolumeVOICE(volumeVOICE_);
  CurrentQuestParty = std::max(CurrentQuestParty, kFirstQuestParty);
  CurrentPvpParty = std::max(CurrentPvpParty, kFirstPvpParty);
  SceneManager::SetOption({DisplayDirection, Quality, volumeBGM_, volumeSE_, volumeVOICE_});
}

std::vector<int> UserOptionData::CreateByServerData() const {
  std::vector<int> list(ToInt(MAX));
  // Takes an optional index so that the same lambda fits ForEachField and the kinds that lack an
  // entry.
  const auto put = [&list](std::optional<ServerDataIndex> index, int value) {
    if (index) list.at(ToInt(*index)) = value;
  };
  ForEachField(*this, put);
  // The filtered list is used, so a last played quest that is closed at this moment is sent as 0.
  const std::vector<int> lastPlayed = LastPlayQuestOneIdList();
  // Downwards, so that the first main story has the last word on the flags that it shares.
  for (int kind = Count(lastPlayed) - 1; kind >= 0; --kind) {
    const KindIndices indices = IndicesOfKind(kind);
    // With true at the lowest kind and false at the other two that share the index, the list ends
    // up with 1, and reading it back gives true for all three.
    put(indices.battleAuto, battleAutoFlag.at(kind));
    put(indices.battleSpeed, battleSpeedFlag.at(kind));
    put(indices.lastPlay, lastPlayed.at(kind));
  }
  return list;
}

UserOptionData UserOptionData::Clone() const {
  UserOptionData clone = *this;
  clone.lastPlayQuestOneIdList_ = LastPlayQuestOneIdList();
  // The copy starts from the default side again instead of the one that SetDisplayPortrait
  // remembered.
  clone.scrRot_ = UserOptionData().scrRot_;
  return clone;
}

std::vector<float> UserOptionData::GetVolumeList(int bgm, int se, int voice) {
  // The cast comes before the division, which would otherwise be between integers: 6 gives 6 / 9,
  // about 0.67, and not 0.
  return Select(std::array{bgm, se, voice}, [](int volume) { return static_cast<float>(volume) / VolumeMax; });
}

std::vector<int> UserOptionData::LastPlayQuestOneIdList() const {
  return Select(lastPlayQuestOneIdList_, [](int questOneId) {
    // The test for 0 comes first, so a record without played quests does not touch the quest
    // tables. With any other id they must already exist. The answer depends on the time of the
    // call, and the stored ids stay unchanged.
    return questOneId != 0 && IsOpenNow(*DataManager::DmQuest().QuestStaticData, questOneId) ? questOneId : 0;
  });
}
