/*
 * Keeps the character that was touched, shows her name and picture, has her say a line with its
 * voice, and offers four actions for her. Select stores her and makes her speak without showing
 * the panel; Open shows it later, and only if she is still selected. Update drops the selection
 * when the menu has stayed open too long. Two of the buttons open a window, the other two leave
 * for another scene.
 */
#include "home/menus/friends_menu.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_home_args.h"
#include "engine/base/random.h"
#include "home/menus/closet_panel.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

namespace {

using enum VOICE_TYPE;
using Preset = DetailParamSetting::Preset;

// A line and the voice of the same index belong together.
struct Speech {
  // Names the list but not its owner, so that one table serves whichever character Speak picks.
  std::vector<std::string> CharaStaticBase::* lines;
  std::vector<VOICE_TYPE> voices;
};
// If the third line, index 2, is picked, HOM03 is played with it.
const Speech standVoice{&CharaStaticBase::hometouchStandList, {HOM01, HOM02, HOM03, HOM04}};
const Speech walkVoice{&CharaStaticBase::hometouchWalkList, {MOV01, MOV02, MOV03, MOV04, MOV05}};
const Speech sleepVoice{&CharaStaticBase::hometouchSleepList, {SLP01, SLP02, SLP03}};

// She herself, or another version of her that the player owns.
Shared<CharaPackData> PickSpeaker(const Shared<CharaPackData>& touched) {
  // Starting with the touched character means that Pick never gets an empty list.
  std::vector speakers{touched};
  for (const int id : touched->staticData->baseData.OtherVariantIds()) {
    if (const auto owned = DataManager::DmChara().GetUserCharaData(id)) speakers.push_back(owned);
  }
  return GameRandom().Pick(speakers);
}

bool IsCharaWindowOpen() {
  return std::ranges::any_of(std::array{WindowId::Chara, WindowId::DressUpWipe, WindowId::DressUp},
                             [](WindowId id) { return CanvasManager::Windows().IsOpen(id); });
}

}  // namespace

FriendsMenu::FriendsMenu(const FriendsMenuView& view) : ModePanel(*view.root), view_(view) {
  AddButton(*view_.Btn_Closet, &FriendsMenu::OnClickFriendsCloset);
  AddButton(*view_.Btn_Friends, &FriendsMenu::OnClickFriendsFriends);
  AddButton(*view_.Btn_Detail, &FriendsMenu::OnClickFriendsDetail);
  AddButton(*view_.Btn_Grow, &FriendsMenu::OnClickFriendsGlow);
}

// The test is made at the tap, so the actions can use friendsData_ without checking it, and a
// second tap does nothing while a character window is open.
void FriendsMenu::AddButton(CguiButtonCtrl& button, void (FriendsMenu::*action)()) {
  button.AddOnClickListener({this, [this, action] {
                               if (friendsData_ && !IsCharaWindowOpen()) (this->*action)();
                             }});
}

int FriendsMenu::friendsId() const { return friendsData_ ? friendsData_->id : 0; }

// Needs a character, not null. The timer starts again, so a touch on somebody else while the menu
// is open gives her the full time.
void FriendsMenu::Select(Shared<CharaPackData> chara, CharaStat stat) {
  friendsData_ = std::move(chara);
  friendsMenuTime_ = 0;
  const CharaStaticBase& base = friendsData_->staticData->baseData;
  view_.Txt_Name->SetText(base.name);
  view_.Txt_Name_Eg->SetText(base.nameEn);
  view_.Txt_Kind->SetText(base.animalScientificName);
  view_.Texture_Chara->SetRawImage(friendsData_->staticData->GetIconName());
  Speak(stat);
}

void FriendsMenu::Speak(CharaStat stat) {
  const Speech& speech = stat == CharaStat::kAsleep ? sleepVoice : stat == CharaStat::kMoving ? walkVoice : standVoice;
  // Text and voice both come from the speaker, while the name and picture stay those of the
  // touched character.
  const Shared<CharaPackData> speaker = PickSpeaker(friendsData_);
  const std::vector<std::string>& lines = speaker->staticData->baseData.*speech.lines;
  // A line that was never written is passed over.
  std::vector<int> written;
  // The shorter of the two lists sets the limit: with five lines and four voices, only indices 0
  // to 3 can be picked. If the line at 1 is empty, 0, 2 and 3 remain.
  for (int index = 0; index < std::min(Count(lines), Count(speech.voices)); ++index) {
    if (!lines[index].empty()) written.push_back(index);
  }
  const int index = written.empty() ? 0 : GameRandom().Pick(written);
  view_.Txt->SetText(written.empty() ? "……" : lines[index]);
  // Has to come before voiceSheet_ is overwritten, since it still names the sheet of the previous
  // speaker.
  SoundManager::Stop(voiceSheet_);
  voiceSheet_ = SoundManager::CharaIdToSheet(speaker->id);
  SoundManager::PlayVoice(voiceSheet_, speech.voices[index]);
}

void FriendsMenu::Deselect() {
  friendsData_ = nullptr;
  Close();
}

void FriendsMenu::Open() {
  if (friendsData_ && !IsOpen()) Show();
}

void FriendsMenu::Update() {
  if (!IsOpen()) return;
  friendsMenuTime_ += TimeManager::DeltaTime();
  if (friendsMenuTime_ <= kLongestSeconds) return;
  SoundManager::Play(UiCue::kCancel);
  Deselect();
}

// Callers fill `args` from friendsData_ before this call, because Deselect clears it.
void FriendsMenu::Leave(SceneName scene, Shared<SceneArgs> args) {
  Deselect();
  SceneManager::Instance()->SetNextScene(scene, std::move(args));
}

void FriendsMenu::OnClickFriendsCloset() { OpenDressUp(friendsData_, DetailParamSetting(Preset::HOME)); }

void FriendsMenu::OnClickFriendsFriends() {
  const auto args = MakeShared<SceneHomeArgs>();
  args->charaPackData = friendsData_;
  args->sceneName = SceneName::SceneHome;
  Leave(SceneName::SceneHome, args);
}

void FriendsMenu::OnClickFriendsDetail() {
  Upcall<CharaDetailWindow>::Get().Open(friendsData_, MakeShared<DetailParamSetting>(Preset::HOME_DRESS));
}

void FriendsMenu::OnClickFriendsGlow() {
  const auto args = MakeShared<SceneCharaEditArgs>();
  args->growCharaId = friendsData_->id;
  Leave(SceneName::SceneCharaEdit, args);
}
