// PhotoPocketLevelCtrl: the badge that tells how many photo pocket steps a character has opened.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CharaPackData;

// Its child "Num" has the colours "Normal" and "Max".
class PhotoPocketLevelCtrl : public Component {
 public:
  struct SetupParam {
    Shared<CharaPackData> charaPackData;
  };

  void Setup(const SetupParam& setupParam) const;
  void SetActive(bool active) const { GetNode().SetActive(active); }
  void SetupMask(bool isEnable, Color maskColor) const;

 private:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_Chara", "Face/PhotoPocket"}};
    using View::View;

    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Num");
    Ref<CguiColorCtrl> NumColors = Bind<CguiColorCtrl>("Num");
  };

  // Bound on first use.
  const GUI& Gui() const;

  mutable std::optional<GUI> gui_;
};
