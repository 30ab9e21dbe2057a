// CmnFeedPageWindowCtrl: shows pictures page by page, or one picture with a way to the shop.
#pragma once

#include "ui/windows/cgui_open_window_ctrl.h"

class CmnFeedPageWindowCtrl : public Component {
 public:
  MEMBER_ENUM(Type, INVALID, PAGE_FEED, SHOP_ESCORT);

  void Init();
  // `cb` hears whether the player chose the shop.
  void Open(Type type, const std::string& title, std::vector<std::string> dispTexturePathList,
            Callback<void(bool)> cb = nullptr);
  // After Open. The tick can be read until the next one.
  void SetupCheckBox() const;
  bool IsActiveCheckBox() const { return CheckBox_->IsActive(); }
  bool FinishedClose() const { return window_->FinishedClose(); }
  CguiOpenWindowCtrl& Window() const { return *window_; }

 private:
  Node& Frame() const { return *window_->m_WindowRectTransform; }
  void ShowPage(int index);

  Ref<CguiOpenWindowCtrl> window_;
  Ref<Node> CheckBox_;
  std::vector<std::string> dispTexturePathList_;
  int currentPageIndex_ = 0;
  Vec2 defaultWindowSize_;
};
