#include "social/follow/follow_window_ctrl.h"

#include "engine/base/numbers.h"
#include "engine/ui/rich_text.h"
#include "ui/icons/icon_parts.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/screen_adjuster.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(FollowWindowCtrl);

namespace {

using SortType = SortFilterDefine::SortType;

Shared<DetailParamSetting> OtherPlayersDetail() {
  return MakeShared<DetailParamSetting>(DetailParamSetting::Preset::OTHER);
}

}  // namespace

FollowWindowCtrl& CanvasManager::HdlFollowWindowCtrl() {
  return Windows().Get(WindowId::Follow, &FollowWindowCtrl::Init);
}

int FollowWindowCtrl::PhotoKindSprite(const Shared<PhotoPackData>& photo) {
  if (!photo || !photo->staticData) return -1;
  return ToInt(photo->staticData->baseData.type);
}

void FollowWindowCtrl::Init() {
  if (guiData_) return;
  guiData_.emplace(GetNode());
  currentMode_ = Mode::DECK_TOP;
  const GUI& gui = *guiData_;
  gui.Btn_Chara->AddOnClickListener({this, &FollowWindowCtrl::OnClickCharaButton});
  gui.Btn_Photo->AddOnClickListener({this, &FollowWindowCtrl::OnClickPhotoButton});
  gui.Btn_Accessory->AddOnClickListener({this, &FollowWindowCtrl::OnClickAccessoryButton});
  // A touch on a character's photo kinds shows her photos.
  for (const MemberView& member : gui.members) {
    member.PhotoIconKind->AddOnClickListener(Callback<>{this, [this] { SwitchTo(Mode::PHOTO_TOP, nullptr); }});
  }
  ShowMode();
}

void FollowWindowCtrl::SetCurrentMode(Mode mode) {
  currentMode_ = mode;
  if (guiData_) ShowMode();
}

bool FollowWindowCtrl::OnClickCharaButton(CguiToggleButtonCtrl& toggle, int /*index*/) {
  return SwitchTo(Mode::DECK_TOP, &toggle);
}
bool FollowWindowCtrl::OnClickPhotoButton(CguiToggleButtonCtrl& toggle, int /*index*/) {
  return SwitchTo(Mode::PHOTO_TOP, &toggle);
}
bool FollowWindowCtrl::OnClickAccessoryButton(CguiToggleButtonCtrl& toggle, int /*index*/) {
  return SwitchTo(Mode::ACCESSORY_TOP, &toggle);
}

const char* FollowWindowCtrl::SwitchClip(Mode from, Mode to) {
  switch (to) {
    case Mode::DECK_TOP:
      return from == Mode::PHOTO_TOP ? "END" : "END2";
    case Mode::PHOTO_TOP:
      return from == Mode::DECK_TOP ? "START" : "END3";
    case Mode::ACCESSORY_TOP:
      return from == Mode::DECK_TOP ? "START2" : "START3";
    default:
      return "";
  }
}

ExAnimator::StateName FollowWindowCtrl::RestingState(Mode mode) {
  switch (mode) {
    case Mode::PHOTO_TOP:
      return ExCguiStatus::START;
    case Mode::ACCESSORY_TOP:
      return "START2";
    default:
      return ExCguiStatus::END;
  }
}

void FollowWindowCtrl::InitializeAnimation(Mode mode, const Ref<ExAnimator>& anime, const GUI* charaDeck) {
  if (!anime || !charaDeck) return;
  anime->ExInit();
  anime->ExStop(true);
  charaDeck->Btn_Chara->SetToggleIndex(mode == Mode::DECK_TOP ? 1 : 0);
  charaDeck->Btn_Photo->SetToggleIndex(mode == Mode::PHOTO_TOP ? 1 : 0);
  charaDeck->Btn_Accessory->SetToggleIndex(mode == Mode::ACCESSORY_TOP ? 1 : 0);
  anime->ExPauseAnimationLastFrame(RestingState(mode));
}

