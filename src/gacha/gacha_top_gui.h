// GachaTopGUI: the nodes of the gacha screen's top, bound once from its template, with the pull buttons' pop-ups.
#pragma once

#include <deque>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/scroll/custom_scroll_rect.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One pop-up over a pull button: a sale, or another offer such as a bonus.
struct PopUp {
  // GachaButtonSetView fills these fields by position, so their order matters. MainText and
  // CountText have the same type: swapping them would still compile and put each text in the
  // other's place.
  Ref<Node> baseObj;
  Ref<CguiTextCtrl> MainText;
  Ref<CguiTextCtrl> CountText;
  // Bound to the same path as baseObj, so the animator is the one on the pop-up's own node.
  Ref<ExAnimator> Animation;
};

// The paths are relative to the button's own root, which is why one struct serves both the left
// and the right button of GachaTopView. The members bind as the view is constructed, so there is
// no separate step to call.
struct GachaButtonSetView : View<GachaButtonSetView> {
  using View::View;

  Ref<CguiButtonCtrl> BaseButton = Bind<CguiButtonCtrl>("");
  Ref<Node> CountInfo = Bind("Gacha_CountInfo");
  Ref<CguiTextCtrl> CountNum = Bind<CguiTextCtrl>("Gacha_CountInfo/Num_Count");
  Ref<Node> BaseImgObj = Bind("BaseImage");
  Ref<CguiTextCtrl> UseNumText = Bind<CguiTextCtrl>("BaseImage/Num_use");
  Ref<CguiTextCtrl> TimesText = Bind<CguiTextCtrl>("BaseImage/Txt");
  Ref<CguiTextCtrl> FreeText = Bind<CguiTextCtrl>("BaseImage/Txt_Free");
  Ref<CguiTextCtrl> FreeCampaignText = Bind<CguiTextCtrl>("BaseImage/Txt_FreeCampaign");
  Ref<CguiRawImageCtrl> StoneIcon = Bind<CguiRawImageCtrl>("BaseImage/Icon_Stone");
  // The path runs through Icon_Stone, so renaming that node in the template breaks this binding as
  // well as StoneIcon's.
  Ref<Node> StoneKind = Bind("BaseImage/Icon_Stone/Txt_kind");
  // SelGachaCtrl::Init() switches this node off on the left button.
  Ref<Node> StepUpInfo = Bind("Stepup_Info");
  Ref<CguiTextCtrl> StepUpInfoText = Bind<CguiTextCtrl>("Stepup_Info/Txt");
  PopUp PopupSale{Bind("PopUpInfo/Gacha_PopUp_Sale"), Bind<CguiTextCtrl>("PopUpInfo/Gacha_PopUp_Sale/Txt_Off"),
                  Bind<CguiTextCtrl>("PopUpInfo/Gacha_PopUp_Sale/Txt_Off_Count"),
                  Bind<ExAnimator>("PopUpInfo/Gacha_PopUp_Sale")};
  PopUp PopupAnother{Bind("PopUpInfo/Gacha_PopUp_Another"), Bind<CguiTextCtrl>("PopUpInfo/Gacha_PopUp_Another/Txt"),
                     Bind<CguiTextCtrl>("PopUpInfo/Gacha_PopUp_Another/Txt_Count"),
                     Bind<ExAnimator>("PopUpInfo/Gacha_PopUp_Another")};
};

// One pull button, whose pop-ups take turns for as long as it shows them.
class GachaButtonSet {
 public:
  // Taken by value: SelGachaCtrl::Init() passes a view out of GachaTopView, which keeps its own
  // copy, and the Refs of both lead to the same nodes.
  explicit GachaButtonSet(GachaButtonSetView view);

  void PopupInitialize(bool PlaySale, bool PlayAnother);
  void StartPlayPopup();
  // Const, as are HidePopup() and IsPlaying(): they can act on nodes through the Refs but cannot
  // change PlayPopupQueue.
  void StopPopup() const;
  void HidePopup() const;
  bool IsPlaying() const;

  GachaButtonSetView view;
  // The entries are pointers and own nothing, so a pop-up must stay at its address while it is
  // queued. Copying or moving a set whose queue points into its own view would leave the new queue
  // pointing into the old set; SelGachaCtrl builds each set in place with emplace().
  std::deque<const PopUp*> PlayPopupQueue;

 private:
  void PlayPopup();
};

// One banner of the carousel.
struct GachaBannerView : View<GachaBannerView> {
  // Names the template of the view. GachaButtonSetView and ItemBoardView have no such entry, as
  // they are bound at paths inside GachaTopView.
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaBannerItem", ""}};
  using View::View;

