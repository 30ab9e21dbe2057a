// The nodes of the communication view: the character, her name plates, the effects of the replays, the bond level
// up window and the menu of communications.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/chara_name_plate.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One row of the menu.
struct CommuMenuBarGui : View<CommuMenuBarGui> {
  // Pairs a prefab with a node path inside it. The empty path stands for the prefab's root, from
  // which the Bind paths below start.
  static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/CommuMenuBar", ""}};
  using View::View;

  // The empty path binds the row's root, so the whole row is the button.
  Ref<CguiButtonCtrl> BarButton = Bind<CguiButtonCtrl>("");
  Ref<CguiTextCtrl> MenuName = Bind<CguiTextCtrl>("BaseImage/Txt");
  Ref<CguiTextCtrl> LockText = Bind<CguiTextCtrl>("Mark_Lock/Txt_LockInfo");
  // The parent node of LockText, so hiding the mark hides the condition text with it.
  Ref<Node> AE_MArkLock = Bind("Mark_Lock");
};

// It names no place of its own: CharaViewGuiData binds it at Auth_HeartLvUp, and the paths here
// start from that node.
struct HeartLvUpGui : View<HeartLvUpGui> {
  using View::View;

  Ref<CguiAECtrl> white = Bind<CguiAECtrl>("AEImage_White");
  Ref<CguiAECtrl> back = Bind<CguiAECtrl>("AEImage_Back");
  Ref<CguiAECtrl> front = Bind<CguiAECtrl>("AEImage_Front");
  Ref<CguiAECtrl> info = Bind<CguiAECtrl>("AEImage_Info");
  // This text and the next hang below the info effect's node and depend on its Content branch
  // keeping its name.
  Ref<CguiTextCtrl> serif = Bind<CguiTextCtrl>("AEImage_Info/Content/Serif_Info03/Txt");
  Ref<CguiTextCtrl> item = Bind<CguiTextCtrl>("AEImage_Info/Content/Item_Info04/Txt");
  Ref<Node> RenderTexture = Bind("RenderTexture");
};

struct CharaViewGuiData : View<CharaViewGuiData> {
  // Starts at the Communication node of the screen that StoryViewGui binds from the root, so the
  // paths here leave out that prefix, and a renamed node has to be changed in both views.
  static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/GUI_Memories", "Communication"}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiAECtrl> AE_LevelUp = Bind<CguiAECtrl>("All/Left/AEImage_LevelUP");
  Ref<CguiAECtrl> AE_PelkanoMiracle = Bind<CguiAECtrl>("All/Left/AEImage_PelkanoMiracle");
  Ref<AEImage> AEImage_LevelLimit = Bind<AEImage>("All/Left/AEImage_LevelLimit");
  Ref<AEImage> AEImage_YaseiResult = Bind<AEImage>("All/Left/AEImage_YaseiResult");
  Ref<AEImage> AEImage_KizunaLevelLimit = Bind<AEImage>("All/Left/AEImage_HeartLimit");
  Ref<Node> CharaRankUpAuth = Bind("CharaRankUpAuth");
  // Without, then with a nickname.
  std::vector<CharaWindowCtrl::GUI::Name> NameList = {BindView<CharaWindowCtrl::GUI::Name>("All/Left/Name"),
                                                      BindView<CharaWindowCtrl::GUI::Name>("All/Left/Name_WName")};
  // The node from which heart starts, bound here as a plain node so that the window can be handled
  // as a whole.
  Ref<Node> AuthHeartLvUp = Bind("Auth_HeartLvUp");
  HeartLvUpGui heart = BindView<HeartLvUpGui>("Auth_HeartLvUp");
  Ref<Node> RenderCharaParent = Bind("All/Left/RenderChara");
  Ref<Node> MemoriesMenuScroll = Bind("All/WindowAll/ScrollView");
};
