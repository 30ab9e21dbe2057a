// The nodes of the draw presentation's 2D layer: the result cards, their badges and panels, the skip button and the
// greeting panel of the friends met.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/icon_tree_house_furniture_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// A friend's nickname over her card; its clip is switched by her attribute.
struct GachaAeNickName : View<GachaAeNickName> {
  using View::View;

  // PlayGreeting turns off both this node and the node of aeCtrl, so showing the nickname again
  // means activating the two of them.
  Ref<Node> baseObj = root;
  // One node carries this control, which plays the clip, and repCtrl, which exchanges the clip to
  // be played.
  Ref<CguiAECtrl> aeCtrl = Bind<CguiAECtrl>("AEImage_WName");
  Ref<CguiReplaceAECtrl> repCtrl = Bind<CguiReplaceAECtrl>("AEImage_WName");
  // The nickname exists twice, under WName and under WName_White; a text set on one does not reach
  // the other.
  Ref<CguiTextCtrl> Txt_WName = Bind<CguiTextCtrl>("AEImage_WName/WName/Txt_WName");
  Ref<CguiTextCtrl> Txt_WName_White = Bind<CguiTextCtrl>("AEImage_WName/WName_White/Txt_WName_White");
};

// The item given in place of a friend already owned.
struct GachaAeItemGet : View<GachaAeItemGet> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiAECtrl> aeCtrl = Bind<CguiAECtrl>("AEImage_ItemGet");
  // The holder and the icon inside it share a name, so the doubled last segment of itemIcon's path
  // is intended.
  Ref<Node> Icon_Item = Bind("AEImage_ItemGet/Icon_Item");
  Ref<IconItemCtrl> itemIcon = Bind<IconItemCtrl>("AEImage_ItemGet/Icon_Item/Icon_Item");
};

// The panel that ShowGreetingCard fills anew for each friend. One instance serves a whole run of
// greetings, so whatever one friend may lack has to be hidden or reset for the next.
struct GachaAeGreeting : View<GachaAeGreeting> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiAECtrl> aeCtrl = Bind<CguiAECtrl>("AEImage_NewComer");
  // Clips are looked up by the attribute's number written as text. ShowGreetingCard asks
  // GetSourceClipById first and replaces the clip only if there is one.
  Ref<CguiReplaceAECtrl> AEImage_NewComer = Bind<CguiReplaceAECtrl>("AEImage_NewComer");
  Ref<CguiTextCtrl> Txt_CharaKind = Bind<CguiTextCtrl>("CharaInfo/Txt_CharaKind");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("CharaInfo/Txt_CharaName");
  // Hidden for a friend whose nickname is empty.
  Ref<CguiTextCtrl> Txt_WName = Bind<CguiTextCtrl>("CharaInfo/Txt_WName");
  Ref<CguiTextCtrl> Txt_CharaName_Eng = Bind<CguiTextCtrl>("CharaInfo/Txt_CharaName_Eng");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("SerifWindow/Txt_Serif");
  // Parent of the render texture that PlayGreeting creates for the first friend, reuses for the
  // others and destroys when it ends.
  Ref<Node> RenderChara = Bind("RenderChara");
  // Stars light from index 0 up to the friend's rankLow: with a rankLow of 3, indices 0, 1 and 2
  // are shown and the rest hidden.
  std::vector<Ref<CguiAECtrl>> Icon_Star = BindList<CguiAECtrl>("Icon_Star/AEImage_Star");
  // This control supplies a colour for the attribute's number as text; the tint itself goes on the
  // Graphic of the same node. The two mats and Img_No work in the same way.
  Ref<CguiColorCtrl> Bg_Color = Bind<CguiColorCtrl>("Bg/Bg_Pattern");
  Ref<CguiColorCtrl> Top_Mat_Color = Bind<CguiColorCtrl>("Img_Obi_Top_Mat");
  Ref<CguiColorCtrl> Bot_Mat_Color = Bind<CguiColorCtrl>("Img_Obi_Bottom_Mat");
  // Takes the attribute as an integer, unlike the colours and the clip, which take it as text.
  Ref<CguiReplaceSpriteCtrl> Top_Pt = Bind<CguiReplaceSpriteCtrl>("Img_Obi_Top_Pt");
  Ref<CguiReplaceSpriteCtrl> Bot_Pt = Bind<CguiReplaceSpriteCtrl>("Img_Obi_Bottom_Pt");
  Ref<CguiColorCtrl> Img_No_Color = Bind<CguiColorCtrl>("CharaInfo/Img_No");
};

