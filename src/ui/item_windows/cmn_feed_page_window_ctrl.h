// CmnFeedPageWindowCtrl: shows pictures page by page, or one picture with a way to the shop.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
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
  bool IsActiveCheckBox() const { return gui_->Img_Check->IsActive(); }
  bool FinishedClose() const { return gui_->window->FinishedClose(); }
  CguiOpenWindowCtrl& Window() const { return *gui_->window; }

 private:
  struct FeedView : View<FeedView> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/CmnFeedPageWindow", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Frame = Bind("Base/Window");
    Ref<Node> TitleBar = Bind("Base/Window/Title");
    Ref<CguiRawImageCtrl> Texture = Bind<CguiRawImageCtrl>("Base/Window/Texture");
    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Base/Window/Num");
    Ref<CguiButtonCtrl> Btn_Back = Bind<CguiButtonCtrl>("Base/Window/Btn_Back");
    Ref<CguiButtonCtrl> Btn_Front = Bind<CguiButtonCtrl>("Base/Window/Btn_Front");
    Ref<CguiButtonCtrl> Btn_CheckBox = Bind<CguiButtonCtrl>("Base/Window/Btn_CheckBox");
    Ref<Node> Img_Check = Bind("Base/Window/Btn_CheckBox/BaseImage/Img_Check");
  };

  void ShowPage(int index);

  std::optional<FeedView> gui_;
  std::vector<std::string> dispTexturePathList_;
  int currentPageIndex_ = 0;
  Vec2 defaultWindowSize_;
};
