// PhotoWindowCtrl: the one detail window of a photo card: the card (large on a touch), its values, level and
// experience, its characteristic with the switch to the fully ranked one, rank-up marks, illustrator and flavour text,
// and its item effect. From it the player locks the photo, switches a fully ranked photo's picture, pages through the
// opener's list, shows the QR picture, and leaves for the photo growth screen, after which the hosting screens reopen
// it with OpenPrev.
//
// It is a shared window: made on first use from GUI_PhotoWindow, kept hidden, opened with a SetupParam. Lock and
// picture changes go to the server with PhotoStatus; the album opens it on photos that nobody owns, and sends nothing.
#pragma once

#include <optional>
#include <vector>

#include "data/photo/photo_pack_data.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/shared_windows.h"

class CguiButtonCtrl;
class CguiImageCtrl;
class CguiOpenWindowCtrl;
class CguiRawImageCtrl;
class CguiScrollText;
class CguiTabGroupCtrl;
class CguiTextCtrl;
class CguiToggleButtonCtrl;
class IconPhotoCtrl;
class InfoPhotoItemEffectCtrl;

class PhotoWindowCtrl : public Component, public SharedWindow {
 public:
  struct SetupParam : PhotoDetailWindow::SetupParam {
    // No lock, no requests, and a local preview of the picture change.
    bool isPhotoAlbum = false;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_PhotoWindow", ""}};
    static constexpr int kRebirthMarks = 4;

    using View::View;
    void MakeParts();

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("Base/Window/TabGroup");
    Ref<CguiToggleButtonCtrl> BtnKey = Bind<CguiToggleButtonCtrl>("Base/Window/BtnKey");
    Ref<CguiButtonCtrl> BtnImageChange = Bind<CguiButtonCtrl>("Base/Window/BtnChange");
    Ref<CguiButtonCtrl> BtnQrCode = Bind<CguiButtonCtrl>("Base/Window/BtnQRCode");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Base/Window/Btn_Yaji_Right");
    Ref<CguiButtonCtrl> Btn_PhotoGrow = Bind<CguiButtonCtrl>("Base/Window/Btn_PhotoGrow");
    Ref<CguiTextCtrl> Num_HP = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/Param01/Num_01");
    Ref<CguiTextCtrl> Num_ATK = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/Param02/Num_01");
    Ref<CguiTextCtrl> Num_DEF = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/Param03/Num_01");
    Ref<CguiTextCtrl> Num_NextExp = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/ExpGage/Num_Lv01");
    Ref<CguiTextCtrl> Num_Level = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box01/ExpGage/Num_Lv02");
    Ref<CguiImageCtrl> Image_Gage = Bind<CguiImageCtrl>("Base/Window/ParamInfo/Box01/ExpGage/Gage");
    Ref<CguiTextCtrl> Txt_Ability = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box02/Txt");
    Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Box02/Title");
    Ref<CguiButtonCtrl> Btn_Info = Bind<CguiButtonCtrl>("Base/Window/ParamInfo/Btn_Info");
    Ref<CguiTextCtrl> Txt_Btn_Info = Bind<CguiTextCtrl>("Base/Window/ParamInfo/Btn_Info/BaseImage/Text");
    Ref<CguiTextCtrl> Txt_Illustrator = Bind<CguiTextCtrl>("Base/Window/PhotoInfo/Box01/Txt");
    Ref<CguiScrollText> Txt_FlavorScroll = Bind<CguiScrollText>("Base/Window/PhotoInfo/Box02/CguiScrollText");
    Ref<Node> CardPhoto = Bind("Base/Window/CardPhoto");
    Ref<Node> photoBigBase = Bind("Base/FrontBg");
    Ref<Node> CardPhotoBig = Bind("Base/FrontBg/CardPhoto");
    Ref<Node> ParamInfo = Bind("Base/Window/ParamInfo");
    Ref<Node> PhotoInfo = Bind("Base/Window/PhotoInfo");
    Ref<CguiTextCtrl> Txt_Effect = Bind<CguiTextCtrl>("Base/Window/PhotoEffect/Txt_Effect");
    Ref<CguiRawImageCtrl> Image_EffectIcon = Bind<CguiRawImageCtrl>("Base/Window/PhotoEffect/Icon_Item");
    Ref<InfoPhotoItemEffectCtrl> infoPhotoItemEffectCtrl =
        Bind<InfoPhotoItemEffectCtrl>("Base/Window/Info_PhotoItemEffect");
    Ref<CguiTextCtrl> infoPhotoItemEffectText = Bind<CguiTextCtrl>("Base/Window/Info");
    Ref<CguiTextCtrl> Txt_GachaInfo = Bind<CguiTextCtrl>("Base/Window/Txt_GachaInfo");
    Ref<Node> RebirthIcon = Bind("Base/Window/ParamInfo/Box01/RebirthIcon");
    // Made by the window: the two cards and the rank-up marks.
    Ref<IconPhotoCtrl> iconPhotoCtrl;
    Ref<IconPhotoCtrl> iconPhotoCtrlBig;
    std::vector<Ref<Node>> rebirthList;
  };

