// PhotoGrowAuthHost: what the photo growth presentation asks of its screen.
#pragma once

class PhotoGrowAuthHost {
 public:
  // The material panel still shows: its END, started by the confirmation, has not finished.
  virtual bool IsMaterialPanelShown() const = 0;
  // Shows the grown base in the material panel behind the presentation.
  virtual void SettingGrowMainDuringAuth() = 0;
  // After the last touch: the lists again, and on to the material panel or the base list.
  virtual void RefreshAfterAuth() = 0;

 protected:
  ~PhotoGrowAuthHost() = default;
};
