// GuiChapterChange: the full-screen presentations over the quest hub's panels: the end of a chapter (of the main
// lines and of the side story), the start of the next, the change to a chapter picked in the chapter change window,
// and the notice that a line goes no further for now. They live on the hub's quest window object.
#pragma once

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

inline constexpr std::string_view kQuestWindowTemplate = "SceneQuest/GUI/Prefab/GUI_Quest_Window";

struct GuiChapterChange : View<GuiChapterChange> {
  static constexpr ViewPlace kPlaces[] = {{kQuestWindowTemplate, "ChapterChange"}};
  using View::View;

  struct ChapterEndMain : View<ChapterEndMain> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<Node> Bg_Pattern = Bind("Bg/MoveBg_Stripe/Bg_Pattern");
    Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("ChapterName_Main/Num_Chapter");
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("ChapterName_Main/Txt");
    Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("ChapterName_Main/Txt_ChapterName");
    Ref<Node> Txt_Touch = Bind("Txt_Touch");
    Ref<CguiAECtrl> AEImage_ChapterEnd = Bind<CguiAECtrl>("AEImage_ChapterEnd");
  };

  struct ChapterEndSub : View<ChapterEndSub> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<Node> Txt_Touch = Bind("Txt_Touch");
    Ref<CguiAECtrl> AEImage_ChapterEnd = Bind<CguiAECtrl>("AEImage_ChapterEnd");
    Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("ChapterName_Sub/Num_Chapter");
    Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("ChapterName_Sub/Txt_ChapterName");
  };

  struct ChapterStart : View<ChapterStart> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<Node> Bg_Pattern = Bind("Bg/MoveBg_Stripe/Bg_Pattern");
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("NewChapter/ChapterNumBase/Txt");
    Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("NewChapter/ChapterNumBase/Num_Chapter");
    Ref<CguiTextCtrl> Txt_ChapterName = Bind<CguiTextCtrl>("NewChapter/Txt_ChapterName");
    Ref<Node> Txt_Touch = Bind("Txt_Touch");
    Ref<CguiAECtrl> Bg = Bind<CguiAECtrl>("Bg");
    Ref<CguiAECtrl> AEImage_ChapterStart = Bind<CguiAECtrl>("AEImage_ChapterStart");
    Ref<Node> Null_AEImage_ChapterAdd = Bind("Null_AEImage_ChapterAdd");
    // These two are named the other way round: the first shows the chapter's title, the second its number.
    Ref<CguiTextCtrl> Window_Num_Chapter = Bind<CguiTextCtrl>("ChapterTitle/Txt_Chapter");
    Ref<CguiTextCtrl> Window_Txt_ChapterName = Bind<CguiTextCtrl>("ChapterNumBase/Num_Chapter");
  };

  struct ChapterChange : View<ChapterChange> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<Node> Bg_Pattern = Bind("Bg/MoveBg_Stripe/Bg_Pattern");
    Ref<CguiTextCtrl> Txt_Chapter = Bind<CguiTextCtrl>("ChapterTitle/Txt_Chapter");
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("ChapterNumBase/Txt");
    Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("ChapterNumBase/Num_Chapter");
    Ref<Node> Txt_Touch = Bind("Txt_Touch");
    Ref<CguiAECtrl> Bg = Bind<CguiAECtrl>("Bg");
    Ref<CguiAECtrl> AEImage_ChapterStart = Bind<CguiAECtrl>("AEImage_ChapterStart");
    Ref<Node> Null_AEImage_ChapterAdd = Bind("Null_AEImage_ChapterAdd");
  };

  struct ModeEnd : View<ModeEnd> {
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<Node> Mode_Brisa = Bind("Window_ModeEnd/Mode_Brisa");
    Ref<CguiTextCtrl> Txt_Mode_Main = Bind<CguiTextCtrl>("Window_ModeEnd/Mode_Main/Txt_ModeName");
    Ref<CguiTextCtrl> Txt_Mode_Brisa = Bind<CguiTextCtrl>("Window_ModeEnd/Mode_Brisa/Txt_ModeName");
    Ref<CguiRawImageCtrl> Image_Mode_Brisa = Bind<CguiRawImageCtrl>("Window_ModeEnd/Mode_Brisa/Texture_Chara_Brisa");
    Ref<CguiRawImageCtrl> Image_Mode_Main = Bind<CguiRawImageCtrl>("Window_ModeEnd/Mode_Main/Texture_Chara_Main");
    Ref<CguiReplaceSpriteCtrl> Mode_Main = Bind<CguiReplaceSpriteCtrl>("Window_ModeEnd/Mode_Main");
    Ref<Node> Txt_Info = Bind("Window_ModeEnd/Txt_Info");
    Ref<CguiAECtrl> AEImage_ModeEnd = Bind<CguiAECtrl>("AEImage_ModeEnd");
    Ref<Node> Fnt_Tsuzuku = Bind("Window_ModeEnd/Fnt_Tsuzuku");

    // Shows the main lines' name plate with that text, or the side story's.
    void SetTextModeMain(std::string_view text) const;
    void SetTextModeBrisa(std::string_view text) const;
    // The marks that say the story goes on.
    void SetActiveEnd(bool on) const;
  };

  // Hides them all.
  void HideAll() const;
  void Destroy() const { baseObj->Destroy(); }

  Ref<Node> baseObj = Bind("");
  ChapterEndMain endMain = BindView<ChapterEndMain>("Auth_ChapterEnd_Main");
  ChapterEndSub endSub = BindView<ChapterEndSub>("Auth_ChapterEnd_Sub");
  ChapterStart start = BindView<ChapterStart>("Auth_ChapterStart");
  ChapterChange change = BindView<ChapterChange>("Auth_ChapterChange");
  ModeEnd modeEnd = BindView<ModeEnd>("Auth_ModeEnd");
};
