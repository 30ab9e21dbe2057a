// SelCharaPhotoAllCtrl: the all-list, which browses everything the player has collected in three modes: every
// character (those owned first, then those not yet met, greyed), every owned photo and every owned accessory, each
// with its own saved sort and filter; the photo and accessory grids have four icon sizes. A tap opens the detail window
// of what it shows; a button leads to the photo album.
//
// It is a mode of the character scene (PhotoAllScreen).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "data/accessory/owned_accessory.h"
#include "data/chara/chara_static_data.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/user_option_data.h"
#include "engine/ui/view.h"
#include "ui/lists/chara_list_rows.h"

class CguiToggleButtonCtrl;
class ExAnimator;
class IconAccessoryCtrl;
class IconCharaCtrl;
class SizeChangeBtnGUI;
class SortFilterBtnsAllCtrl;

class SelCharaPhotoAllCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, ModeChara, ModePhoto, ModeAccessory);
  using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;
  using PhotoList = std::vector<Shared<PhotoPackData>>;
  using CharaList = std::vector<Shared<CharaPackData>>;
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;

  // The filter, sort and direction buttons of a sort bar; the album's bar is one too.
  struct SortFilterBtnGUI : View<SortFilterBtnGUI> {
    using View::View;
    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("Btn_SortUpDown");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_CharaPhotoAll", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<ExAnimator> animation = Bind<ExAnimator>("");
    Ref<Node> charaAll = Bind("All/WindowAll/CharaAll");
    Ref<ReuseScroll> charaScrollView = Bind<ReuseScroll>("All/WindowAll/CharaAll/ScrollView");
    Ref<Node> Txt_CharaSelect = Bind("All/WindowAll/CharaAll/Txt_CharaSelect");
    Ref<Node> charaTxtNone = Bind("All/WindowAll/CharaAll/Txt_None");
    Ref<Node> photoAll = Bind("All/WindowAll/PhotoAll");
    Ref<ReuseScroll> photoScrollView = Bind<ReuseScroll>("All/WindowAll/PhotoAll/ScrollView");
    Ref<CguiTextCtrl> photoNumOwn = Bind<CguiTextCtrl>("All/WindowAll/PhotoAll/Num_Own");
    Ref<Node> photoTxtNone = Bind("All/WindowAll/PhotoAll/Txt_None");
    Ref<Node> accessoryAll = Bind("All/WindowAll/AccessoryAll");
    Ref<ReuseScroll> accessoryScrollView = Bind<ReuseScroll>("All/WindowAll/AccessoryAll/ScrollView");
    Ref<CguiTextCtrl> accessoryNumOwn = Bind<CguiTextCtrl>("All/WindowAll/AccessoryAll/Num_Own");
    Ref<Node> Txt_None_Nofilter = Bind("All/WindowAll/AccessoryAll/Txt_None_Nofilter");
    Ref<Node> Txt_None_Noitem = Bind("All/WindowAll/AccessoryAll/Txt_None_Noitem");
    Ref<CguiToggleButtonCtrl> Btn_Chara = Bind<CguiToggleButtonCtrl>("All/RadioBtns/Btn_Left");
    Ref<CguiToggleButtonCtrl> Btn_Photo = Bind<CguiToggleButtonCtrl>("All/RadioBtns/Btn_Right");
    Ref<CguiToggleButtonCtrl> Btn_Accessory = Bind<CguiToggleButtonCtrl>("All/RadioBtns/Btn_Right02");
    Ref<Node> charaPhotoFilterBtns = Bind("All/WindowAll/SortFilterBtnsAll");
    SortFilterBtnGUI sortFilterBtnGUI = BindView<SortFilterBtnGUI>("All/WindowAll/SortFilterBtnsAll");
    Ref<Node> photoSizeChange = Bind("All/WindowAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<Node> accessoryFilterBtns = Bind("All/WindowAll/SortFilterBtnsAll_Accessory");
    Ref<Node> accessorySizeChange = Bind("All/WindowAll/SortFilterBtnsAll_Accessory/Btn_SizeChange");
    Ref<CguiButtonCtrl> Btn_PhotoAlbum = Bind<CguiButtonCtrl>("All/Btn_PhotoAlbum");
  };

  SelCharaPhotoAllCtrl();
  ~SelCharaPhotoAllCtrl() override;

  void Init();
  void Setup();
  void Dest() {}
  void OnClickMenuReturn(Callback<> callback);
  void ChangeMode(Mode mode, bool sw);

  Callback<> PhotoAlbumButtonCallBack;
  // The friend's detail window, paging through the whole list, which is refreshed when the window closes.
  void OpenCharaDetail(const Shared<CharaPackData>& chara);

  Mode CurrentMode() const { return currentMode; }
  const CharaList& DispCharaPackList() const { return dispCharaPackList_; }
  const CharaList& OriginalDispCharaPackList() const { return originalDispCharaPackList_; }
  const PhotoList& Photos() const { return dispPhotoPackList; }
  const AccessoryList& Accessories() const { return dispAccessoryList; }
  const GUI& Gui() const { return *guiData; }

 private:
  bool OnClickToggle(CguiToggleButtonCtrl& button, int toggleIndex);
  void SetupPhotoList();
  void ReloadAccessoryList();
  void ResizeScrollView();
  void OnChangedAccessorySortFilter();
  void OnDecideChara(const SortTarget& sorted);
  void OnDecidePhoto(const SortTarget& sorted);
  void OnStartChara(int index, Node& row);
  void OnUpdateChara(int index, Node& row);
  void OnClickCharaButton(const Shared<CharaPackData>& chara);
  void OnStartItemPhotoSelect(int index, Node& row);
  void OnUpdateItemPhotoSelect(int index, Node& row);
  void OnTouchPhotoIcon(IconPhotoCtrl& icon);
  void OnStartItemAccessorySelect(int index, Node& row);
  void OnUpdateItemAccessorySelect(int index, Node& row);
  void OnTouchAccessoryIcon(IconAccessoryCtrl& icon);
  void SendPhotoIconSize(int sizeIndex);
  void SetupSizeChanges();

  bool isDebug = false;
  std::optional<GUI> guiData;
  Mode currentMode = Mode::ModeChara;
  PhotoList dispPhotoPackList;
  CharaList haveCharaPackList;
  CharaList dispCharaPackList_;
  CharaList originalDispCharaPackList_;
  AccessoryList dispAccessoryList;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  // The character list's rows, with the icons that each made.
  CharaUtil::CharaRows charaRows_;
  std::vector<Shared<CharaStaticData>> notHaveCharaStaticDataList;
  UserOptionData cloneUserOptionData;
  std::vector<IconPhotoSet> photoCells_;
  struct AccessoryCell {
    Ref<Node> cell;
    Ref<IconAccessoryCtrl> icon;
    // The row of the list that made it.
    Ref<Node> row;
  };
  std::vector<AccessoryCell> accessoryCells_;
  std::unique_ptr<SizeChangeBtnGUI> photoSizeChangeBtnGUI;
  std::unique_ptr<SizeChangeBtnGUI> accessorySizeChangeBtnGUI;
  std::unique_ptr<SortFilterBtnsAllCtrl> accessoryBar_;
};
