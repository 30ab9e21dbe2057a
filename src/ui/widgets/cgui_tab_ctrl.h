// Tabs, whose group lets a screen refuse a change, and the button that cycles through its sprites.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "ui/widgets/cgui_behaviour.h"

// What tabs and toggle buttons share. Their node also holds the toolkit's Button and a CguiCollider.
class CguiSwitchCtrl : public CguiBehaviour {
 public:
  bool ActEnable() const { return m_ActEnable_; }
  // A disabled one is darker and takes no touches.
  virtual void SetActEnable(bool e);

  Ref<ui::Image> m_BaseImage;
  // Shown while it is disabled.
  Ref<ui::Image> m_DisableImage;
  FIELDS(m_BaseImage, m_DisableImage);

 protected:
  void SetTouchable(bool touchable) const;

 private:
  bool m_ActEnable_ = true;
};

class CguiTabCtrl : public CguiSwitchCtrl {
 public:
  void TabAction(bool tabCurrent, bool tabEnable) const;
  void SetActEnable(bool e) override;
  // Swaps the sprites of the main and the second image, from the next TabAction on.
  void SetChgMainSub(bool sw) { m_ChgMainSub_ = sw; }

  // When it is selected, and when it is not.
  Shared<ui::Sprite> m_CurrentImage;
  Shared<ui::Sprite> m_DcurrentImage;
  Ref<ui::Image> m_SubBaseImage;
  Shared<ui::Sprite> m_SubCurrentImage;
  Shared<ui::Sprite> m_SubDcurrentImage;
  DERIVED_FIELDS(CguiSwitchCtrl, m_CurrentImage, m_DcurrentImage, m_SubBaseImage, m_SubCurrentImage,
                 m_SubDcurrentImage);

 private:
  bool m_ChgMainSub_ = false;
};

class CguiTabGroupCtrl : public CguiBehaviour {
 public:
  static constexpr int NonSelectIndex = -1;
  struct Result {
    bool isChangeSelect = false;
    int selectIndex = 0;
  };

  // The callback accepts a change by answering true. It is not called for the first tab.
  void Setup(int firstSelectIndex, Callback<bool(int)> callback);
  Result SelectTab(int index);
  int SelectIndex() const { return m_SelectIndex_; }
  // The tabs below this node, in their order.
  const std::vector<Ref<CguiTabCtrl>>& Tabs();

  void OnCreate() override { Tabs(); }
  void Update() override;

 private:
  std::vector<Ref<CguiTabCtrl>> m_CguiTabList_;
  int m_SelectIndex_ = 0;
  Callback<bool(int)> onSelectTab_;
  // The first tab that was clicked since the last update.
  int touchedIndex_ = NonSelectIndex;
};

class CguiToggleButtonCtrl : public CguiSwitchCtrl {
 public:
  // Gets the present index; true moves it on to the next.
  using OnClick = Callback<bool(CguiToggleButtonCtrl&, int)>;

  void AddOnClickListener(OnClick callback);
  void AllRemoveOnClickListener() const;
  // An index that has no sprite is ignored.
  void SetToggleIndex(int toggleIndex);
  int GetToggleIndex() const { return m_ToggleIndex_; }
  void SetActEnable(bool e) override;

  std::vector<Shared<ui::Sprite>> m_ToggleImage;
  DERIVED_FIELDS(CguiSwitchCtrl, m_ToggleImage);

 private:
  int m_ToggleIndex_ = 0;
};
