// DecoratedIcon: what the icons of photos and accessories share: layers, stars, a lock, and the marks of a screen.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_parts.h"

class CharaStaticData;

// The layers and marks of the kit's IconDecorations, which a photo's or an accessory's view holds.
struct IconDecorationsView : View<IconDecorationsView> {
  using View::View;

  Ref<Node> Base = Bind("All/Base");
  Ref<Node> Over = Bind("All/Over");
  Ref<Node> Top = Bind("All/Top");
  // The photo card has a picture for its frame instead.
  Ref<CguiImageCtrl> imgRareFrame = BindOptional<CguiImageCtrl>("All/Base/Frame");
  std::vector<Ref<CguiImageCtrl>> imgStar = BindList<CguiImageCtrl>("All/Base/Stars/Star");
  Ref<CguiImageCtrl> imgLock = Bind<CguiImageCtrl>("All/Base/Lock");
  Ref<CguiTextCtrl> textParam = Bind<CguiTextCtrl>("All/Base/Txt_Param");
  Ref<Node> removeObj = Bind("All/Over/Remove");
  Ref<CguiImageCtrl> imgDisable = Bind<CguiImageCtrl>("All/Over/Disable");
  Ref<Node> partyObj = Bind("All/Over/Party");
  Ref<Node> partyText = Bind("All/Over/Party/Fnt_party");
  Ref<CguiTextCtrl> textDisable = Bind<CguiTextCtrl>("All/Over/Txt_Disable");
  Ref<CguiTextCtrl> textDisableReason = Bind<CguiTextCtrl>("All/Over/Txt_Disable/Txt_Reason");
  // The mini portrait shows through its holder, which pulses.
  Ref<ExAnimator> iconCharaMiniHolder = Bind<ExAnimator>("All/Top/CharaMini");
  Ref<CguiRawImageCtrl> imgIconCharaMini = Bind<CguiRawImageCtrl>("All/Top/CharaMini/Texture");
  Ref<CguiImageCtrl> imgMarkNotYetReleased = Bind<CguiImageCtrl>("All/Top/NotYetReleased");
  Ref<CguiImageCtrl> imgLockNotOwn = Bind<CguiImageCtrl>("All/Top/LockNotOwn");
};

// A set-up takes every mark away, so a screen puts its own on afterwards.
class DecoratedIcon : public Component {
 public:
  using SortType = SortFilterDefine::SortType;
  // An absent text stays as it is.
  using Text = std::optional<std::string>;

  virtual void DispImgDisable(bool flag) { IconParts::Show(Marks().imgDisable, flag); }
  bool CheckImgDisable() const { return IconParts::IsShown(Marks().imgDisable); }
  void DispTextDisable(bool flag, const Text& strResson = {}, const Text& str = {}) const;
  // Whether the text shows; with `flag`, whether it shows for the reason `str`.
  bool CheckTextDisable(bool flag = false, std::string_view str = {}) const;
  void DispParty(bool flag, bool isEnabelTxt = true) const;
  void DispIconCharaMini(bool flag, const Shared<CharaStaticData>& csd = nullptr) const;
  void DispLockIcon(bool flag) const;
  void DispBase(bool flag) const { IconParts::Show(Marks().Base, flag); }
  void DispTop(bool flag) const { IconParts::Show(Marks().Top, flag); }
  void DispOver(bool flag) const { IconParts::Show(Marks().Over, flag); }
  void DispTextParam(bool flag) const { IconParts::Show(Marks().textParam, flag); }
  void DispMarkNotYetReleased(bool flag) const { IconParts::Show(Marks().imgMarkNotYetReleased, flag); }
  void DispLockNotOwn(bool flag) const { IconParts::Show(Marks().imgLockNotOwn, flag); }
  bool FrameDisp() const { return IconParts::IsShown(Frame()); }

  // Of the icon's view.
  virtual const IconDecorationsView& Marks() const = 0;

 protected:
  static std::string FrameSprite(bool mini, int rarity);

  virtual Ref<Node> Frame() const { return IconParts::NodeOf(Marks().imgRareFrame); }
  void ShowStars(int count) const;
  // No text disables the label.
  void ShowValue(const Text& value) const;
  // Shows the icon without marks and value; without its base it is an empty slot.
  void ShowBare(bool withBase);
};
