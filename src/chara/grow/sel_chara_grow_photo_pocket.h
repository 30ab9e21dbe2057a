// SelCharaGrowPhotoPocket: the photo pocket tab of the growth screen. Each step, bought with her own gems, opens or
// raises one of her four pockets in turn. The tab shows the next step's gems with a gauge; the confirmation shows the
// pockets before and after; the flow sends the step, plays a full-screen result and, at the step that opens her
// miracle trait, tells of it. The information window shows each pocket's level and multipliers, now or after the
// next step.
#pragma once

#include <optional>
#include <vector>

#include "chara/grow/photo_pocket_icon.h"
#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/base/routine_host.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Declares the tab's views, its hooks for the growth screen and the state a pocket step shares.
// The views bind their nodes through default member initializers, so they need no constructor
// code. OnSwitch and UpdateItemPhotoPocket both go through SetupItemPhotoPocket, so switching to
// the tab and refreshing it draw the same content. The confirmation, result and information views
// sit in optionals and have to be filled before their accessors are called.
class SelCharaGrowPhotoPocket final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  using PhotoPocketIcon = chara_grow::PhotoPocketIcon;
  // First half of the place of the three window views below; each adds the name of its own window
  // inside this template.
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Photo";

  struct PhotoPocketTab : View<PhotoPocketTab> {
    // The content path is picked by the enum's number, so kTabContents has to stay in the order of
    // TabType.
    static constexpr ViewPlace kPlaces[] = {
        {chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::PhotoPocket)]}};
    using View::View;
    // The View base is built before the members, so root and Bind are ready when these
    // initializers run. Content() hands this same node to the screen.
    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiTextCtrl> Num_Item = Bind<CguiTextCtrl>("Num_Item");
    Ref<Node> Icon_Item = Bind("Icon_Item");
    Ref<ui::Image> GageAll = Bind<ui::Image>("GageAll/Gage");
  };

  struct WindowPhotoPocket : View<WindowPhotoPocket> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_PhotoPocketOpen"}};
    // Not passed to BindViews, so loops over the icons should go by the vectors' sizes.
    static constexpr int COUNT = 4;
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    std::vector<PhotoPocketIcon> photoPocketIconBefores =
        BindViews<PhotoPocketIcon>("Base/Window/Icon_Photo_Before/Icon_Photo");
    std::vector<PhotoPocketIcon> photoPocketIconAfters =
        BindViews<PhotoPocketIcon>("Base/Window/Icon_Photo_After/Icon_Photo");
    Ref<CguiTextCtrl> ItemBef_Num = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> ItemAft_Num = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_AfterTxt");
    Ref<CguiTextCtrl> Item_Txt = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt01");
    Ref<CguiRawImageCtrl> Item_Icon = Bind<CguiRawImageCtrl>("Base/Window/ItemInfo/Icon_Tex");
    Ref<Node> Item_kiseki = Bind("Base/Window/Txt_Kiseki");
    Ref<CguiButtonCtrl> Btn_MoreInfo = Bind<CguiButtonCtrl>("Base/Window/Btn_MoreInfo");
  };

  struct PhotoPocketResult : View<PhotoPocketResult> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_PhotoPocketOpen_After"}};
    static constexpr int COUNT = 4;
    // One pocket of the result panel: its picture, level-up effect and level number. The paths are
    // relative to the pocket's own node, so the same view serves every pocket in aeImages.
    struct AEImage : View<AEImage> {
      using View::View;
      Ref<Node> baseObj = root;
      Ref<CguiAECtrl> AEImage_Photo = Bind<CguiAECtrl>("");
      Ref<CguiAECtrl> AEImage_LvUpEffect = Bind<CguiAECtrl>("AEImage_LvUpEffect");
      Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
      Ref<Node> Pulse = Bind("Num_Lv/Pulse");
    };
    using View::View;
    // Starts the panel for the pocket that was raised.
    void Setup(int charaId, int raised) const;

    Ref<Node> baseObj = root;
    Ref<CguiAECtrl> AEImage_Bg = Bind<CguiAECtrl>("AEImage_Bg");
    Ref<CguiAECtrl> AEImage_Window = Bind<CguiAECtrl>("AEImage_Window");
    std::vector<AEImage> aeImages = BindViews<AEImage>("Window/AEImage_Photo");
    Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Window/Txt_Title");
  };

  struct WindowPhotoPocketInfo : View<WindowPhotoPocketInfo> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_PhotoPocketInfo"}};
    using View::View;
    void Setup(const CharaPackData& charaData, bool nextInfo);
    // Receives static data alone; the character's changing values are not a parameter here, and
    // the view has cdd as its own store of them.
    void UpdateInfo(const CharaStaticData& staticData);
    int GetPhotoPocketIconIndex() const;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = root;
    std::vector<PhotoPocketIcon> photoPocketIcons = BindViews<PhotoPocketIcon>("Base/Window/Icon_Photo");
    Ref<CguiTextCtrl> Txt_PocketName = Bind<CguiTextCtrl>("Base/Window/CurrentInfo/Txt_PocketName");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Base/Window/CurrentInfo/Txt_Info");
    Ref<CguiTextCtrl> Num_PhotoPocketLevel = Bind<CguiTextCtrl>("Base/Window/Num_PhotoPocketLevel");

   private:
    // Held by value, so changing it, for instance to preview the next step, leaves the player's
    // real data as it was.
    CharaDynamicData cdd;
  };

  // The host is kept by reference in host_, so it must outlive the tab.
  SelCharaGrowPhotoPocket(chara_grow::SelCharaGrowHost& host, Node& content);
  ~SelCharaGrowPhotoPocket() override;

  TabType Type() const override { return TabType::PhotoPocket; }
  Ref<Node> Content() const override { return photoPocketTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  // Passes the id alone, so SetupItemPhotoPocket has to look the character up itself and works
  // equally well for a later refresh.
  void OnSwitch(const CharaPackData& chara) override { SetupItemPhotoPocket(chara.id); }
  // Not const, unlike NeedGold and MaxInfo: asking for the buttons may also change what the tab
  // shows.
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  // A step is paid in gems, so the gold price is 0 for any character and the parameter stays
  // unnamed.
  int NeedGold(const CharaPackData& /*chara*/) const override { return 0; }
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  void OnClickButton(chara_grow::GrowButton button, const CharaPackData& chara) override;

  void SetupItemPhotoPocket(int charaId);
  void UpdateItemPhotoPocket(int charaId) { SetupItemPhotoPocket(charaId); }
  // The information window, for her pockets now or after the next step.
  void OpenInfo(bool nextInfo);
  // Takes the index of the pressed button, in the form CguiOpenWindowCtrl::Setup accepts as its
  // callback.
  bool OnSelectPhotoPocketWindowButtonCallback(int index);
  // A coroutine: the character or the screen may change while it is suspended, so what it needs
  // afterwards should be held in its own locals.
  Routine PhotoPocketEffect();

  // The player's choice to skip the exchange's warning, for the screen's lifetime.
  bool ConversionCheckConfirmed = false;
  // Starts at -1, which is no vector index; check it before using it to pick an icon.
  int nextOpenPhotoIndex = -1;
  bool touchScreenAuth = false;

  const PhotoPocketTab& Tab() const { return photoPocketTab; }
  // Dereferences an optional without a check, as do Result and InfoWindow; calling any of them
  // while its view is empty is undefined behaviour. Tab() has no such condition, since its view is
  // a plain member.
  const WindowPhotoPocket& ConfirmWindow() const { return *photoPocketWindow; }
  const PhotoPocketResult& Result() const { return *photoPocketResult; }
  const WindowPhotoPocketInfo& InfoWindow() const { return *photoPocketInfoWindow; }

 private:
  void OnTouchInfoIcon(Node& touched);

  chara_grow::SelCharaGrowHost& host_;
  PhotoPocketTab photoPocketTab;
  Ref<IconItemCtrl> icon_;
  // Optional, so the three window views can be built later than the tab and dropped before it.
  std::optional<WindowPhotoPocket> photoPocketWindow;
  std::optional<PhotoPocketResult> photoPocketResult;
  std::optional<WindowPhotoPocketInfo> photoPocketInfoWindow;
  // Declared last and therefore destroyed first, while the views and windows above still exist.
  // Keep it last, so that its routines do not outlast the members they draw on.
  RoutineHost motionHost_;
};