  Ref<Node> Root = Bind("");
  Ref<Node> BannerBase = Bind("Banner");
  Ref<CguiRawImageCtrl> BannerImg = Bind<CguiRawImageCtrl>("Banner/BaseImage/Label");
  // On the same node as BannerBase, so a change to that node's active state touches the button
  // too.
  Ref<CguiButtonCtrl> BannerBtn = Bind<CguiButtonCtrl>("Banner");
  Ref<Node> Img_Yaji = Bind("Banner/Img_Yaji");
  // BannerMarksOf() works out the free, sale and omake flags, and they do not exclude each other:
  // a gacha with one type discounted in full and another in part is both free and on sale.
  Ref<Node> MarkFree = Bind("Banner/Mark_Free");
  Ref<Node> Sale = Bind("Banner/Mark_Sale");
  Ref<Node> PickUp = Bind("Banner/Mark_PickUp");
  Ref<Node> Omake = Bind("Banner/Mark_Omake");
  Ref<Node> New = Bind("Banner/Cmn_Mark_New");
  // Parent of the text below, so the two can be hidden together when ShownEndOf() gives no end.
  Ref<Node> LimitTime = Bind("Banner/Txt_Time");
  Ref<CguiTextCtrl> LimitTimeText = Bind<CguiTextCtrl>("Banner/Txt_Time/Txt");
};

// A board of a cost item that the player holds.
struct ItemBoardView : View<ItemBoardView> {
  using View::View;

  // OnClickItemBoard() reads this node's active state: while it is off, a click on the board opens
  // nothing.
  Ref<Node> Base = Bind("");
  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<CguiRawImageCtrl> ItemIcon = Bind<CguiRawImageCtrl>("Icon");
  Ref<CguiTextCtrl> ItemNumText = Bind<CguiTextCtrl>("Num");
};

