// The nodes of the first tutorial screen's four parts, which the sample content serves: the introduction, the name
// and confirmation sheets, the choice of a look, and the letter.
#pragma once

#include <string_view>

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace name_entry {

// The sample content's templates of the four parts.
inline constexpr std::string_view kIntroTemplate = "Gui/NameEntry/Tutorial_NameEntry_Apart";
inline constexpr std::string_view kSheetsTemplate = "Gui/NameEntry/Tutorial_NameEntry_Bpart";
inline constexpr std::string_view kLooksTemplate = "Gui/NameEntry/Tutorial_NameEntry_SelChara";
inline constexpr std::string_view kLetterTemplate = "Gui/NameEntry/Tutorial_NameEntry_Cpart";

struct IntroView : View<IntroView> {
  static constexpr ViewPlace kPlaces[] = {{kIntroTemplate, ""}};
  using View::View;

  Ref<Node> Txt_Touch = Bind("Txt_Touch");
  Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
};

// The name sheet (Paper01) and the confirmation sheet (Paper02) over one page.
struct SheetsView : View<SheetsView> {
  static constexpr ViewPlace kPlaces[] = {{kSheetsTemplate, ""}};
  using View::View;

  Ref<Node> Txt_Touch = Bind("Txt_Touch");
  Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
  Ref<CguiAECtrl> Paper01 = Bind<CguiAECtrl>("Page_All/Paper01");
  Ref<CguiAECtrl> Paper02 = Bind<CguiAECtrl>("Page_All/Paper02");
  Ref<ui::InputField> InputField = Bind<ui::InputField>("Page_All/Paper01/PaperAll/InputField");
  Ref<ui::Label> Txt_Caution = Bind<ui::Label>("Page_All/Paper01/PaperAll/Txt_Caution");
  Ref<CguiButtonCtrl> Btn_OK = Bind<CguiButtonCtrl>("Page_All/Paper01/PaperAll/Btn_OK");
  Ref<CguiButtonCtrl> Btn_Yes = Bind<CguiButtonCtrl>("Page_All/Paper02/PaperAll/Btn_Yes");
  Ref<CguiButtonCtrl> Btn_No = Bind<CguiButtonCtrl>("Page_All/Paper02/PaperAll/Btn_No");
  Ref<ui::Label> Txt_UserName = Bind<ui::Label>("Page_All/Paper02/PaperAll/Txt_UserName");
  Ref<CguiReplaceSpriteCtrl> Chara_Photo = Bind<CguiReplaceSpriteCtrl>("Page_All/Paper02/Chara_Photo");
};

// The two looks: their pictures, the touch areas over them and the light under the chosen one.
struct LooksView : View<LooksView> {
  static constexpr ViewPlace kPlaces[] = {{kLooksTemplate, ""}};
  using View::View;

  Ref<CguiAECtrl> AEImage = Bind<CguiAECtrl>("AEImage");
  Ref<CguiButtonCtrl> Btn_Back = Bind<CguiButtonCtrl>("Btn_All/Btn_Back");
  Ref<CguiButtonCtrl> Btn_Ok = Bind<CguiButtonCtrl>("Btn_All/Btn_Ok");
  Ref<CguiButtonCtrl> Btn_Left = Bind<CguiButtonCtrl>("Btn_All/Btn_Left");
  Ref<CguiButtonCtrl> Btn_Right = Bind<CguiButtonCtrl>("Btn_All/Btn_Right");
  Ref<Node> Touch1 = Bind("Touch1");
  Ref<Node> Touch2 = Bind("Touch2");
  Ref<Node> AEImage_Light = Bind("AEImage_Light");
  Ref<Node> AEImage_Human01 = Bind("AEImage_Human01");
  Ref<Node> AEImage_Human02 = Bind("AEImage_Human02");
};

struct LetterView : View<LetterView> {
  static constexpr ViewPlace kPlaces[] = {{kLetterTemplate, ""}};
  using View::View;

  Ref<Node> Txt_Touch = Bind("Txt_Touch");
  Ref<CguiAECtrl> opening = Bind<CguiAECtrl>("01/AEImage");
  Ref<CguiAECtrl> letter = Bind<CguiAECtrl>("02/AEImage_Letter");
};

}  // namespace name_entry
