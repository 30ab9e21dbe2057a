/*
 * Edits a clone of the player's options and sends it on the way out. Init builds the view and
 * records each radio button and volume mark with its table entry; Setup then takes a fresh clone
 * on each visit. A press changes the clone through that entry, and RefreshUI redraws every
 * recorded button and mark from the clone. Both ways out go through RequestUpdateOption, which
 * sends the clone, waits for the answer and only then changes scene.
 */
#include "social/options/sel_option_ctrl.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "social/options/option_view.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

void SelOptionCtrl::Init() {
  const OptionView view(
      *AssetManager::InstantiateAssetData(std::string(OptionView::kPlaces[0].templatePath), GetNode()));
  animation_ = view.animation;
  TabGroup_ = view.TabGroup;
  pages_ = view.pages;
  for (std::size_t index = 0; index < ChoiceOptions().size(); ++index)
    Bind(view.choices.at(index), ChoiceOptions()[index]);
  for (std::size_t index = 0; index < VolumeOptions().size(); ++index)
    Bind(view.volumes.at(index), VolumeOptions()[index]);
}

void SelOptionCtrl::Bind(const ChoiceBoxView& box, const ChoiceOption& option) {
  for (int index = 0; index < Count(option.values); ++index) {
    const int value = option.values[index];
    const Ref<CguiToggleButtonCtrl>& toggle = box.Btn_Radio.at(index);
    // The entry is captured by reference, which holds because the tables are static. The button's
    // look is left to RefreshUI, which sets the whole row from the clone.
    toggle->AddOnClickListener({this, [this, &option, value](CguiToggleButtonCtrl&, int) {
                                  OnClickToggle(option, value);
                                  return false;
                                }});
    radios_.push_back({toggle, &option, value});
  }
}

void SelOptionCtrl::Bind(const VolumeBoxView& box, const VolumeOption& option) {
  for (const auto& [arrow, step] : {std::pair{box.Btn_Yaji_Left, -1}, {box.Btn_Yaji_Right, 1}}) {
    arrow->AddOnClickListener({this, [this, &option, step] { OnClickButton(option, step); }},
                              CguiButtonCtrl::SoundType::INVALID);
  }
  // Levels start at 1 and marks at 0, so level 1 belongs to the first mark and volume 0 lights
  // none; at() throws if the view has fewer marks than VolumeMax.
  for (int level = 1; level <= UserOptionData::VolumeMax; ++level)
    levelMarks_.push_back({box.Img_Sound.at(level - 1), &option, level});
}

void SelOptionCtrl::Setup(std::string voiceSheet) {
  voiceSheet_ = std::move(voiceSheet);
  // A leaving routine still running from the last visit could otherwise change scene during this
  // one.
  currentEnumerator_.Stop();
  cloneUserOptionData_ = DataManager::DmUserInfo().optionData->Clone();
  TabGroup_->Setup(0, {this, &SelOptionCtrl::OnSelectTab});
  OnSelectTab(0);
  RefreshUI();
  animation_->ExPlayAnimation(ExCguiStatus::START);
}

bool SelOptionCtrl::OnSelectTab(int index) {
  for (int page = 0; page < Count(pages_); ++page) pages_[page]->SetActive(page == index);
  return true;
}

void SelOptionCtrl::OnClickToggle(const ChoiceOption& option, int value) {
  SoundManager::Play(UiCue::kClick);
  option.Set(cloneUserOptionData_, value);
  RefreshUI();
}

void SelOptionCtrl::OnClickButton(const VolumeOption& option, int step) {
  (cloneUserOptionData_.*option.set)((cloneUserOptionData_.*option.get)() + step);
  // The changed volume is applied before the sample plays, so the player hears the new level.
  SoundManager::SetCategoryVolume(cloneUserOptionData_.VolumeList());
  option.isVoice ? SoundManager::PlayVoice(voiceSheet_, VOICE_TYPE::TCL01) : SoundManager::Play(UiCue::kClick);
  RefreshUI();
}

void SelOptionCtrl::RefreshUI() const {
  for (const Radio& radio : radios_)
    radio.toggle->SetToggleIndex(radio.option->Get(cloneUserOptionData_) == radio.value);
  // At volume 3 the marks for levels 1 to 3 are on and the higher ones off.
  for (const LevelMark& mark : levelMarks_)
    mark.node->SetActive(mark.level <= (cloneUserOptionData_.*mark.option->get)());
}

bool SelOptionCtrl::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& args) {
  StartRoutine(currentEnumerator_, RequestUpdateOption({sceneName, args}));
  return true;
}

Routine SelOptionCtrl::RequestUpdateOption(SceneRequest destination) {
  DataManager::DmUserInfo().RequestActionUpdateUserOption(cloneUserOptionData_);
  // The player leaves even when the list was refused: the gate has told of that, and the live options stay as they
  // were.
  co_await RequestsAnswered();
  // The return button gives no destination and gets the closing animation; a shortcut moves on
  // without it.
  if (destination.name == SceneName::None) {
    destination = {SceneName::SceneOtherMenuTop};
    co_await animation_->PlayToEnd(ExCguiStatus::END);
  }
  CanvasManager::HdlCmnMenu().MoveSceneByMenu(destination.name, destination.args);
}
