// GachaWindowStepInfoCtrl: the small window "STEP狀態" that shows the banner of a step-up gacha's chain.
#pragma once

#include <optional>
#include <string_view>

#include "data/gacha/gacha_static_data.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

inline constexpr std::string_view kGachaWindowStepInfoTemplate = "SceneGacha/GUI/Prefab/GUI_GachaWindow_InfoStep";

class GachaWindowStepInfoCtrl : public Component, public SharedWindow {
 public:
  using Action = Callback<>;

  struct GachaWindowStepInfoGUI : View<GachaWindowStepInfoGUI> {
    static constexpr ViewPlace kPlaces[] = {{kGachaWindowStepInfoTemplate, ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> baseWindow = Bind<CguiOpenWindowCtrl>("Window_StepInfo");
    Ref<CguiRawImageCtrl> BannerTexture = Bind<CguiRawImageCtrl>("Window_StepInfo/Base/Window/Texture");
  };

  void Initialize();
  // For a step-up gacha, while no opening runs: waits for any request, shows the gacha's banner and opens.
  // `closeEndCb` is called once, when the player closes it.
  void Open(Shared<GachaStaticData> staticData, Action openEndCb, Action closeEndCb);
  void RefreshBanner() const;
  // The modal window's answer to any of its buttons: it closes.
  bool OnClickCloseButton(int index);

  const std::optional<GachaWindowStepInfoGUI>& Gui() const { return gachaWindowStepInfoGuiData; }

  bool IsWindowOpen() const override;

 private:
  Routine OpenWindow(Action openEndCb);

  std::optional<GachaWindowStepInfoGUI> gachaWindowStepInfoGuiData;
  RoutineHandle IEWindowMove;
  Action windowCloseEndCb;
  Shared<GachaStaticData> currentGachaStaticData;
};