// Init() builds the view from the instantiated template, while Setup() and Disable() only switch
// Top on and off. What one visit leaves on a node is therefore still there at the next unless
// something sets it again.
struct GachaTopView : View<GachaTopView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GUI_GachaTop", ""}};
  using View::View;

  Ref<Node> Top = Bind("");
  // The title.
  Ref<CguiTextCtrl> Txt_GachaName = Bind<CguiTextCtrl>("Title/Txt_GachaName");
  Ref<CguiTextCtrl> Txt_Term = Bind<CguiTextCtrl>("Title/Txt_Term");
  Ref<CguiButtonCtrl> Btn_GachaDetailInfo = Bind<CguiButtonCtrl>("Title/Btn_GachaDetailInfo");
  Ref<CguiButtonCtrl> Btn_Reload = Bind<CguiButtonCtrl>("Center/Btn_Reload");
  Ref<CguiButtonCtrl> TouchPanel = Bind<CguiButtonCtrl>("Center/TouchPanel");
  // The centre.
  Ref<Node> BannerAll = Bind("Center/BannerAll");
  Ref<CguiRawImageCtrl> BannerTexture = Bind<CguiRawImageCtrl>("Center/BannerAll/BannerTexture");
  // The chara, photo and furniture contents each have one such parent node, so a kind can be shown
  // or hidden as a whole.
  Ref<Node> CharaInfoAll = Bind("Center/CharaInfoAll");
  Ref<CguiButtonCtrl> Btn_CharaInfo = Bind<CguiButtonCtrl>("Center/CharaInfoAll/Btn_CharaInfo");
  // No count is given, so the length is whatever the binding finds in the template; check it
  // before indexing by a rank.
  std::vector<Ref<Node>> Chara_IconStar = BindList<Node>("Center/CharaInfoAll/Stars/Star");
  Ref<CguiRawImageCtrl> Chara_MovieImage = Bind<CguiRawImageCtrl>("Center/CharaInfoAll/MovieImage");
  // This animator sits on the Texts node alone, whereas those of the photo and the furniture sit
  // on the parent of their whole block.
  Ref<ExAnimator> Chara_TextAEImage = Bind<ExAnimator>("Center/CharaInfoAll/Texts");
  Ref<CguiTextCtrl> Chara_RankStar_AE = Bind<CguiTextCtrl>("Center/CharaInfoAll/Texts/Txt_Rank");
  Ref<CguiTextCtrl> InfoDispCharaName = Bind<CguiTextCtrl>("Center/CharaInfoAll/Texts/Txt_Name");
  // Init() switches this node off.
  Ref<CguiTextCtrl> InfoDispWName = Bind<CguiTextCtrl>("Center/CharaInfoAll/Texts/Txt_WName");
  Ref<CguiImageCtrl> InfoDispCharaAttrIcon = Bind<CguiImageCtrl>("Center/CharaInfoAll/Texts/Icon_Atr");
  Ref<CguiTextCtrl> InfoDispCharaMiracleName = Bind<CguiTextCtrl>("Center/CharaInfoAll/Texts/Txt_Miracle");
  Ref<Node> PhotoInfoAll = Bind("Center/PhotoInfoAll");
  Ref<ExAnimator> PhotoInfo_AEImage = Bind<ExAnimator>("Center/PhotoInfoAll");
  Ref<CguiButtonCtrl> Btn_PhotoInfo = Bind<CguiButtonCtrl>("Center/PhotoInfoAll/Btn_PhotoInfo");
  std::vector<Ref<Node>> Photo_IconStar = BindList<Node>("Center/PhotoInfoAll/Stars/Star");
  Ref<CguiRawImageCtrl> PhotoCard = Bind<CguiRawImageCtrl>("Center/PhotoInfoAll/PhotoCard");
  Ref<CguiReplaceSpriteCtrl> Icon_PhotoKind = Bind<CguiReplaceSpriteCtrl>("Center/PhotoInfoAll/Icon_PhotoKind");
  Ref<Node> PhotoDropPopUp = Bind("Center/PhotoInfoAll/PhotoDropPopUp");
  Ref<CguiTextCtrl> PhotoName_Text = Bind<CguiTextCtrl>("Center/PhotoInfoAll/Txt_Name");
  Ref<CguiTextCtrl> PhotoInfo_Text = Bind<CguiTextCtrl>("Center/PhotoInfoAll/Txt_Info");
  Ref<CguiTextCtrl> PhotoHpTextCtrl = Bind<CguiTextCtrl>("Center/PhotoInfoAll/Params/Num_Hp");
  Ref<CguiTextCtrl> PhotoAtkTextCtrl = Bind<CguiTextCtrl>("Center/PhotoInfoAll/Params/Num_Atk");
  Ref<CguiTextCtrl> PhotoDefTextCtrl = Bind<CguiTextCtrl>("Center/PhotoInfoAll/Params/Num_Def");
  Ref<Node> FurnitureInfoAll = Bind("Center/FurnitureInfoAll");
  Ref<ExAnimator> FurnitureInfo_AEImage = Bind<ExAnimator>("Center/FurnitureInfoAll");
  Ref<CguiButtonCtrl> Btn_FurnitureInfo = Bind<CguiButtonCtrl>("Center/FurnitureInfoAll/Btn_FurnitureInfo");
  Ref<CguiRawImageCtrl> Furniture_MovieImage = Bind<CguiRawImageCtrl>("Center/FurnitureInfoAll/MovieImage");
  Ref<CguiRawImageCtrl> Furniture_Icon = Bind<CguiRawImageCtrl>("Center/FurnitureInfoAll/Icon");
  Ref<CguiTextCtrl> FurnitureRarity_Text = Bind<CguiTextCtrl>("Center/FurnitureInfoAll/Txt_Rarity");
  Ref<CguiTextCtrl> FurnitureName_Text = Bind<CguiTextCtrl>("Center/FurnitureInfoAll/Txt_Name");
  Ref<Node> RenderCharaCenterPlace = Bind("Center/CharaPlace");
  // Setup() creates the guide's model under this node at each visit; Disable() destroys the model
  // and leaves the node for the next one.
  Ref<Node> RenderTexture_QP = Bind("RenderTexture_QP");
  // The costs, the buttons and the counters.
  std::vector<ItemBoardView> GachaUseItemBtnList = BindViews<ItemBoardView>("UseItems/Board");
  // Init() ties this set to OnClickGachaBtn(true) and the right one to false. The tutorial points
  // at the right one.
  GachaButtonSetView GachaBtnSet_Left = BindView<GachaButtonSetView>("Buttons/GachaBtnSet_Left");
  GachaButtonSetView GachaBtnSet_Right = BindView<GachaButtonSetView>("Buttons/GachaBtnSet_Right");
  Ref<CustomScrollRect> GachaBannerScroll = Bind<CustomScrollRect>("BannerList");
  Ref<Node> CeilingCountImageCtrl = Bind("Ceiling");
  Ref<CguiTextCtrl> CeilingCountText = Bind<CguiTextCtrl>("Ceiling/Txt");
  // Parent of the box buttons and the reset counter. OnClickBoxCheckBtn() tests the category
  // itself and so does not rely on this node being hidden for other gachas.
  Ref<Node> BoxBtns = Bind("BoxBtns");
  Ref<CguiButtonCtrl> Btn_BoxReset = Bind<CguiButtonCtrl>("BoxBtns/Btn_BoxReset");
  Ref<Node> ResetCountInfo = Bind("BoxBtns/ResetCountInfo");
  Ref<CguiTextCtrl> ResetCountText = Bind<CguiTextCtrl>("BoxBtns/ResetCountInfo/Txt");
  Ref<CguiButtonCtrl> BoxCheckBtn = Bind<CguiButtonCtrl>("BoxBtns/BoxCheckBtn");
};
