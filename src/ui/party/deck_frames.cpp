// The decorations of a slot's photo pockets and accessory, which the profile's loan editing and the other player's
// window share.
#include "ui/party/chara_deck.h"

namespace CharaDeckGUI {
namespace {

// The sprites of a pocket's blank frame and of its status mark.
constexpr int kClosed = 1;
constexpr int kFilled = 2;
constexpr int kOpen = 3;

constexpr Color kHelperGrey{0.6F, 0.6F, 0.6F, 1};

// Both callers check the frame for null first. The colour is written on each call, so a pocket
// greyed for a helper turns white again when redrawn without grey.
void SetFrame(const Ref<CguiReplaceSpriteCtrl>& frame, int sprite, bool grey) {
  frame->Replace(sprite);
  if (const Ref<ui::Image> image = frame->GetNode().Get<ui::Image>()) {
    image->SetColor(grey ? kHelperGrey : Color::White());
  }
}

// A missing mark is skipped; nullopt hides the mark and leaves its sprite as it was.
void ShowStatus(const Ref<CguiReplaceSpriteCtrl>& status, std::optional<int> sprite) {
  if (!status) return;
  status->GetNode().SetActive(sprite.has_value());
  if (sprite) status->Replace(*sprite);
}

void SetLevel(const Ref<CguiTextCtrl>& text, int lv, bool shown) {
  if (text) text->SetText(shown ? std::to_string(lv) : "");
}

}  // namespace

// Sets a neutral state, then picks one of four cases from isEnablePhoto and isEnableFrame. Once
// the blank frame exists, iconPhotoCtrl and photoPockets must reach index too, as at() throws; the
// kind, status and photoKinds lists may be shorter.
void DecorationPhotoFrame(IconChara& iconChara, int index, bool isEnablePhoto, bool isEnableFrame, bool isKizunaPhoto,
                          bool isDisableKizunaPhoto, int lv, bool isHelper) {
  if (!HasIndex(iconChara.iconBlankFrame, index) || !iconChara.iconBlankFrame[index]) return;
  IconPhotoCtrl& photo = *iconChara.iconPhotoCtrl.at(index);
  const Ref<CguiReplaceSpriteCtrl>& frame = iconChara.iconBlankFrame[index];
  const Ref<CguiReplaceSpriteCtrl> kind =
      HasIndex(iconChara.iconPhotoKind, index) ? iconChara.iconPhotoKind[index] : nullptr;
  const Ref<CguiReplaceSpriteCtrl> status =
      HasIndex(iconChara.iconStatusKind, index) ? iconChara.iconStatusKind[index] : nullptr;

  photo.DispTextDisable(isDisableKizunaPhoto);
  // Only the case of a photo without an enabled frame sets this again, so a redrawn pocket doesn't
  // keep an old mark.
  photo.DispMarkNotYetReleased(false);
  SetFrame(frame, kOpen, false);
  if (kind) kind->GetNode().SetActive(true);
  if (status) status->GetNode().SetActive(true);

  const bool unusableBond = isKizunaPhoto && isDisableKizunaPhoto;
  if (isEnablePhoto && isEnableFrame) {
    SetFrame(frame, kFilled, false);
    photo.DispImgDisable(unusableBond);
    ShowStatus(status, unusableBond ? std::optional(kOpen) : std::nullopt);
  } else if (isEnablePhoto) {
    SetFrame(frame, kFilled, false);
    photo.DispImgDisable(true);
    photo.DispMarkNotYetReleased(true);
    ShowStatus(status, kOpen);
  } else if (isEnableFrame) {
    // Grey reaches only pockets without a photo: a helper's open one gets frame 3 with status 2, a
    // closed one 1 and 1.
    SetFrame(frame, kOpen, isHelper);
    ShowStatus(status, kFilled);
  } else {
    SetFrame(frame, kClosed, isHelper);
    ShowStatus(status, kClosed);
  }

  // Level 12 in an enabled frame reads "12"; level 0 or a disabled frame clears the text.
  const bool levelShown = lv > 0 && isEnableFrame;
  SetLevel(iconChara.photoPockets.at(index).level, lv, levelShown);
  if (HasIndex(iconChara.photoKinds, index)) SetLevel(iconChara.photoKinds[index].level, lv, levelShown);
}

void DecorationAccessoryFrame(IconChara* iconChara, bool isOpen, bool isHelper) {
  if (!iconChara || !iconChara->iconAccessoryBlankFrame) return;
  SetFrame(iconChara->iconAccessoryBlankFrame, isOpen ? kOpen : kClosed, isHelper);
  iconChara->iconAccessoryBlankFrame->GetNode().SetActive(true);
}

}  // namespace CharaDeckGUI
