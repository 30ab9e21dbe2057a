// The widget records of the photo equip panel: the panel, its pockets, its parameter rows and the photo icon cells
// that its pockets and its list show.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "chara/photo/sel_photo_edit_ctrl.h"
#include "core/animation/ex_animator.h"
#include "data/photo/photo_pocket_rules.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_cell.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One photo icon cell: a photo icon under "Icon_Photo", with a selection frame and a count badge. Pockets and list
// rows build one each on an instance of the shared Icon_PhotoSet.
struct SelPhotoEditCtrl::IconPhotoSet : IconCell {
  // Instantiates the shared icon under the cell's "Icon_Photo".
  explicit IconPhotoSet(Node& cell);

  Ref<IconPhotoCtrl> iconPhotoCtrl;
  // The row of the list that made it.
  Ref<Node> row;
};

// The current character and her pockets, as the rules see them.
struct SelPhotoEditCtrl::PocketState {
  Shared<CharaPackData> chara;
  PhotoPocketRules::PocketOwner owner;
  // Each pocket's owned photo; an empty pocket shows its own empty pack.
  std::vector<Shared<PhotoPackData>> packs;
  std::vector<PhotoPocketRules::PocketPhoto> photos;
};

struct SelPhotoEditCtrl::GUI {
  // One of HP, ATK and DEF of the information box.
  struct Parameter : View<Parameter> {
    using View::View;

    void SetActive(bool sw) const;

    Ref<CguiTextCtrl> baseValue = Bind<CguiTextCtrl>("Num_Param");
    Ref<CguiTextCtrl> addValue = Bind<CguiTextCtrl>("Num_Up");
    Ref<CguiTextCtrl> addValue2 = Bind<CguiTextCtrl>("Txt_Up");
  };

  // One pocket; its icon cell is made on the pocket's "Icon_Photo".
  struct PhotoEditView : View<PhotoEditView> {
    using View::View;

    Ref<CguiAECtrl> Active = Bind<CguiAECtrl>("Active");
    Ref<Node> BaseBlank_Plus = Bind("BaseBlank_Plus");
    Ref<Node> BaseBlank_Lock = Bind("BaseBlank_Lock");
    Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
    Ref<Node> iconHolder = Bind("Icon_Photo");
  };

  struct PhotoEdit {
    explicit PhotoEdit(const PhotoEditView& view);

    // Plays the highlight's START, then LOOP.
    void StartAnim() const;
    void DispActive(bool flag) const;

    Ref<Node> baseObj;
    Ref<CguiAECtrl> Active;
    Ref<Node> BaseBlank_Plus;
    Ref<Node> BaseBlank_Lock;
    Ref<CguiTextCtrl> Num_Lv;
    IconPhotoSet iconPhotoSet;
  };

  struct PhotoDeckView : View<PhotoDeckView> {
    using View::View;

    Ref<CguiButtonCtrl> Btn_EditOk = Bind<CguiButtonCtrl>("Btn_EditOk");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("CurrentDeck/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("CurrentDeck/Btn_Yaji_Right");
    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("PhotoAll/SortFilterBtnsAll/Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("PhotoAll/SortFilterBtnsAll/Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("PhotoAll/SortFilterBtnsAll/Btn_SortUpDown");
    Ref<CguiButtonCtrl> Btn_SizeChange = Bind<CguiButtonCtrl>("PhotoAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<CguiTextCtrl> Txt_SizeChange = Bind<CguiTextCtrl>("PhotoAll/SortFilterBtnsAll/Btn_SizeChange/BaseImage/On/Txt");
    Ref<CguiTextCtrl> Txt_Party = Bind<CguiTextCtrl>("CurrentDeck/Txt_Party");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("PhotoAll/ScrollView");
    Ref<Node> infoIconHolder = Bind("PhotoInfo/Icon_Photo");
    Ref<CguiTextCtrl> Txt_SkillInfo = Bind<CguiTextCtrl>("PhotoInfo/Txt_SkillInfo");
    Ref<CguiTextCtrl> Num_PhotoPocketLv = Bind<CguiTextCtrl>("PhotoInfo/Num_PhotoPocketLv");
    std::vector<Parameter> parameters = BindViews<Parameter>("PhotoInfo/Param");
    Ref<Node> mainIconCharaHolder = Bind("CurrentDeck/Icon_Chara");
    std::vector<PhotoEditView> pockets = BindViews<PhotoEditView>("CurrentDeck/Icon_Photo");
    Ref<InfoPhotoItemEffectCtrl> infoPhotoItemEffectCtrl = Bind<InfoPhotoItemEffectCtrl>("PhotoInfo/Info_PhotoEffect");
    Ref<Node> Txt_None = Bind("PhotoAll/Txt_None");
  };

  struct View : ::View<View> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_PhotoEdit", ""}};
    using ::View<View>::View;

    Ref<ExAnimator> anim = Bind<ExAnimator>("");
    PhotoDeckView photoDeck = BindView<PhotoDeckView>("PhotoEdit");
    Ref<Node> baseObj = Bind("PhotoEdit");
  };

  explicit GUI(const View& view);

  View view;
  Ref<ExAnimator> anim;
  Ref<Node> baseObj;
  PhotoDeckView photoDeck;
  Ref<IconPhotoCtrl> infoIconPhotoCtrl;
  Ref<IconCharaCtrl> mainIconCharaCtrl;
  std::vector<PhotoEdit> mainIconPhotoCtrl;
  // The cells of the list rows that exist now.
  std::vector<IconPhotoSet> reservePhotoIcon;
};
