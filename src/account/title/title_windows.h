// TitleWindows: the title's own windows: the settings menu, the choice of quality, and the transfer by id and password.
#pragma once

#include <array>

#include "engine/scene/node.h"

class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;

// Each routine opens its window and ends when that has closed.
class TitleWindows : public Tracked {
 public:
  enum class Choice { kNone, kGraphic, kRecovery, kMigration, kDeleteAccount, kLogout };

  explicit TitleWindows(Node& root);

  void ShowMigrationButton(bool shown) const { Btn_Migration_->SetActive(shown); }

  Task<Choice> Setting();
  Routine Graphic();
  // True when this device now holds the other account.
  Task<bool> Migration() const;

 private:
  bool OnClickToggle(int quality) const;
  void ShowQuality(int quality) const;

  Ref<CguiOpenWindowCtrl> setting_;
  Ref<CguiOpenWindowCtrl> graphic_;
  Ref<CguiOpenWindowCtrl> migration_;
  Ref<Node> Btn_Migration_;
  // By quality.
  std::array<Ref<CguiToggleButtonCtrl>, 3> toggles_;
  Choice choice_ = Choice::kNone;
};
