/*
 * Fills the window of another player and moves its row of characters between three views.
 * SetUserProfile builds the window if needed, puts each member at rest in the current view, then
 * writes the profile and every slot. A toggle or a touched photo kind goes through SwitchTo, which
 * plays a clip on each member and hides the groups left behind when it ends. currentMode_ ties the
 * two paths together: clips, toggles and visible groups are all chosen from it, so it must change
 * before any of them is updated.
 */
#include "social/follow/follow_window_ctrl.h"

#include "data/chara/chara_dynamic_data.h"
#include "data/deck/deck_totals.h"
#include "engine/base/numbers.h"
#include "engine/ui/rich_text.h"
#include "ui/icons/icon_parts.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/screen_adjuster.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(FollowWindowCtrl);

namespace {

using SortType = SortFilterDefine::SortType;
using IconParts::Show;

Shared<DetailParamSetting> OtherPlayersDetail() {
  return MakeShared<DetailParamSetting>(DetailParamSetting::Preset::OTHER);
}

}  // namespace

// RequestUser calls Window() on the result before SetUserProfile, and Window() reads guiData_, so
// Init has to have run by then. The later Init call in SetUserProfile finds the window built and
// returns.
FollowWindowCtrl& CanvasManager::HdlFollowWindowCtrl() {
  return Windows().Get(WindowId::Follow, &FollowWindowCtrl::Init);
}

// A null, invalid or static-less photo gives -1, which ShowMember passes on to Replace; otherwise
// the number of the photo's type is the sprite's index.
int FollowWindowCtrl::PhotoKindSprite(const Shared<PhotoPackData>& photo) {
  if (!photo || photo->IsInvalid() || !photo->staticData) return -1;
  return ToInt(photo->staticData->baseData.type);
}

FollowWindowCtrl::PocketLook FollowWindowCtrl::PocketLookOf(const Shared<CharaPackData>& chara,
                                                            const Shared<PhotoPackData>& photo, int pocket) {
  const bool charaValid = chara && !chara->IsInvalid();
  PocketLook look{.present = photo && !photo->IsInvalid()};
  look.isBond = look.present && photo->staticData->baseData.kizunaPhotoFlg;
  // An id of 0 stands in on either side when there is no photo or no valid character with static
  // data, so the check can be made for an empty pocket too.
  look.unusableBond = DeckTotals::IsUnusableBondPhoto(
      look.present, look.isBond, charaValid, look.present ? photo->dynamicData.photoId : 0,
      charaValid && chara->staticData ? chara->staticData->baseData.kizunaPhotoId : 0);
  // The pocket's state belongs to the character and not to the photo: an empty pocket can be open
  // and have a level. Without a valid character, or past the end of her pockets, it stays closed
  // at level 0.
  if (charaValid && chara->dynamicData && HasIndex(chara->dynamicData->PhotoPocket(), pocket)) {
    const CharaDynamicData::PPParam& pp = chara->dynamicData->PhotoPocket().at(pocket);
    look.open = pp.Flag;
    look.level = pp.Step;
  }
  return look;
}

void FollowWindowCtrl::Init() {
  // A second pass would bind the nodes again and add every listener twice.
  if (guiData_) return;
  guiData_.emplace(GetNode());
  charaDeck_.emplace(*guiData_->deckSelect, kSlots);
  currentMode_ = Mode::DECK_TOP;
  const CharaDeck& deck = *charaDeck_;
  deck.Btn_Chara->AddOnClickListener({this, &FollowWindowCtrl::OnClickCharaButton});
  deck.Btn_Photo->AddOnClickListener({this, &FollowWindowCtrl::OnClickPhotoButton});
  deck.Btn_Accessory->AddOnClickListener({this, &FollowWindowCtrl::OnClickAccessoryButton});
  // Not a party: each empty base shows its slot's attribute, and a touch on a character's photo kinds shows her
  // photos.
  for (int slot = 0; slot < Count(deck.iconCharaPacks); ++slot) {
    deck.iconCharaPacks[slot].iconChara->Setup({.cbClickIconPhotoKind = {this,
                                                                         [this] {
                                                                           // No toggle was pressed here, so nullptr makes
                                                                           // SwitchTo set all three itself. The touch counts as
                                                                           // handled even when the photos are shown already.
                                                                           SwitchTo(Mode::PHOTO_TOP, nullptr);
                                                                           return true;
                                                                         }},
                                                .isDeck = false,
                                                .index = slot});
  }
  ShowMode();
}

