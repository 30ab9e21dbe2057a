// DressUpWindowCtrl: the dress-up mirror: one character drawn in a mirror, the costumes that she has or can earn, and
// the choice of one to wear, which the server is told at once. It also pages through a list of characters, shows her
// in the home, and switches her accessory's effect. It is a shared window, made on first use and kept.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/icons/detail_windows.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/shared_windows.h"

class CguiAECtrl;
class CguiButtonCtrl;
class CguiColorChangeCtrl;
class CguiDataHolder;
class CguiRawImageCtrl;
class CguiTextCtrl;
class CharaClothStatic;
class CharaPackData;
class ExAnimator;
class RenderTextureChara;

class DressUpWindowCtrl final : public Component, public SharedWindow {
 public:
  using OpenParameter = DressUpMirror::OpenParameter;
  using Preset = OpenParameter::Preset;

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_DressUp", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_View = Bind<CguiButtonCtrl>("Btn_View");
    Ref<CguiButtonCtrl> Btn_OK = Bind<CguiButtonCtrl>("Btn_OK");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Btn_Yaji_Right");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Btn_Yaji_Left");
    Ref<Node> ScrollBg = Bind("ScrollBg");
    Ref<Node> Texture_Render = Bind("Mirror/Mask/Texture_Render");
    Ref<CguiTextCtrl> Txt_Class = Bind<CguiTextCtrl>("Txt_Class");
    Ref<CguiTextCtrl> Txt_WName = Bind<CguiTextCtrl>("Txt_WName");
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Txt_Name");
    Ref<CguiTextCtrl> Txt_Name_EG = Bind<CguiTextCtrl>("Txt_Name_EG");
    Ref<Node> ScrollView = Bind("DressList/ScrollView");
    Ref<CguiAECtrl> AEImage_Wipe = Bind<CguiAECtrl>("Mirror/Mask/AEImage_Wipe");
    Ref<Node> ParamInfo = Bind("Mirror/ParamInfo");
    Ref<CguiTextCtrl> Num_Param01 = Bind<CguiTextCtrl>("Mirror/ParamInfo/Param01/Num_Param");
    Ref<CguiTextCtrl> Num_Param02 = Bind<CguiTextCtrl>("Mirror/ParamInfo/Param02/Num_Param");
    Ref<CguiTextCtrl> Num_Param03 = Bind<CguiTextCtrl>("Mirror/ParamInfo/Param03/Num_Param");
    Ref<ExAnimator> DressListAnim = Bind<ExAnimator>("DressList");
    Ref<CguiButtonCtrl> Btn_InfoChange = Bind<CguiButtonCtrl>("Btn_InfoChange");
    Ref<CguiButtonCtrl> Btn_Accessory = Bind<CguiButtonCtrl>("Btn_Accessory");
    Ref<CguiButtonCtrl> Btn_Display = Bind<CguiButtonCtrl>("Btn_Display");
    Ref<Node> Display_On = Bind("Btn_Display/BaseImage/On");
    Ref<Node> Display_Off = Bind("Btn_Display/BaseImage/Off");
  };

  // The nodes of a row of the costume list.
  struct DressRowView : View<DressRowView> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/DressUp_Row", ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<Node> Mark_Wear = Bind("BaseImage/All/Mark_Wear");
    Ref<CguiTextCtrl> Num_Star = Bind<CguiTextCtrl>("BaseImage/All/Num_Star");
    Ref<CguiRawImageCtrl> Texture_Bg = Bind<CguiRawImageCtrl>("BaseImage/All/Texture_Bg");
    Ref<CguiRawImageCtrl> Texture_Chara = Bind<CguiRawImageCtrl>("BaseImage/All/Texture_Chara");
    // Its name and its line, where the layout has them.
    Ref<CguiTextCtrl> Txt_Name = BindOptional<CguiTextCtrl>("BaseImage/All/Txt_Name");
    Ref<CguiTextCtrl> Txt_Info = BindOptional<CguiTextCtrl>("BaseImage/All/Txt_Info");
    Ref<Node> ParamInfo = Bind("BaseImage/All/ParamInfo");
    std::vector<Ref<CguiTextCtrl>> Num_Param = {Bind<CguiTextCtrl>("BaseImage/All/ParamInfo/All/Param01/Num_Param"),
                                                Bind<CguiTextCtrl>("BaseImage/All/ParamInfo/All/Param02/Num_Param"),
                                                Bind<CguiTextCtrl>("BaseImage/All/ParamInfo/All/Param03/Num_Param")};
  };

  // A row of the costume list, with what it holds.
  struct DressRow : DressRowView {
    explicit DressRow(Node& row);

    // Tints a costume that the player does not own; a layout may leave it out.
    Ref<CguiColorChangeCtrl> colorChange;
    // The costume of the row; 0 for none.
    Ref<CguiDataHolder> holder;
  };

  // Once; does nothing when the window is built.
  void Init();
  void Open(const Shared<CharaPackData>& cpd, const OpenParameter& param);
  // On the character that it showed last, with the parameter of the last Open.
  void OpenPrev();
  void Close();
  bool IsActive() const;
  void ChangeChara(const Shared<CharaPackData>& cpd);
  void ChangeDispButton(bool flag) const;
  // Whether the player owns the costume; 0, her own look, always.
  static bool HaveCloth(int id);
  static bool HaveCloth(const CharaClothStatic& ccs);

  void OnClickButton(CguiButtonCtrl& button);
  void OnClickAccessoryButton();
  void OnClickDisplayButton();
  void OnClickDressButton(CguiButtonCtrl& pbc);

  bool IsWindowOpen() const override { return IsActive(); }
  // Shuts it at once, with a costume change that it is showing; the answer to that change is still heard.
  void DismissWindow() override;

  // What it shows, for tests and for the callers that return to it.
  const Shared<CharaPackData>& CurrentChara() const { return currentCharaPackData; }
  int EquipClothId() const { return currenEquipClothId; }
  const std::vector<Shared<CharaClothStatic>>& HaveClothes() const { return haveClothes; }
  const OpenParameter& Parameter() const { return openParam; }

 private:
  void OnStartDressup(DressRow& row);
  void OnUpdateDressup(DressRow& row, int index);
  void ShowParamInfo() const;
  // Shows the mirror's character in the outfit that she wears now.
  void SetupRender();
  // Whether a wipe, the shared one or the mirror's, is playing.
  bool IsWiping() const;
  bool IsMirrorWiping() const;
  Routine ChangeClothes(int clothesId);
  Routine ChangeDispEffect();
  // A refused change puts her old outfit back, on her and in the mirror.
  Routine KeepOrRestore(Shared<CharaPackData> cpd, int oldClothesId);
  // What the home's view of her brings the player back to, by the scene she was shown from.
  Shared<SceneArgs> ReturnArgs(SceneName scene) const;

  std::unique_ptr<GUI> guiData;
  Shared<CharaPackData> currentCharaPackData;
  std::optional<std::vector<Shared<CharaPackData>>> dispCharaPackList;
  // A second list, which the window leaves empty.
  std::vector<Shared<CharaClothStatic>> currentHaveClothes;
  std::vector<Shared<CharaClothStatic>> haveClothes;
  Ref<RenderTextureChara> renderTextureChara;
  int currenEquipClothId = 0;
  int totalHpBonus = 0;
  int totalAtkBonus = 0;
  int totalDefBonus = 0;
  int countInfoChange = 0;
  OpenParameter openParam;
  RoutineHandle changeClothes;
  RoutineHandle changeDispEffect;
  TypedGrid<DressRow> dressList_;
  // The answers to the costume changes, which come also after the window has closed.
  RoutineHost answers_;
};

// What the home's closet and the detail window reach through Upcall<DressUpMirror>.
class DressUpMirrorWindows final : public DressUpMirror {
 public:
  void OpenUnderWipe(const Shared<CharaPackData>& cpd, const OpenParameter& param, Callback<> atTrigger) override;
  void Open(const Shared<CharaPackData>& cpd, const OpenParameter& param) override;
  void OpenPrev() override;
  bool IsWipeActive() const override;
  bool IsOpen() const override;

 private:
  // The owner of the callbacks that the wipe keeps.
  Tracked tracked_;
};
