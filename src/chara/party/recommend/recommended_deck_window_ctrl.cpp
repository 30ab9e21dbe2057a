/*
 * Runs the automatic formation window, from the button that opens it to the deck handed back. A
 * click on the registered button fetches the current deck and owned lists, and the window then
 * edits the saved choices directly as toggles are clicked. Deciding converts the lists to
 * candidates, lets the saved choices solve them and passes the result to the registered callback;
 * cancelling passes an empty optional. Init has to come before Register, because it clears the
 * registered data.
 */
#include "chara/party/recommend/recommended_deck_window_ctrl.h"

#include <utility>

#include "chara/party/recommend/recommended_candidates.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/photo/photo_pack_data.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "ui/quest/enemy_attribute_info.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(RecommendedDeckWindowCtrl);

namespace {

using Toggle = CguiToggleButtonCtrl;

// Toggle states and window button indices are separate number spaces, though kOn and kDecide are
// both 1. kEveryAttribute is a position in AttrBtn, which is why loops over the real attributes
// start at 1.
constexpr int kOff = 0;
constexpr int kOn = 1;
constexpr int kDecide = 1;
constexpr int kEveryAttribute = 0;
constexpr std::string_view kTitle = "自動編成";

int OnOff(bool on) { return on ? kOn : kOff; }
std::string OnOffLabel(bool on) { return on ? "ON" : "OFF"; }

// Attribute toggle k (1 to 6) stands for attribute type k.
CharaDef::AttributeMask MaskOfToggle(int index) {
  return CharaDef::AttributeType2Mask(static_cast<CharaDef::AttributeType>(index));
}

// Finds the clicked toggle by address, not by its state, and gives -1 when it is not in the list.
template <class Views>
int IndexOf(const Views& toggles, const Toggle& clicked) {
  for (int i = 0; i < Count(toggles); ++i) {
    if (toggles[i].Get() == &clicked) return i;
  }
  return -1;
}

// The same choice among exclusive toggles: already on changes nothing; otherwise the others go off.
bool ChooseOne(const std::vector<Ref<Toggle>>& toggles, const Toggle& clicked, int toggleIndex) {
  // toggleIndex is the state before the click. Returning false keeps the chosen toggle on, so an
  // exclusive group never ends up with nothing selected; returning true lets the clicked one move
  // on by itself, which is why the loop skips it.
  if (toggleIndex == kOn) return false;
  for (const Ref<Toggle>& toggle : toggles) {
    if (toggle.Get() != &clicked) toggle->SetToggleIndex(kOff);
  }
  return true;
}

}  // namespace

RecommendedDeckWindowCtrl& CanvasManager::HdlOpenWindowRecommendedDeck() {
  return Windows().Get<RecommendedDeckWindowCtrl>(WindowId::RecommendedDeck, [](RecommendedDeckWindowCtrl& window) {
    window.Init(Windows().GetNode(WindowId::CharaDeckHolder));
  });
}

// Builds the view first, since every listener is attached through it, then resets both the
// registration and the saved choices to their defaults.
void RecommendedDeckWindowCtrl::Init(Node& /*holder*/) {
  guiData_.emplace(GetNode());
  enemyInfo_ = guiData_->enemyInfoList;
  for (const AttrToggle& attr : guiData_->AttrBtn)
    attr.toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickAttrButton});
  for (const Ref<Toggle>& toggle : guiData_->StatBtn)
    toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickStatButton});
  for (const Ref<Toggle>& toggle : guiData_->TypeBtn)
    toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickTypeButton});
  for (const Ref<Toggle>& toggle : guiData_->Stat2Btn)
    toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickStat2Button});
  guiData_->CatFriends.toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickFriendsButton});
  guiData_->CatPhoto.toggle->AddOnClickListener({this, &RecommendedDeckWindowCtrl::OnClickPhotoButton});
  registerData_ = {};
  registerSaveData_ = {};
}

// The button may be left empty, and so may questOneId, but funcGetTargetBaseList and
// funcDisideTarget are called unchecked and have to be set before the window is used.
void RecommendedDeckWindowCtrl::Register(RegisterData data) {
  registerData_ = std::move(data);
  if (registerData_.filterButton) {
    registerData_.filterButton->AddOnClickListener(
        CguiButtonCtrl::OnClick{this, &RecommendedDeckWindowCtrl::OnClickRegisterButton},
        CguiButtonCtrl::SoundType::DISIDE);
  }
}

void RecommendedDeckWindowCtrl::OnClickRegisterButton(const CguiButtonCtrl& button) {
  if (registerData_.filterButton.Get() != &button) return;
  // Without a target the window stays closed and funcDisideTarget is not called. Otherwise the
  // lists are held in currentTarget_ from here until the player decides.
  std::optional<SortTarget> target = registerData_.funcGetTargetBaseList();
  if (!target) return;
  currentTarget_ = std::move(*target);
  Open();
}

