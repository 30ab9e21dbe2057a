// SelPhotoSellCtrl: the screen on which the player sells owned photos for coins: a sortable grid of every photo at
// four icon sizes, where a tap selects or deselects one (numbered in the order chosen), a bar with the coins, the
// selection's price and three buttons (clear, sell, select by conditions), the confirmation with its warnings, and the
// completion. A photo in a party or a loan set is offered to be taken out of all of them first.
//
// It is a mode of the character scene (PhotoSellScreen); the rules are the plain functions of photo_sell_rules.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_sale/photo_sell_rules.h"
#include "data/sort_filter/sort_target.h"
#include "data/user/user_option_data.h"
#include "engine/ui/view.h"

class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;
class ExAnimator;
class SizeChangeBtnGUI;

class SelPhotoSellCtrl : public Component {
 public:
  using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;
  using PhotoList = std::vector<Shared<PhotoPackData>>;

  struct PhotoSellTopGUI : View<PhotoSellTopGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_PhotoSell", ""}};
    using View::View;

    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_SortUpDown");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("All/WindowAll/SortFilterBtnsAll/Num_Own");
    Ref<CguiButtonCtrl> ButtonL = Bind<CguiButtonCtrl>("All/SellInfo/ButtonL");
    Ref<CguiButtonCtrl> ButtonR = Bind<CguiButtonCtrl>("All/SellInfo/ButtonR");
    Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("All/SellInfo/ButtonC");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
    Ref<CguiTextCtrl> PossessionGold = Bind<CguiTextCtrl>("All/SellInfo/SelectPhoto/Num");
    Ref<CguiTextCtrl> GetCoin_Num = Bind<CguiTextCtrl>("All/SellInfo/GetCoin/Num");
    Ref<Node> Btn_SizeChange = Bind("All/WindowAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<Node> Txt_None = Bind("All/WindowAll/Txt_None");

    // Shows the empty note below one photo, and gives the grid its rows.
    void ResizeScrollView(int count, int rows) const;
  };

  struct PhotoSellConfirmWindow : View<PhotoSellConfirmWindow> {
    static constexpr int SCROLL_ITEM_NUN_H = PhotoSellRules::kConfirmPerRow;
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_PhotoSell_Window", "Window_PhotoSell"}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Massage = Bind<CguiTextCtrl>("Base/Window/Massage");
    Ref<CguiTextCtrl> Text = Bind<CguiTextCtrl>("Base/Window/Title/Text");
    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Base/Window/GetCoin/Num");
    Ref<ReuseScroll> ScrollView_PhotoIconAll = Bind<ReuseScroll>("Base/Window/PhotoSellInfo/ScrollView_PhotoIconAll");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  };

  // The conditions window: twelve buttons, the rarity ones first, then the type and the level ones.
  struct GUIPhotoSellFilter : View<GUIPhotoSellFilter> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_FilterWindow_PhotoSell", ""}};
    static constexpr int kButtons = 12;
    static constexpr int kPerList = 4;
    explicit GUIPhotoSellFilter(Node& window);

    struct Parts : View<Parts> {
      using View::View;
      Ref<CguiToggleButtonCtrl> button = Bind<CguiToggleButtonCtrl>("");
      Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("Num_Txt");
      // Only the type buttons carry a picture.
      Ref<Node> img = BindOptional("Img");
    };

    // Labels the buttons from the sale's label list and hides those without one.
    void SetActiveSellButton() const;
    void AddOnClickListener(const Callback<bool(CguiToggleButtonCtrl&, int)>& onClick) const;
    void SetCategoryText(SortFilterDefine::PhotoFilterType filterType) const;

