// SelTutorialFirstCtrl: the first tutorial screen. The new player reads an introduction, gives a name that the server
// must take, chooses one of two looks, confirms both on a sheet and receives a letter; then the screen reports its end.
#pragma once

#include <optional>
#include <string>

#include "account/tutorial/name_entry_views.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

class SelTutorialFirstCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, INVALID, INTRO, INTRO_FADE, NAME, PHOTO, CHECK, CONCLU, LETTER, END);

  // The look that each picture shows.
  static constexpr int photo1 = 2;
  static constexpr int photo2 = 1;
  static inline const std::string defName = "新人";
  static inline const std::string introAsset{name_entry::kIntroTemplate};
  static inline const std::string nameAsset{name_entry::kSheetsTemplate};
  static inline const std::string selchrAsset{name_entry::kLooksTemplate};
  static inline const std::string concluAsset{name_entry::kLetterTemplate};
  static inline const std::string fadeResource = "Cmn/GUI/Prefab/GUI_ScenarioFade";

  // Starts loading the introduction; Init is true once it has come.
  void StartLoading();
  bool Init();
  // Once the screen shows: a hidden screen ends its routines.
  void StartFlow();
  bool TutorialEnd() const { return currentMode == Mode::END; }
  void Term();
  Mode CurrentMode() const { return currentMode; }

  void OnClickNameSelectButton();
  void OnClickDecideSelectButton();
  void OnClickDecideCancelButton();
  void OnSendLetter();

 private:
  Routine Flow();
  Routine PlayIntro();
  Routine OpenNameSheet(RoutineHandle loading);
  Routine FillInSheet();
  Routine ReadLetter();
  Routine UntilLetterTouched();
  Routine LoadParts();
  Routine ChooseLook();
  Routine CheckName(Task<bool> accepted);
  void HoldSheets();
  void KeepFadeOnTop();
  void ShowHint(const std::string& text);
  void SetNameEditable(bool editable);

  Ref<Node> intro_;
  Ref<Node> name_;
  Ref<Node> selChara_;
  Ref<Node> conclu_;
  Ref<CguiAECtrl> fade_;
  std::optional<name_entry::IntroView> introView_;
  std::optional<name_entry::SheetsView> sheets_;
  std::optional<name_entry::LooksView> looks_;
  std::optional<name_entry::LetterView> letter_;
  Ref<ui::InputField> input_;
  Ref<ui::Label> caution_;
  Ref<CguiButtonCtrl> btnOk_;
  Ref<CguiButtonCtrl> btnYes_;
  Ref<CguiButtonCtrl> btnNo_;
  Ref<CguiButtonCtrl> btnBack_;
  Ref<CguiButtonCtrl> btnLookOk_;

  Mode currentMode = Mode::INVALID;
  // 0 none, 1 or 2 the chosen look; negative while leaving the choice: minus the look, or -3 for going back.
  int selectPhoto = 0;
  // The introduction's animation step that shows.
  int anmIdx = 0;
  bool touch = false;
  bool check = false;
  bool decided_ = false;
  RoutineHandle flow_;
  RoutineHandle nameCheck_;
};