void RecommendedDeckWindowCtrl::Open() {
  // -1 stands for no quest and hides the enemy panel; 0 and above count as a quest.
  const int questOneId = registerData_.questOneId ? registerData_.questOneId() : -1;
  int enemyMask = 0;
  guiData_->EnemyInfo->SetActive(questOneId >= 0);
  if (questOneId >= 0) {
    if (const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOneId); pack && pack->questOne)
      enemyMask = ToInt(pack->questOne->ennemyAttrMask);
    EnemyAttributeInfo::ShowMask(enemyInfo_, static_cast<CharaDef::AttributeMask>(enemyMask));
  }
  // Runs without a quest as well: enemyMask is then 0, both marks come out false, and marks left
  // from an earlier opening are cleared.
  for (int k = 1; k < Count(guiData_->AttrBtn); ++k) {
    const RecommendedCandidates::MatchMarks marks = RecommendedCandidates::MarksAgainst(MaskOfToggle(k), enemyMask);
    guiData_->AttrBtn[k].markGood->SetActive(marks.good);
    guiData_->AttrBtn[k].markBad->SetActive(marks.bad);
  }
  // The choices outlive a closing, so the toggles are set from them again at each opening.
  ShowChoices();
  guiData_->baseWindow->Setup(PrjUtil::MakeMessage(kTitle), PrjUtil::MakeMessage("請選擇重點項目"),
                              PresetType::CANCEL_OK, true, {this, &RecommendedDeckWindowCtrl::OnClickWindowButton});
  guiData_->baseWindow->Open();
}

// Redraws the toggles from the saved choices alone. An attrMask of 0 means every attribute: with
// the bits of toggles 2 and 5 set, those two are on and toggle 0 is off; with no bits set, only
// toggle 0 is on.
void RecommendedDeckWindowCtrl::ShowChoices() const {
  const RegisterSaveData& save = registerSaveData_;
  guiData_->AttrBtn.at(kEveryAttribute).toggle->SetToggleIndex(OnOff(save.attrMask == 0));
  for (int k = 1; k < Count(guiData_->AttrBtn); ++k)
    guiData_->AttrBtn[k].toggle->SetToggleIndex(OnOff((ToInt(MaskOfToggle(k)) & save.attrMask) != 0));
  // A button's position is the numeric value of its enum, here and in the two loops below, so the
  // order of the buttons in the view has to follow the enums.
  for (int i = 0; i < Count(guiData_->StatBtn); ++i)
    guiData_->StatBtn[i]->SetToggleIndex(OnOff(i == ToInt(save.sortType)));
  for (int i = 0; i < Count(guiData_->TypeBtn); ++i)
    guiData_->TypeBtn[i]->SetToggleIndex(OnOff(i == ToInt(save.photoType)));
  for (int i = 0; i < Count(guiData_->Stat2Btn); ++i)
    guiData_->Stat2Btn[i]->SetToggleIndex(OnOff(i == ToInt(save.sort2Type)));
  for (const auto& [toggle, on] :
       {std::pair{&guiData_->CatFriends, save.isFriends}, {&guiData_->CatPhoto, save.isPhoto}}) {
    toggle->toggle->SetToggleIndex(OnOff(on));
    toggle->label->SetText(OnOffLabel(on));
  }
}

bool RecommendedDeckWindowCtrl::OnClickWindowButton(int index) {
  // Cancelling does not undo toggle clicks, because their handlers have already written to
  // registerSaveData_.
  if (index != kDecide) {
    registerData_.funcDisideTarget(std::nullopt);
    return true;
  }
  // With both categories off there is nothing to form. The callback is not called yet; closing the
  // message switches both on and reopens this window, and the player decides again there.
  if (!registerSaveData_.isFriends && !registerSaveData_.isPhoto) {
    CanvasManager::HdlOpenWindowBasic().Setup(
        PrjUtil::MakeMessage(kTitle),
        PrjUtil::MakeMessage("自動編成目前設定為OFF\n\n已將「朋友」與「相片」的一概編成設定為ON"), PresetType::CLOSE,
        true, nullptr, {this, &RecommendedDeckWindowCtrl::OnCloseAllOffMessage});
    CanvasManager::HdlOpenWindowBasic().Open();
    return true;
  }
  // The current deck goes in along with the candidates, and the same two deck lists are read back
  // after the solving, so target carries both input and result.
  RecommendedDeck::SortTarget target{.deckCharaList = currentTarget_.deckCharaList,
                                     .deckPhotoList = currentTarget_.deckPhotoList};
  const PelkaBoardBonusParam::Map& board = DataManager::DmPelkaBoard().PelkaBoardBonusParamMap();
  for (const Shared<CharaPackData>& chara : currentTarget_.charaList)
    target.charaList.push_back(RecommendedCandidates::OfChara(*chara, board));
  for (const Shared<PhotoPackData>& photo : currentTarget_.photoList)
    target.photoList.push_back(RecommendedCandidates::OfPhoto(*photo));
  // The test for two ids being the same character is passed in as a function, so the solving does
  // not have to reach for DataManager itself.
  registerSaveData_.SolutionList(
      target, [](int charaId, int otherId) { return DataManager::DmChara().CheckSameChara(charaId, otherId); });
  // Only the deck lists are replaced. The callback gets the character and photo lists back just as
  // they were supplied.
  currentTarget_.deckCharaList = std::move(target.deckCharaList);
  currentTarget_.deckPhotoList = std::move(target.deckPhotoList);
  registerData_.funcDisideTarget(currentTarget_);
  return true;
}

