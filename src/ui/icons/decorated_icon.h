// DecoratedIcon: what the icons of photos and accessories share: layers, stars, a lock, and the marks of a screen.
#pragma once

#include <optional>

#include "data/sort_filter/sort_filter_define.h"
#include "ui/icons/icon_parts.h"

class CharaStaticData;

// A set-up takes every mark away, so a screen puts its own on afterwards.
class DecoratedIcon : public Component {
 public:
  using SortType = SortFilterDefine::SortType;
  // An absent text stays as it is.
  using Text = std::optional<std::string>;

  virtual void DispImgDisable(bool flag) { IconParts::Show(imgDisable, flag); }
  bool CheckImgDisable() const { return IconParts::IsShown(imgDisable); }
  void DispTextDisable(bool flag, const Text& strResson = {}, const Text& str = {}) const;
  // Whether the text shows; with `flag`, whether it shows for the reason `str`.
  bool CheckTextDisable(bool flag = false, std::string_view str = {}) const;
  void DispParty(bool flag, bool isEnabelTxt = true) const;
  void DispIconCharaMini(bool flag, const Shared<CharaStaticData>& csd = nullptr) const;
  void DispLockIcon(bool flag) const;
  void DispBase(bool flag) const { IconParts::Show(Base, flag); }
  void DispTop(bool flag) const { IconParts::Show(Top, flag); }
  void DispOver(bool flag) const { IconParts::Show(Over, flag); }
  void DispTextParam(bool flag) const { IconParts::Show(textParam, flag); }
  void DispMarkNotYetReleased(bool flag) const { IconParts::Show(imgMarkNotYetReleased, flag); }
  void DispLockNotOwn(bool flag) const { IconParts::Show(imgLockNotOwn, flag); }
  bool FrameDisp() const { return IconParts::IsShown(Frame()); }

  Ref<Node> Base;
  Ref<Node> Over;
  Ref<Node> Top;
  Ref<CguiImageCtrl> imgRareFrame;
  std::vector<Ref<CguiImageCtrl>> imgStar;
  Ref<CguiImageCtrl> imgLock;
  Ref<CguiTextCtrl> textParam;
  Ref<Node> removeObj;
  Ref<CguiImageCtrl> imgDisable;
  Ref<Node> partyObj;
  Ref<CguiTextCtrl> textDisable;
  Ref<CguiRawImageCtrl> imgIconCharaMini;
  Ref<CguiImageCtrl> imgMarkNotYetReleased;
  Ref<CguiImageCtrl> imgLockNotOwn;
  FIELDS(Base, Over, Top, imgRareFrame, imgStar, imgLock, textParam, removeObj, imgDisable, partyObj, textDisable,
         imgIconCharaMini, imgMarkNotYetReleased, imgLockNotOwn);

 protected:
  static std::string FrameSprite(bool mini, int rarity);

  virtual Ref<Node> Frame() const { return IconParts::NodeOf(imgRareFrame); }
  void ShowStars(int count) const;
  // No text disables the label.
  void ShowValue(const Text& value) const;
  // Shows the icon without marks and value; without its base it is an empty slot.
  void ShowBare(bool withBase);
};