// Jumps to a view at rest, without a clip. Init starts from DECK_TOP, so a view chosen here holds
// only once the window is built.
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

// The clip depends on both ends: PHOTO_TOP to DECK_TOP plays "END", but ACCESSORY_TOP to DECK_TOP
// plays "END2". Equal ends are not told apart, which is why SwitchTo turns them away first.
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

// One state serves each view whichever clip led there: the accessories reached from the photos by
// "START3" still rest at the end of "START2".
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

void FollowWindowCtrl::InitializeAnimation(Mode mode, const Ref<ExAnimator>& anime, const CharaDeck* charaDeck) {
  if (!anime || !charaDeck) return;
  anime->ExInit();
  anime->ExStop(true);
  charaDeck->Btn_Chara->SetToggleIndex(mode == Mode::DECK_TOP ? 1 : 0);
  charaDeck->Btn_Photo->SetToggleIndex(mode == Mode::PHOTO_TOP ? 1 : 0);
  charaDeck->Btn_Accessory->SetToggleIndex(mode == Mode::ACCESSORY_TOP ? 1 : 0);
  anime->ExPauseAnimationLastFrame(RestingState(mode));
}

// The view shown comes in over the character, and the one left goes out of the way once the member's clip has ended.
// A pressed toggle turns itself on once its handler has accepted; the photo kinds turn on the photo toggle.
bool FollowWindowCtrl::SwitchTo(Mode mode, const CguiToggleButtonCtrl* pressed) {
  if (mode == currentMode_) return false;
  const Mode from = currentMode_;
  // Set before the loop, since a member without an animator runs HideOtherGroups at once, and that
  // reads currentMode_.
  currentMode_ = mode;
  const CharaDeck& deck = *charaDeck_;
  const char* clip = SwitchClip(from, mode);
  for (const CharaDeckGUI::IconCharaPack& pack : deck.iconCharaPacks) {
    const IconChara& member = *pack.iconChara;
    // Only the groups coming in are switched on here; those going out stay visible while the clip
    // plays. From DECK_TOP to ACCESSORY_TOP, the accessories turn on now and the photo kinds turn
    // off at the clip's end.
    if (mode == Mode::PHOTO_TOP) Show(member.PhotoIconView, true);
    if (mode != Mode::ACCESSORY_TOP) Show(member.PhotoIconKind, true);
    if (mode == Mode::ACCESSORY_TOP) Show(member.AccessoryIconView, true);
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
  show(deck.Btn_Chara, mode == Mode::DECK_TOP);
  show(deck.Btn_Photo, mode == Mode::PHOTO_TOP);
  show(deck.Btn_Accessory, mode == Mode::ACCESSORY_TOP);
  return true;
}

// It reads the view shown, not the one the clip left: a quick second switch, or a clip's end that a reset left
// behind, still rests in the view shown.
void FollowWindowCtrl::HideOtherGroups(const IconChara& member) const {
  Show(member.PhotoIconView, currentMode_ == Mode::PHOTO_TOP);
  Show(member.PhotoIconKind, currentMode_ != Mode::ACCESSORY_TOP);
  Show(member.AccessoryIconView, currentMode_ == Mode::ACCESSORY_TOP);
}

// Every member rests in the view shown, which opens the window where it was left.
void FollowWindowCtrl::ShowMode() const {
  for (const CharaDeckGUI::IconCharaPack& pack : charaDeck_->iconCharaPacks) {
    InitializeAnimation(currentMode_, pack.iconChara->anime, &*charaDeck_);
    // Runs for a member without an animator as well, for whom InitializeAnimation has done
    // nothing.
    HideOtherGroups(*pack.iconChara);
  }
}

void FollowWindowCtrl::SetUserProfile(const Shared<HelperPackData>& hpd) {
  Init();
  // Without a record the window keeps the player it showed before.
  if (!hpd) return;
  const GUI& gui = *guiData_;
  ShowMode();
  gui.IconCharaCtrl->Setup(hpd->FavoriteChara, SortType::LEVEL, false, OtherPlayersDetail());
  gui.Txt_Rank->SetText("探險隊Lv." + std::to_string(hpd->level));
  // The name and comment are the player's own text: escaped, a tag typed in them shows as plain
  // characters instead of formatting the label.
  gui.Txt_Name->SetText(ui::EscapeMarkup(hpd->userName));
  gui.Txt_Comment->SetText(ui::EscapeMarkup(hpd->comment));
  const CharaDeck& deck = *charaDeck_;
  for (int slot = 0; slot < Count(deck.iconCharaPacks); ++slot) {
    // A slot beyond the list is still passed on, as nullptr, to clear the player shown before:
    // with five sets, slots 5 and 6 are emptied.
    const auto* set = HasIndex(hpd->HelperCharaSetList, slot) ? &hpd->HelperCharaSetList.at(slot) : nullptr;
    ShowMember(*deck.iconCharaPacks.at(slot).iconChara, set);
  }
  // Another player's row has no helper's slot.
  deck.SwitchHelperIcon(-1, false);
}

void FollowWindowCtrl::ShowMember(IconChara& member, const HelperPackData::HelperCharaSet* set) const {
  const Shared<CharaPackData> chara = set ? set->helpChara : nullptr;
  const bool valid = chara && !chara->IsInvalid();
  member.chara = chara;
  CharaDeckGUI::IconCharaSet& face = member.iconCharaSet;
  face.iconCharaCtrl->Setup(valid ? chara : nullptr, SortType::LEVEL, face.IsMarked(), OtherPlayersDetail());
  face.InvalidAE();
  Show(member.Base_CharaBlank, !valid);
  // Goes by the icons and not by the photos, so a pocket without a photo is cleared as well.
  for (int pocket = 0; pocket < Count(member.iconPhotoCtrl); ++pocket) {
    const Shared<PhotoPackData> photo =
        set && HasIndex(set->helpPhotoList, pocket) ? set->helpPhotoList.at(pocket) : nullptr;
    const PocketLook look = PocketLookOf(chara, photo, pocket);
    IconPhotoCtrl& icon = *member.iconPhotoCtrl.at(pocket);
    icon.Setup(look.present ? photo : nullptr, SortType::LEVEL, true, false, IconPhotoCtrl::SetupParam::kAnyQuest,
               true);
    icon.InvalidAE();
    // There may be fewer kind icons than pockets.
    if (HasIndex(member.iconPhotoKind, pocket)) member.iconPhotoKind.at(pocket)->Replace(PhotoKindSprite(photo));
    CharaDeckGUI::DecorationPhotoFrame(member, pocket, look.present, look.open, look.isBond, look.unusableBond,
                                       look.level, false);
  }
  if (member.iconAccessoryCtrl) {
    const Shared<OwnedAccessory> worn = set ? set->helpAccessory : nullptr;
    if (worn) member.iconAccessoryCtrl->Setup({.acce = worn, .sortType = SortType::LEVEL});
    // Called with or without an accessory, since the icon may still show the one of the previous
    // player.
    member.iconAccessoryCtrl->SetupNoEquipIcon(worn);
    CharaDeckGUI::DecorationAccessoryFrame(&member, valid, false);
  }
}
