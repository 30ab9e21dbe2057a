/*
 * Lists the music whose period includes the present moment, plays the piece that is tapped and
 * marks it in the list. Open fills bgmList_, and the grid's callbacks then index into that list,
 * while bgmId_ holds the piece that is marked as playing. Playing the home's own music sets the
 * same id, so the mark agrees with it when the panel opens.
 */
#include "home/menus/music_panel.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/period.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/text.h"

namespace {

constexpr int kFadeMilliseconds = 500;

// The part after the last slash, which is both what PlayBGM is given and what homeBgm is compared
// with.
std::string TitleOf(const MusicPanel::Music& music) { return Split(music.fileName, "/").back(); }

std::string NameOf(const QuestOnePackData& quest) {
  using enum QuestStaticChapter::Category;
  const bool isStory = Contains(std::array{STORY, CHARA, SIDE_STORY}, quest.questChapter->category);
  return isStory ? quest.questChapter->chapterName + quest.questGroup->titleName : quest.questOne->questName;
}

}  // namespace

std::string MusicPanel::LockText(const Music& music) {
  // A positive anyTime lifts every condition below, so the entry is unlocked whatever the player's
  // level, friends or quests.
  if (music.anyTime > 0) return "";
  std::vector<std::string> lines;
  if (DataManager::DmUserInfo().level < music.level) lines.push_back(fmt::format("探險隊達到Lv.{}時解放", music.level));
  if (Count(DataManager::DmChara().GetUserCharaMap()) < music.friendsCount)
    lines.push_back(fmt::format("合計{}位朋友加入後解放", music.friendsCount));
  // A quest id that finds no quest adds no condition.
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(music.questId);
  if (quest && !DataManager::DmQuest().QuestDynamicData->IsClear(music.questId))
    lines.push_back(NameOf(*quest) + "通關解放");
  return Join(lines, "\n");
}

MusicPanel::MusicPanel(const MusicPanelView& view) : ModePanel(*view.root) {
  view.Btn_Back->AddOnClickListener({this, &MusicPanel::Close});
  bgmLineup_.onTap = {this, &MusicPanel::OnClickBgmLineup};
  bgmLineup_.Attach(*view.ScrollView, {this, &MusicPanel::SetupBgmLineup});
}

void MusicPanel::PlayHomeBgm() {
  const Music* row = FindWhere(DataManager::DmHome().GetMstBgmPlaybackDataList(),
                               [](const Music& music) { return TitleOf(music) == homeBgm; });
  // Without a matching row the music still plays, but -1 leaves the list without a playing mark,
  // provided that no row has that id.
  bgmId_ = row ? row->id : -1;
  SoundManager::PlayBGM(homeBgm);
}

void MusicPanel::Open() {
  bgmList_ = Where(DataManager::DmHome().GetMstBgmPlaybackDataList(), [](const Music& music) {
    return IsWithin(TimeManager::Now(), music.startDatetime, music.endDatetime);
  });
  // Sorted before the grid is shown, since its indices are positions in this order.
  SortBy(bgmList_, &Music::sortNum);
  Show();
  bgmLineup_.Show(Count(bgmList_));
}

void MusicPanel::SetupBgmLineup(MusicEntryView& entry, int index) const {
  const Music& music = bgmList_.at(index);
  const std::string lock = LockText(music);
  entry.Txt_BGMTitle->SetText(music.name);
  entry.Texture_Chara->SetRawImage("Texture2D/Home_BGM/" +
                                   (music.imgPath.empty() ? "icon_Home_BGM_001" : music.imgPath));
  entry.Playing->SetActive(music.id == bgmId_);
  entry.Disable->SetActive(!lock.empty());
  entry.Txt_Clear->SetText(lock);
  entry.button->SetActEnable(lock.empty(), false, true);
}

void MusicPanel::OnClickBgmLineup(int index) {
  const Music& music = bgmList_.at(index);
  // Tapping the piece that is already playing leaves it running instead of starting it again.
  if (music.id == bgmId_) return;
  bgmId_ = music.id;
  SoundManager::PlayBGM(TitleOf(music), kFadeMilliseconds, kFadeMilliseconds);
  // Redraws the entries so that the playing mark moves to the new piece.
  bgmLineup_.Refresh();
}
