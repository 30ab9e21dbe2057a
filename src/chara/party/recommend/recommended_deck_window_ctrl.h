// RecommendedDeckWindowCtrl: the automatic formation window (自動編成). The party editor registers its button and
// three functions; the window takes a copy of the party, lets the player choose what to favour, fills the copy by
// RecommendedDeck's rules and hands it back. It sends nothing; the choices last while the game runs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/deck/recommended_deck.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "ui/quest/enemy_attribute_info.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class CharaPackData;
struct PhotoPackData;

class RecommendedDeckWindowCtrl : public Component, public SharedWindow {
 public:
  using SortType = RecommendedDeck::SortType;
  using RegisterSaveData = RecommendedDeck::RegisterSaveData;

  // The party that the window works on, and what it may place in it.
  struct SortTarget {
    std::vector<Shared<CharaPackData>> charaList;
    // By slot: -1 the helper's, 0 an empty one.
    std::vector<int> deckCharaList;
    std::vector<Shared<PhotoPackData>> photoList;
    // By slot, the unique photo ids of its pockets; 0 no photo.
    std::vector<std::vector<std::int64_t>> deckPhotoList;
  };

  // None when the editor does not allow the formation now.
  using FuncGetTarget = Callback<std::optional<SortTarget>()>;
  // None when the player cancelled.
  using FuncDisideTarget = Callback<void(const std::optional<SortTarget>&)>;
  // The quest the party is edited for, or below 0.
  using FuncGetQuest = Callback<int()>;

  struct RegisterData {
    Ref<CguiButtonCtrl> filterButton;
    FuncGetTarget funcGetTargetBaseList;
    FuncDisideTarget funcDisideTarget;
    FuncGetQuest questOneId;
  };

  // Binds the window below the party editor's window holder; once, from the canvas manager.
  void Init(Node& holder);
  // Replaces the last registration; the button's click opens the window.
  void Register(RegisterData data);
  void OnClickRegisterButton(const CguiButtonCtrl& button);
  void Open();
  // Always closes the window.
  bool OnClickWindowButton(int index);

  const RegisterSaveData& registerSaveData() const { return registerSaveData_; }

  bool IsWindowOpen() const override;
  void DismissWindow() override;

  // An attribute toggle and the marks of its match against the quest's enemies.
  struct AttrToggle : View<AttrToggle> {
    using View::View;
    Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
    Ref<Node> markGood = Bind("Mark_Good_Bad/Mark_Good");
    Ref<Node> markBad = Bind("Mark_Good_Bad/Mark_Bad");
  };
  // An on/off toggle and its label.
  struct OnOffToggle : View<OnOffToggle> {
    using View::View;
    Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
    Ref<CguiTextCtrl> label = Bind<CguiTextCtrl>("BaseImage/Txt");
  };
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_AutoDeck", ""}};
    using View::View;
    Ref<CguiOpenWindowCtrl> baseWindow = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> EnemyInfo = Bind("Base/Window/Contents/EnemyInfo");
    // Btn00 every attribute, then RED, GREEN, BLUE, PINK, LIME, AQUA.
    std::vector<AttrToggle> AttrBtn = {BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn00"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn01"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn02"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn03"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn04"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn05"),
                                       BindView<AttrToggle>("Base/Window/Contents/AtrSelect/Btn06")};
    // By SortType.
    std::vector<Ref<CguiToggleButtonCtrl>> StatBtn =
        BindList<CguiToggleButtonCtrl>("Base/Window/Contents/StatusSelect/Btn");
    // Both kinds alike, PARAMETER, ABILITY.
    std::vector<Ref<CguiToggleButtonCtrl>> TypeBtn = {
        Bind<CguiToggleButtonCtrl>("Base/Window/Contents/TypeSelect/Btn00"),
        Bind<CguiToggleButtonCtrl>("Base/Window/Contents/TypeSelect/Btn02"),
        Bind<CguiToggleButtonCtrl>("Base/Window/Contents/TypeSelect/Btn01")};
    std::vector<Ref<CguiToggleButtonCtrl>> Stat2Btn =
        BindList<CguiToggleButtonCtrl>("Base/Window/Contents/StatusSelect02/Btn");
    // RED, GREEN, BLUE, PINK, LIME, AQUA.
    std::vector<EnemyAttributeInfo> enemyInfoList = {
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo01/Icon_Atr_R"),
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo01/Icon_Atr_G"),
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo01/Icon_Atr_B"),
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo02/Icon_Atr_R"),
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo02/Icon_Atr_G"),
        BindView<EnemyAttributeInfo>("Base/Window/Contents/EnemyInfo/AtrInfo02/Icon_Atr_B")};
    OnOffToggle CatFriends = BindView<OnOffToggle>("Base/Window/Contents/Category_Friends/Btn_Radio02");
    OnOffToggle CatPhoto = BindView<OnOffToggle>("Base/Window/Contents/Category_Photo/Btn_Radio02");
  };

 private:
  bool OnClickAttrButton(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickStatButton(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickTypeButton(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickStat2Button(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickFriendsButton(CguiToggleButtonCtrl& button, int toggleIndex);
  bool OnClickPhotoButton(CguiToggleButtonCtrl& button, int toggleIndex);
  // After the message that both parts were off.
  void OnCloseAllOffMessage();
  void ShowChoices() const;

  std::optional<GUI> guiData_;
  // The quest's enemy attributes, lit by its mask.
  std::vector<EnemyAttributeInfo> enemyInfo_;
  RegisterData registerData_;
  RegisterSaveData registerSaveData_;
  SortTarget currentTarget_;
};
