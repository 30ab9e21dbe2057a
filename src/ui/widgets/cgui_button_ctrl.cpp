/*
 * Runs a button from setup to click. Init collects the graphics and labels under the base image
 * and hooks the toolkit button, whose clicks arrive in OnClickInternal for the callback and then
 * the cue. Each graphic's normal colour is kept in a CguiDataHolder on its node, and
 * InternalActEnable computes the enabled and disabled looks from it. The back key sends an
 * ordinary pointer click to the node.
 */
#include "ui/widgets/cgui_button_ctrl.h"

#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(CguiButtonCtrl);

namespace {

// By SoundType.
constexpr std::array kCues = {
    "", "prd_se_click", "prd_se_decide", "prd_se_decide_low", "prd_se_cancel", "prd_se_menu_slide"};

}  // namespace

void CguiButtonCtrl::Init() {
  // Both OnCreate and InternalActEnable come here, in either order; a second pass would add the
  // click listener again.
  if (std::exchange(isInit_, true)) return;
  ReloadChildObject();
  GetButton().onClick.Add(this, &CguiButtonCtrl::OnClickInternal);
  if (m_DisableMaskObj) m_DisableMaskObj->SetActive(!m_ActEnable_);
}

ui::Button& CguiButtonCtrl::GetButton() const { return GetNode().Require<ui::Button>(); }

namespace {

// The label that a layout may put on a button.
struct ButtonTextView : View<ButtonTextView> {
  // A window's choices, which every window takes from the one kit, as the common window has them.
  static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow", "Base/Window/ButtonL"},
                                          {"prefab/CmnOpenWindow", "Base/Window/ButtonC"},
                                          {"prefab/CmnOpenWindow", "Base/Window/ButtonR"}};
  using View::View;

  Ref<CguiTextCtrl> text = BindOptional<CguiTextCtrl>("BaseImage/Text");
};

}  // namespace

Ref<CguiTextCtrl> CguiButtonCtrl::GetText() const { return ButtonTextView(GetNode()).text; }

void CguiButtonCtrl::AddOnClickListener(OnClick callback, SoundType soundType) {
  callback_ = std::move(callback);
  soundType_ = soundType;
}

void CguiButtonCtrl::AddOnClickListener(Callback<> callback, SoundType soundType) {
  AddOnClickListener(OnClick(Unowned([callback = std::move(callback)](CguiButtonCtrl&) { callback(); })), soundType);
}

void CguiButtonCtrl::ReloadChildObject() {
  // Without a base image both lists stay empty, so enabling and disabling change just the mask and
  // the collider.
  if (!m_BaseImage) return;
  m_ChildText_ = m_BaseImage->GetNode().GetAllInChildren<CguiTextCtrl>();
  pictures_ = m_BaseImage->GetNode().GetAllInChildren<ui::Graphic>();
  // Labels are left out because text is dimmed through m_ChildText_.
  std::erase_if(pictures_,
                [](const Ref<ui::Graphic>& graphic) { return graphic.As<ui::Label>() || graphic.As<ui::HitArea>(); });
  for (const Ref<ui::Graphic>& picture : pictures_) {
    // A colour already kept stays: a reload while disabled would otherwise keep the dimmed one,
    // and 0.7 would become 0.49 at the next dimming.
    if (!picture->GetNode().Peek<CguiDataHolder>())
      picture->GetNode().Add<CguiDataHolder>().color = picture->GetColor();
  }
}

// Takes the present colours as the normal ones, so call it while the graphics are not dimmed.
void CguiButtonCtrl::RefreshOriginalColor() {
  for (const Ref<ui::Graphic>& picture : pictures_) {
    if (picture) picture->GetNode().Require<CguiDataHolder>().color = picture->GetColor();
  }
}

void CguiButtonCtrl::SetActEnable(bool isEnable, bool buttonEnable, bool disableColorChange) {
  InternalActEnable(isEnable, buttonEnable, disableColorChange, {});
}

void CguiButtonCtrl::SetActEnable(bool isEnable, const std::vector<std::string>& ignoreDisableColorChangeList,
                                  bool buttonEnable) {
  InternalActEnable(isEnable, buttonEnable, false, ignoreDisableColorChangeList);
}

void CguiButtonCtrl::InternalActEnable(bool isEnable, bool buttonEnable, bool disableColorChange,
                                       const std::vector<std::string>& ignored) {
  Init();
  if (m_DisableMaskObj) m_DisableMaskObj->SetActive(!isEnable);
  const Color tint = isEnable ? Color::White() : DisableColor;
  // This holds for enabling too: a part dimmed earlier stays dimmed if the enabling call skips it.
  const auto changes = [&](const auto& part) {
    return part && !disableColorChange && !Contains(ignored, part->GetNode().Name());
  };
  for (const Ref<ui::Graphic>& picture : Where(pictures_, changes))
    picture->SetColor(picture->GetNode().Require<CguiDataHolder>().color * tint);
  // One channel is enough, as both tints have equal red, green and blue.
  for (const Ref<CguiTextCtrl>& text : Where(m_ChildText_, changes)) text->SetTextGrayScale(tint.r);
  m_ActEnable_ = isEnable;
  // With isEnable false and buttonEnable true the button takes touches while ActEnable() returns
  // false.
  GetNode().Require<CguiCollider>().SetEnabled(buttonEnable || isEnable);
}

void CguiButtonCtrl::OnClickInternal() {
  callback_(*this);
  // Read after the callback, so a SetSoundType made there already decides this click's cue.
  if (soundType_ != SoundType::INVALID && HasIndex(kCues, ToInt(soundType_)))
    SoundManager::Play(kCues[ToInt(soundType_)]);
}

// The flag is set in the first update with androidBackKeyTarget on, so the skipped frame counts
// from then.
void CguiButtonCtrl::ActionAndroidBackKeyTarget() {
  // The first frame does not count, so the key that opened a window does not close it too.
  if (!androidBackKeyTarget || !std::exchange(isSetupAndroidBackKeyTarget_, true)) return;
  if (!platform::Input::Current().WasPressed(platform::Key::Back)) return;
  if (ui::TopHitAt(ui::ScreenRect(GetNode()).Center()) == Ref(GetNode()))
    ui::Send(GetNode(), &ui::PointerClickHandler::OnPointerClick);
}
