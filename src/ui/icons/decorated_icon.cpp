/*
 * Switches the shared layers and marks of an icon through the view that the derived class returns
 * from Marks(). A set-up calls ShowBare first, which clears the marks, and then adds what it
 * needs.
 */
#include "ui/icons/decorated_icon.h"

#include "data/chara/chara_static_data.h"

using namespace IconParts;

// A mini icon of rarity 3 gets "icon_photomini_frame03".
std::string DecoratedIcon::FrameSprite(bool mini, int rarity) {
  return fmt::format("{}{}", mini ? "icon_photomini_frame0" : "icon_photo_frame0", rarity);
}

void DecoratedIcon::DispTextDisable(bool flag, const Text& strResson, const Text& str) const {
  const IconDecorationsView& marks = Marks();
  Show(marks.textDisable, flag);
  if (strResson) SetText(marks.textDisableReason, *strResson);
  if (str) SetText(marks.textDisable, *str);
}

bool DecoratedIcon::CheckTextDisable(bool flag, std::string_view str) const {
  const IconDecorationsView& marks = Marks();
  // Visibility is tested first because hiding the text leaves the old reason in its label.
  return IsShown(marks.textDisable) && (!flag || marks.textDisableReason->Text() == str);
}

void DecoratedIcon::DispParty(bool flag, bool isEnabelTxt) const {
  Show(Marks().partyObj, flag);
  Show(Marks().partyText, isEnabelTxt);
}

void DecoratedIcon::DispIconCharaMini(bool flag, const Shared<CharaStaticData>& csd) const {
  const IconDecorationsView& marks = Marks();
  if (csd) Load(marks.imgIconCharaMini, csd->GetMiniIconName());
  Show(marks.iconCharaMiniHolder, flag);
  if (!flag) return;
  marks.iconCharaMiniHolder->ExInit();
  marks.iconCharaMiniHolder->ExPlayAnimation(ExCguiStatus::LOOP);
}

void DecoratedIcon::DispLockIcon(bool flag) const { Marks().imgLock->GetImage().SetEnabled(flag); }

void DecoratedIcon::ShowStars(int count) const {
  const std::vector<Ref<CguiImageCtrl>>& stars = Marks().imgStar;
  for (int star = 0; star < Count(stars); ++star) Show(stars[star], star < count);
}

// This switches the label, while DispTextParam switches its node; the value is seen when both are
// on.
void DecoratedIcon::ShowValue(const Text& value) const {
  const Ref<CguiTextCtrl>& textParam = Marks().textParam;
  textParam->GetLabel().SetEnabled(value.has_value());
  if (value) textParam->SetText(*value);
}

// Stars, lock and the Over layer keep their state here, so the caller has to set them itself.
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