    Ref<Node> baseObj = root;
    std::vector<Parts> PartsList = BindViews<Parts>("Base/Window/Sort/Btn");
    std::vector<Ref<CguiToggleButtonCtrl>> RarityBtnList;
    std::vector<Ref<CguiToggleButtonCtrl>> TypeBtnList;
    std::vector<Ref<CguiToggleButtonCtrl>> TempBtnList;
    std::vector<Ref<CguiToggleButtonCtrl>> Btn_EventList = {Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn_Event01")};
    Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Base/Window/Txt01");
    Ref<CguiTextCtrl> Txt02 = Bind<CguiTextCtrl>("Base/Window/Txt02");
    Ref<CguiTextCtrl> Txt03 = Bind<CguiTextCtrl>("Base/Window/Txt03");
    Ref<CguiOpenWindowCtrl> baseWindow = Bind<CguiOpenWindowCtrl>("");
  };

  struct GUI {
    std::optional<PhotoSellTopGUI> photoSellTopGUI;
    std::optional<PhotoSellConfirmWindow> windowPhotoSell;
    std::optional<GUIPhotoSellFilter> windowSelectAll;
    Ref<Node> baseObj;
    Ref<ExAnimator> animation;
    std::vector<IconPhotoSet> reservePhotoIcon;
  };

  SelPhotoSellCtrl();
  ~SelPhotoSellCtrl() override;

  void Init();
  void Setup();
  void Dest() { Reset(); }
  void OnClickMenuReturn(Callback<> callback);
  void Reset();

  void OnClickButton(CguiButtonCtrl& button);
  bool OnClickToggleButton(CguiToggleButtonCtrl& button, int toggleIndex);
  // The answers of the confirmation and of the conditions window.
  bool OnSelectOpenWindowButtonCallback(int index);
  bool OnSelectAllOpenWindowButtonCallback(int index);

  const PhotoList& Selection() const { return sellPhotoPackList; }
  const PhotoList& Shown() const { return dispPhotoPackList; }
  int Category() const { return category; }
  PhotoSellRules::LvType Level() const { return lvType; }
  const GUI& Gui() const { return guiData; }

  void OnDestroy() override;

 private:
  void ReloadDataManager();
  void UpdateInfo();
  void UpdateOwnCount();
  void RefreshGrid();
  void RefreshBadges();
  void ApplySort();
  bool IsInUse(const PhotoPackData& photo) const;
  PhotoSellRules::Candidate CandidateOf(const PhotoPackData& photo) const;
  int SellPrice() const;
  int IconsPerRow() const;
  void SetupSizeChange();
  SortTarget SortTargetList();
  void OnDecideSort(const SortTarget& sorted);
  void OnStartItemPhotoSelect(int index, Node& row);
  void OnUpdateItemPhotoSelect(int index, Node& row);
  void OnStartItemWindow(int index, Node& row);
  void OnUpdateItemWindow(int index, Node& row);
  void OnTouchPhotoIcon(IconPhotoCtrl& icon);
  void OnUpdatePhotoLock(IconPhotoCtrl& icon);
  // Selected photos that have been locked meanwhile are never sold.
  void DropLockedFromSelection();
  void ShowBadges(const IconPhotoSet& cell) const;
  void OpenConfirmation();
  Routine ServerRequestSell(PhotoList selling);
  Routine RequestUpdatePhoto(Shared<PhotoPackData> photo);
  void RegistRarityButton(int position, bool on);
  void RegistPhotoTypeButton(int position, bool on);

  GUI guiData;
  bool isDebug = false;
  PhotoList havePhotoPackList;
  PhotoList dispPhotoPackList;
  std::vector<std::int64_t> deckPhotoDataId;
  PhotoList sellPhotoPackList;
  std::vector<photo_icon_rows::ConfirmRow> confirmRows_;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  int category = 0;
  PhotoSellRules::LvType lvType = PhotoSellRules::LvType::Invaid;
  UserOptionData cloneUserOptionData;
  RoutineHandle serverRequestSell;
  std::unique_ptr<SizeChangeBtnGUI> sizeChangeBtnGUI;
  bool confirmGridReady_ = false;
  Ref<Node> confirmWindow_;
  Ref<Node> filterWindow_;
};