// Reopens with the lists already in currentTarget_, without asking funcGetTargetBaseList again.
void RecommendedDeckWindowCtrl::OnCloseAllOffMessage() {
  registerSaveData_.isFriends = true;
  registerSaveData_.isPhoto = true;
  Open();
}

// Unlike the other groups, several attributes can be on together. The handler sets every affected
// toggle itself and therefore always returns false, so that the clicked toggle does not move on a
// second time.
bool RecommendedDeckWindowCtrl::OnClickAttrButton(Toggle& button, int toggleIndex) {
  std::vector<Ref<Toggle>> toggles;
  for (const AttrToggle& attr : guiData_->AttrBtn) toggles.push_back(attr.toggle);
  const int index = IndexOf(toggles, button);
  if (index < 0) return false;
  int& mask = registerSaveData_.attrMask;
  if (index == kEveryAttribute) {
    for (int k = 0; k < Count(toggles); ++k) toggles[k]->SetToggleIndex(OnOff(k == kEveryAttribute));
    mask = 0;
    // Silent when toggle 0 was already on, since the click then changes nothing.
    if (toggleIndex == kOff) SoundManager::Play(UiCue::kClick);
    return false;
  }
  const int bit = ToInt(MaskOfToggle(index));
  const bool wasOn = toggleIndex == kOn;
  // Flips only the clicked attribute's bit. If toggle 3 is the only one on and is clicked, the
  // mask falls to 0 and the next lines turn toggle 3 off and toggle 0 on. Switching on all six
  // leaves the mask non-zero, so toggle 0 stays off.
  mask = wasOn ? mask & ~bit : mask | bit;
  button.SetToggleIndex(OnOff(!wasOn));
  toggles.at(kEveryAttribute)->SetToggleIndex(OnOff(mask == 0));
  SoundManager::Play(UiCue::kClick);
  return false;
}

bool RecommendedDeckWindowCtrl::OnClickStatButton(Toggle& button, int toggleIndex) {
  // Clicking the toggle that is already on stores the same value again, so saving before ChooseOne
  // does no harm.
  registerSaveData_.sortType = static_cast<SortType>(IndexOf(guiData_->StatBtn, button));
  return ChooseOne(guiData_->StatBtn, button, toggleIndex);
}

bool RecommendedDeckWindowCtrl::OnClickTypeButton(Toggle& button, int toggleIndex) {
  registerSaveData_.photoType = static_cast<PhotoDef::Type>(IndexOf(guiData_->TypeBtn, button));
  return ChooseOne(guiData_->TypeBtn, button, toggleIndex);
}

// Kept apart from sortType although both use SortType, so the two groups may hold the same choice.
bool RecommendedDeckWindowCtrl::OnClickStat2Button(Toggle& button, int toggleIndex) {
  registerSaveData_.sort2Type = static_cast<SortType>(IndexOf(guiData_->Stat2Btn, button));
  return ChooseOne(guiData_->Stat2Btn, button, toggleIndex);
}

bool RecommendedDeckWindowCtrl::OnClickFriendsButton(Toggle& /*button*/, int toggleIndex) {
  // The state before the click was off, so this click turns it on. Both categories may be switched
  // off here; that is only dealt with when the player decides.
  registerSaveData_.isFriends = toggleIndex == kOff;
  guiData_->CatFriends.label->SetText(OnOffLabel(registerSaveData_.isFriends));
  return true;
}

bool RecommendedDeckWindowCtrl::OnClickPhotoButton(Toggle& /*button*/, int toggleIndex) {
  registerSaveData_.isPhoto = toggleIndex == kOff;
  guiData_->CatPhoto.label->SetText(OnOffLabel(registerSaveData_.isPhoto));
  return true;
}

// False before Init, while there is no view yet. Afterwards any state of the base window other
// than idle counts as open.
bool RecommendedDeckWindowCtrl::IsWindowOpen() const { return guiData_ && !guiData_->baseWindow->IsIdle(); }

// Does nothing before Init, and does not itself report a cancel through funcDisideTarget.
void RecommendedDeckWindowCtrl::DismissWindow() {
  if (guiData_) guiData_->baseWindow->ForceClose();
}