  // The QR panel, which lies on the overlay canvas and not under the window.
  struct GUIQR : View<GUIQR> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_PhotoQRCode", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_HP = Bind<CguiButtonCtrl>("Btn_HP");
    Ref<Node> Mask = Bind("Base");
    Ref<CguiRawImageCtrl> QrTexture = Bind<CguiRawImageCtrl>("Img_Bg/Texture");
  };

  PhotoWindowCtrl();
  ~PhotoWindowCtrl() override;

  // Binds the window and makes the QR panel, once.
  void Init();
  void Open(const SetupParam& param);
  // Shows again what the growth button left, when the player still owns that photo; else does nothing.
  void OpenPrev();
  void ResetPrevData();
  bool HasPrevData() const { return static_cast<bool>(prevPhotoPackData); }
  // The PvP season whose party editor opened the window, which the way back from the photo's growth returns to.
  void SetPvpSeasonId(int seasonId) { pvpSeasonId_ = seasonId; }

  bool IsBeforeCharacteristic() const { return countCharacteristic % 2 == 0; }
  void IncCountCharacteristic();
  void ClearCountCharacteristic();

  // Also while it closes.
  bool IsOpen() const;
  bool IsBigShown() const;
  const Shared<PhotoPackData>& ShownPhoto() const { return photoPackData; }
  bool IsRequesting() const { return static_cast<bool>(RequestStatusFunc); }
  const GUI& Gui() const { return *guiData; }

  bool IsWindowOpen() const override { return IsOpen(); }
  void ResetWindow() override { ResetPrevData(); }
  void DismissWindow() override;

  void Update() override;
  void OnDestroy() override;

 private:
  int pvpSeasonId_ = 0;

  void ChangePhoto(const Shared<PhotoPackData>& ppd, const Ref<IconPhotoCtrl>& ipc, bool isOpenPrev = false);
  void SetupButton(bool isOpenPrev);
  void SetupInfo(bool dispMax);
  void UpdateParamText(const PhotoPackData& ppd);
  void UpdateCharacteristicTexts(const PhotoPackData& ppd);
  void UpdateFlavor();
  bool IsOwned() const;
  bool OnSelectDeckTab(int index);
  bool OnClickToggle(CguiToggleButtonCtrl& toggle, int index);
  void OnClickImgChangeButton();
  void OnClickQrCodeButton();
  void OnClickLRButton(CguiButtonCtrl& button);
  void OnClickCharacteristic();
  void OnClickPhotoGrow();
  // The current arguments of the character scene when its screen on show hosts this window, else none.
  static Shared<SceneCharaEditArgs> CharaEditHostArgs();
  void OnTouchPhoto(Node& touched);
  void HandleTouch(Node& touched);
  void StartStatusRequest();
  Routine RequestUpdateStatus();
  void ShowQr(bool shown);
  bool OnCloseWindow(int index);

  SetupParam setupParam;
  std::optional<GUI> guiData;
  std::optional<GUIQR> guiQrData;
  Ref<Node> qrPanel_;
  bool reqLock = false;
  bool reqRevert = false;
  bool currentRevertFlag = false;
  Shared<PhotoPackData> photoPackData;
  Ref<IconPhotoCtrl> currentIconPhotoCtrl;
  Shared<PhotoPackData> prevPhotoPackData;
  Ref<IconPhotoCtrl> prevIconPhotoCtrl;
  bool prevDispMax = false;
  bool IsPhotoAlbum = false;
  std::optional<std::vector<Shared<PhotoPackData>>> DispPhotoPacks;
  Callback<> callback;
  Callback<> callbackCloseWindow;
  Ref<Node> touchTransform;
  int countCharacteristic = 0;
  RoutineHandle RequestStatusFunc;
  // The status request outlives the window's closing: the answer still reaches the opener's icon.
  RoutineHost requests_;
};
