// CguiButtonCtrl: the game's button: one callback, a click cue, a disabled look, and the back key.
#pragma once

#include <string>
#include <vector>

#include "ui/widgets/cgui_behaviour.h"

namespace ui {
class Button;
class Graphic;
class Image;
}  // namespace ui
class CguiCollider;
class CguiTextCtrl;

// Its node also holds the toolkit's Button and a CguiCollider.
class CguiButtonCtrl : public CguiBehaviour {
 public:
  MEMBER_ENUM(SoundType, INVALID, DEFAULT, DISIDE, DISIDE_LOW, CANCEL, MENU_SLIDE);
  using OnClick = Callback<void(CguiButtonCtrl&)>;

  // Replaces the callback: AddOnClickListener({this, &Screen::OnClickGet}). The method may take the button or nothing.
  void AddOnClickListener(OnClick callback, SoundType soundType = SoundType::DEFAULT);
  void AddOnClickListener(Callback<> callback, SoundType soundType = SoundType::DEFAULT);
  void SetSoundType(SoundType soundType) { soundType_ = soundType; }

  bool ActEnable() const { return m_ActEnable_; }
  // With `buttonEnable` it takes touches even while it looks disabled. Graphics whose node is named in the list, or
  // with `disableColorChange` all of them, keep their colours.
  void SetActEnable(bool isEnable, bool buttonEnable = false, bool disableColorChange = false);
  void SetActEnable(bool isEnable, const std::vector<std::string>& ignoreDisableColorChangeList,
                    bool buttonEnable = false);

  // After graphics were added below the base image, and after their colours were changed for good.
  void ReloadChildObject();
  void RefreshOriginalColor();

  ui::Button& GetButton() const;
  // The label at "BaseImage/Text", when there is one.
  Ref<CguiTextCtrl> GetText() const;

  void Init();
  void OnCreate() override { Init(); }
  void Update() override { ActionAndroidBackKeyTarget(); }

  // The root of the graphics that change colour.
  Ref<ui::Image> m_BaseImage;
  // Shown while it is disabled.
  Ref<Node> m_DisableMaskObj;
  // The back key clicks it, when nothing covers its centre.
  bool androidBackKeyTarget = false;
  FIELDS(m_BaseImage, m_DisableMaskObj, androidBackKeyTarget, soundType_);

 private:
  void InternalActEnable(bool isEnable, bool buttonEnable, bool disableColorChange,
                         const std::vector<std::string>& ignored);
  void OnClickInternal();
  void ActionAndroidBackKeyTarget();

  std::vector<Ref<ui::Graphic>> pictures_;
  std::vector<Ref<CguiTextCtrl>> m_ChildText_;
  OnClick callback_;
  SoundType soundType_ = SoundType::DEFAULT;
  bool m_ActEnable_ = true;
  bool isSetupAndroidBackKeyTarget_ = false;
  bool isInit_ = false;
};
