// HelpWindowCtrl: the shared help window, and the choice of which help fits the screen that is showing.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "data/event/event_data.h"
#include "engine/ui/scroll_view.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/help/help_accordion.h"
#include "ui/shell/shared_windows.h"

class HelpWindowCtrl : public Component, public SharedWindow {
 public:
  static constexpr int kNoHelp = -1;

  void Init(const MstRows<MstHelpData>& helpData);
  // This window on the current scene's chapter, or an event's own help, or the scene's tutorial pictures.
  void Open();
  // Only once it is open and at rest.
  void Close() { closeRequested_ = true; }
  bool IsWindowOpen() const override { return static_cast<bool>(sequence_); }

  // Also forgets the event.
  void SetCurrentOpenHelpId(int helpId);
  // The event panel that the quest hub shows, whose help then takes the place of the quests'.
  void SetCurrentOpenHelpByTower(bool enable) { SetEvent(enable, Panel::kTower, dmEventEventId_); }
  void SetCurrentOpenHelpByCoop(bool enable, int eventId) { SetEvent(enable, Panel::kCoop, eventId); }
  void SetCurrentOpenHelpByLarge(bool enable, int eventId) { SetEvent(enable, Panel::kLargeScale, eventId); }
  void SetCurrentOpenHelpByCharaGrow(bool enable) { SetEvent(enable, Panel::kCharaGrow, dmEventEventId_); }
  void SetCurrentOpenHelpByWildRelease(bool enable) { SetEvent(enable, Panel::kWildRelease, dmEventEventId_); }
  // A screen that shows an event's quests outside the hub (the party selection): the pages of the event's kind, as
  // its panel sets them in the hub; a kind without a panel of its own leaves no event.
  void SetCurrentOpenHelpByEvent(const EventData& event);
  void SetDisplaySpecialPvpHelp(bool isSpecial) { isDispSpecialPvp_ = isSpecial; }

 private:
  using Panel = EventHelpWindows::Panel;

  void SetEvent(bool enable, Panel panel, int eventId);
  void OpenOn(int helpId);
  Routine Show();

  struct WindowView : View<WindowView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneOption/GUI/Prefab/GUI_HelpWindow", ""}};
    using View::View;

    Ref<ExAnimator> Base = Bind<ExAnimator>("Base");
    Ref<ui::ScrollView> ScrollView = Bind<ui::ScrollView>("Base/Window/Scroll View");
    Ref<Node> Content = Bind("Base/Window/Scroll View/Viewport/Content");
    Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
  };

  Ref<ExAnimator> BaseAnim_;
  std::optional<HelpAccordion> accordion_;
  int openCurrentHelplId_ = kNoHelp;
  Panel dmEventCategory_ = Panel::kNone;
  int dmEventEventId_ = 0;
  bool isDispSpecialPvp_ = false;
  bool closeRequested_ = false;
  RoutineHandle sequence_;
};