// The root view of the presentation. Its sub-views are bound at paths below this prefab, so
// renaming a node there breaks the binding here.
struct GUIGachaAuth : View<GUIGachaAuth> {
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GUI_GachaAuth", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  // PlayGreeting switches off the three AEImage_New badges and the two effects below before the
  // first greeting, as they may remain from the last reveal.
  Ref<CguiAECtrl> AEImage_New_Chara = Bind<CguiAECtrl>("AEImage_New");
  Ref<CguiAECtrl> AEImage_New_Photo = Bind<CguiAECtrl>("AEImage_New_Photo");
  Ref<CguiAECtrl> AEImage_New_Interior = Bind<CguiAECtrl>("AEImage_New_Interior");
  Ref<CguiAECtrl> AEImage_PhotoEffect = Bind<CguiAECtrl>("AEImage_PhotoEffect");
  Ref<CguiAECtrl> AEImage_EventEffect = Bind<CguiAECtrl>("AEImage_EventEffect");
  GachaAeNickName ResultFriends_WName = BindView<GachaAeNickName>("ResultFriends_WName");
  // By rank class, rarity class and furniture rarity class.
  std::vector<Ref<CguiAECtrl>> ResultFriendsList = {
      Bind<CguiAECtrl>("ResultFriends_01/AEImage"), Bind<CguiAECtrl>("ResultFriends_02/AEImage"),
      Bind<CguiAECtrl>("ResultFriends_03/AEImage"), Bind<CguiAECtrl>("ResultFriends_04/AEImage")};
  // Index 2 here and index 2 of ResultPhotoIcons both lie under ResultPhoto_03, so a change of
  // order or length in one list needs the same change in the other.
  std::vector<Ref<CguiAECtrl>> ResultPhotoList = {
      Bind<CguiAECtrl>("ResultPhoto_01/AEImage"), Bind<CguiAECtrl>("ResultPhoto_02/AEImage"),
      Bind<CguiAECtrl>("ResultPhoto_03/AEImage"), Bind<CguiAECtrl>("ResultPhoto_04/AEImage")};
  // Three cards, against four for friends and photos: index 3 is valid in those lists and out of
  // range here.
  std::vector<Ref<CguiAECtrl>> ResultFurnitureList = {Bind<CguiAECtrl>("ResultInterior_R/AEImage"),
                                                      Bind<CguiAECtrl>("ResultInterior_SR/AEImage"),
                                                      Bind<CguiAECtrl>("ResultInterior_SSR/AEImage")};
  // What each of those cards shows of its item, in the same order.
  std::vector<Ref<CguiTextCtrl>> ResultFriendsNames = {
      Bind<CguiTextCtrl>("ResultFriends_01/AEImage/NameAll/Txt_FriendsName"),
      Bind<CguiTextCtrl>("ResultFriends_02/AEImage/NameAll/Txt_FriendsName"),
      Bind<CguiTextCtrl>("ResultFriends_03/AEImage/NameAll/Txt_FriendsName"),
      Bind<CguiTextCtrl>("ResultFriends_04/AEImage/NameAll/Txt_FriendsName")};
  std::vector<Ref<IconPhotoCtrl>> ResultPhotoIcons = {
      Bind<IconPhotoCtrl>("ResultPhoto_01/AEImage/Content/Card_Photo/Icon"),
      Bind<IconPhotoCtrl>("ResultPhoto_02/AEImage/Content/Card_Photo/Icon"),
      Bind<IconPhotoCtrl>("ResultPhoto_03/AEImage/Content/Card_Photo/Icon"),
      Bind<IconPhotoCtrl>("ResultPhoto_04/AEImage/Content/Card_Photo/Icon")};
  std::vector<Ref<IconTreeHouseFurnitureCtrl>> ResultFurnitureIcons = {
      Bind<IconTreeHouseFurnitureCtrl>(
          "ResultInterior_R/AEImage/Content/Card_Interior/Gacha_InteriorGacha_AuthParts/Card_Interior"),
      Bind<IconTreeHouseFurnitureCtrl>(
          "ResultInterior_SR/AEImage/Content/Card_Interior/Gacha_InteriorGacha_AuthParts/Card_Interior"),
      Bind<IconTreeHouseFurnitureCtrl>(
          "ResultInterior_SSR/AEImage/Content/Card_Interior/Gacha_InteriorGacha_AuthParts/Card_Interior")};
  // This panel and the bonus one are separate nodes of the same layout, so they can be filled and
  // shown independently.
  GachaAeItemGet gachaAeItemGet = BindView<GachaAeItemGet>("ItemGet");
  GachaAeItemGet gachaAeItemBonus = BindView<GachaAeItemGet>("ItemGet_Bonus");
  // PlayGreetingByCommunication hides it for the replay and afterwards restores the state it
  // found.
  Ref<CguiButtonCtrl> skipButton = Bind<CguiButtonCtrl>("Btn_Skip");
  // Must carry a CguiRawImageCtrl, since a replay away from the gacha loads its background into
  // this node.
  Ref<Node> BG = Bind("BG");
  // Bound to the same path as the greeting below: switching this node also switches that panel.
  Ref<Node> NewComer = Bind("NewComer");
  GachaAeGreeting greeting = BindView<GachaAeGreeting>("NewComer");
  // The node is activated before its animation starts and deactivated by the callback of the
  // opening clip. An active node therefore means a wipe still in progress, which PlayGreeting
  // relies on when it waits.
  Ref<Node> NewComer_Wipe_Top = Bind("NewComer_Wipe_Top");
  Ref<CguiAECtrl> NewComer_Wipe_Top_AE = Bind<CguiAECtrl>("NewComer_Wipe_Top/AEImage");
  Ref<Node> NewComer_Wipe_Change = Bind("NewComer_Wipe_Change");
  Ref<CguiAECtrl> NewComer_Wipe_Change_AE = Bind<CguiAECtrl>("NewComer_Wipe_Change/AEImage");
};

// The wipe that closes the presentation, over the loading screen.
struct GachaEndWipe : View<GachaEndWipe> {
  // Lives in a prefab of its own, unlike the two greeting wipes, which are nodes within
  // GUI_GachaAuth.
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GUI_GachaEnd_Wipe", ""}};
  using View::View;

  Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
};
