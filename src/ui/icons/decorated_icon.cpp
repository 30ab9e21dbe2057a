#include "ui/icons/decorated_icon.h"

#include "core/animation/ex_animator.h"
#include "data/chara/chara_static_data.h"

using namespace IconParts;

namespace {

constexpr std::string_view kReason = "Txt_Reason";

}  // namespace

std::string DecoratedIcon::FrameSprite(bool mini, int rarity) {
  return fmt::format("{}{}", mini ? "icon_photomini_frame0" : "icon_photo_frame0", rarity);
}

void DecoratedIcon::DispTextDisable(bool flag, const Text& strResson, const Text& str) const {
  Show(textDisable, flag);
  if (strResson) SetText(ChildOf<CguiTextCtrl>(textDisable, kReason), *strResson);
  if (str) SetText(textDisable, *str);
}

bool DecoratedIcon::CheckTextDisable(bool flag, std::string_view str) const {
  const auto reason = ChildOf<CguiTextCtrl>(textDisable, kReason);
  return IsShown(textDisable) && (!flag || (reason && reason->Text() == str));
}

void DecoratedIcon::DispParty(bool flag, bool isEnabelTxt) const {
  Show(partyObj, flag);
  Show(ChildOf(partyObj, "Fnt_party"), isEnabelTxt);
}

void DecoratedIcon::DispIconCharaMini(bool flag, const Shared<CharaStaticData>& csd) const {
  if (csd) Load(imgIconCharaMini, csd->GetMiniIconName());
  const Ref<Node> holder = ParentOf(imgIconCharaMini);
  Show(holder, flag);
  if (auto* animator = holder && flag ? holder->Peek<ExAnimator>() : nullptr) {
    animator->ExInit();
    animator->ExPlayAnimation(ExCguiStatus::LOOP);
  }
}

void DecoratedIcon::DispLockIcon(bool flag) const {
  if (imgLock) imgLock->GetImage().SetEnabled(flag);
}

void DecoratedIcon::ShowStars(int count) const {
  for (int star = 0; star < Count(imgStar); ++star) Show(imgStar[star], star < count);
}

void DecoratedIcon::ShowValue(const Text& value) const {
  if (!textParam) return;
  textParam->GetLabel().SetEnabled(value.has_value());
  if (value) textParam->SetText(*value);
}

void DecoratedIcon::ShowBare(bool withBase) {
  GetNode().SetActive(true);
  DispBase(withBase);
  DispTop(true);
  DispIconCharaMini(false);
  DispMarkNotYetReleased(false);
  DispImgDisable(false);
  DispParty(false);
  DispTextDisable(false);
  DispTextParam(false);
  DispLockNotOwn(false);
}