// The view shown comes in over the one left, which goes out of the way once the member's clip has ended. A pressed
// toggle turns itself on once its handler has accepted; the photo kinds turn on the photo toggle.
bool FollowWindowCtrl::SwitchTo(Mode mode, const CguiToggleButtonCtrl* pressed) {
  if (mode == currentMode_) return false;
  const Mode from = currentMode_;
  currentMode_ = mode;
  const GUI& gui = *guiData_;
  const char* clip = SwitchClip(from, mode);
  for (const MemberView& member : gui.members) {
    member.Chara->SetActive(member.Chara->IsActive() || mode == Mode::DECK_TOP);
    member.Photo->SetActive(member.Photo->IsActive() || mode == Mode::PHOTO_TOP);
    member.Accessory->SetActive(member.Accessory->IsActive() || mode == Mode::ACCESSORY_TOP);
    const Callback<> atEnd{this, [this, &member] { HideOtherGroups(member); }};
    if (member.anime) {
      member.anime->ExPlayAnimation(clip, atEnd);
    } else {
      atEnd();
    }
  }
  const auto show = [pressed](const Ref<CguiToggleButtonCtrl>& toggle, bool on) {
    if (toggle.Get() != pressed) toggle->SetToggleIndex(on ? 1 : 0);
  };
  show(gui.Btn_Chara, mode == Mode::DECK_TOP);
  show(gui.Btn_Photo, mode == Mode::PHOTO_TOP);
  show(gui.Btn_Accessory, mode == Mode::ACCESSORY_TOP);
  return true;
}

void FollowWindowCtrl::HideOtherGroups(const MemberView& member) const {
  member.Chara->SetActive(currentMode_ == Mode::DECK_TOP);
  member.Photo->SetActive(currentMode_ == Mode::PHOTO_TOP);
  member.Accessory->SetActive(currentMode_ == Mode::ACCESSORY_TOP);
}

// Every member rests in the view shown, which opens the window where it was left.
void FollowWindowCtrl::ShowMode() const {
  const GUI& gui = *guiData_;
  for (const MemberView& member : gui.members) {
    InitializeAnimation(currentMode_, member.anime, &gui);
    HideOtherGroups(member);
  }
}

void FollowWindowCtrl::SetUserProfile(const Shared<HelperPackData>& hpd) {
  Init();
  if (!hpd) return;
  const GUI& gui = *guiData_;
  ShowMode();
  gui.IconCharaCtrl->Setup(hpd->FavoriteChara, SortType::LEVEL, false, OtherPlayersDetail());
  gui.Txt_Rank->SetText("探險隊Lv." + std::to_string(hpd->level));
  gui.Txt_Name->SetText(ui::EscapeMarkup(hpd->userName));
  gui.Txt_Comment->SetText(ui::EscapeMarkup(hpd->comment));
  for (int slot = 0; slot < Count(gui.members); ++slot) {
    const auto* set = HasIndex(hpd->HelperCharaSetList, slot) ? &hpd->HelperCharaSetList.at(slot) : nullptr;
    ShowMember(gui.members.at(slot), set);
  }
}

void FollowWindowCtrl::ShowMember(const MemberView& member, const HelperPackData::HelperCharaSet* set) const {
  const Shared<CharaPackData> chara = set ? set->helpChara : nullptr;
  member.iconCharaCtrl->Setup(chara, SortType::LEVEL, false, OtherPlayersDetail());
  for (int pocket = 0; pocket < Count(member.photos); ++pocket) {
    const Shared<PhotoPackData> photo =
        set && HasIndex(set->helpPhotoList, pocket) ? set->helpPhotoList.at(pocket) : nullptr;
    IconPhotoCtrl& icon = *member.photos.at(pocket).icon;
    if (photo) {
      icon.Setup(photo, SortType::LEVEL, true, false, IconPhotoCtrl::SetupParam::kAnyQuest, true);
    } else {
      icon.SetupNoEquipIcon(nullptr);
    }
    if (!HasIndex(member.iconPhotoKind, pocket)) continue;
    const int kind = PhotoKindSprite(photo);
    member.iconPhotoKind.at(pocket)->GetNode().SetActive(kind >= 0);
    if (kind >= 0) member.iconPhotoKind.at(pocket)->Replace(kind);
  }
  member.iconAccessoryCtrl->SetupNoEquipIcon(set ? set->helpAccessory : nullptr);
}
