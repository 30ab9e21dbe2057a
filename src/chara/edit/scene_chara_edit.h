// SceneCharaEdit: the scene of the player's characters: a top menu with 露米, whom a touch makes react, and the
// screens that it hosts one at a time (the party editor, growth, photos, the overview, sales, master skills,
// accessories), each behind CharaEditScreen. Its Update is a small step machine over the requested and the shown mode.
// The scene is kept when it is left, and so are its screens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chara/edit/chara_edit_modes.h"
#include "chara/edit/chara_edit_screen.h"
#include "core/scene/base_scene.h"
#include "core/scene/scene_facts.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

class CguiButtonCtrl;
class CguiTextCtrl;
class ExAnimator;
class MarkLockCtrl;
class RenderTextureChara;
class ItemStaticBase;

class SceneCharaEdit : public BaseScene, public CharaEditHost, public TellsSceneArgs {
 public:
  using Mode = CharaEditMode;
  using Args = SceneCharaEditArgs;

  // The top menu, from "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top".
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    // The parent of renderTextureChara, which gives its picture its place and size.
    Ref<Node> RenderChara = Bind("RenderChara");
    Ref<CguiButtonCtrl> Btn_CharaDeck = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaDeck");
    Ref<CguiButtonCtrl> Btn_CharaGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaGrow");
    Ref<CguiButtonCtrl> Btn_PhotoGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PhotoGrow");
    Ref<CguiButtonCtrl> Btn_CharaAll = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaAll");
    Ref<CguiButtonCtrl> Btn_PhotoSell = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PhotoSell");
    Ref<CguiButtonCtrl> Btn_HelperChange = Bind<CguiButtonCtrl>("All/MenuAll/Btn_HelperChange");
    Ref<CguiButtonCtrl> Btn_PelkaBoard = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PelkaBoard");
    Ref<CguiButtonCtrl> Btn_Training = Bind<CguiButtonCtrl>("All/MenuAll/Btn_Training");
    Ref<CguiButtonCtrl> Btn_MasterSkillGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_UserSkillGrow");
    Ref<CguiButtonCtrl> Btn_Accessory = Bind<CguiButtonCtrl>("All/MenuAll/Btn_Accessory");
    Ref<Node> CampaignIcon_CharaGrow = Bind("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign");
    Ref<Node> CampaignIcon_PhotoGrow = Bind("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign");
    Ref<ExAnimator> CharaEditTop_SE = Bind<ExAnimator>("");
    Ref<ExAnimator> CharaGrowCampaignAnim =
        Bind<ExAnimator>("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign/Popup_Campaign_Friends");
    Ref<ExAnimator> PhotoGrowCampaignAnim =
        Bind<ExAnimator>("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign/Popup_Campaign_Friends");
    Ref<CguiTextCtrl> CharaGrowCampaignKind =
        Bind<CguiTextCtrl>("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign/Popup_Campaign_Friends/Txt_kind");
    Ref<CguiTextCtrl> PhotoGrowCampaignKind =
        Bind<CguiTextCtrl>("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign/Popup_Campaign_Friends/Txt_kind");
    Ref<MarkLockCtrl> markLockTraining = Bind<MarkLockCtrl>("All/MenuAll/Btn_Training/Mark_Lock");
  };

  SceneCharaEdit();
  ~SceneCharaEdit() override;

  // True for a story photo (ids 7001 to 8000); false for none.
  static bool IsStoryPhoto(const ItemStaticBase* isb);

  // A detail window's way elsewhere comes back to the screen on show.
  Shared<SceneArgs> CurrentSceneArgs() const override;
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFade() override;
  void OnStartControl() override {}
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

  // The top menu's buttons.
  void OnClickButton(CguiButtonCtrl& button);
  // The overview's album button.
  void MovePhotoAlubum();
  void OnClickButtonMenuRetrun();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);

  // The guide's step sequences, which run on the scene's runner beside Update and outlive the visit. The growth guide
  // needs the growth screen.
  Routine TutorialPartyEdit();
  Routine GuideToPartyButton();
  Routine GuideNewFriendIn();
  Routine GuidePhotoIn();
  Routine TutorialCharaGrow();

  // What the hosted screens ask.
  void RequestTop() override { requestMode = Mode::TOP; }
  SceneName OnReturnSceneName(int currentSubMode) override;
  void RequestScene(SceneName name, Shared<SceneArgs> args) override;

  Mode requestMode = Mode::INVALID;
  UserDeckData::Category requestDeckCategory = UserDeckData::Category::NORMAL;
  Mode currentMode = Mode::INVALID;
  Ref<Node> basePanel;
  std::unique_ptr<GUI> guiData;
  Shared<Args> sceneArgs;
  Ref<RenderTextureChara> renderTextureChara;
  SceneName requestNextScene = SceneName::None;
  Shared<SceneArgs> requestArgs;
  bool isTapReturnButton = false;
  // Set when DECK or CHARA_GROW is entered with a guide's record, and by the guide's balloons.
  bool gotoNextStepByTutorial = false;

 private:
  Routine OnEnableSceneTask();
  // 露米's balloon, or that of the friend whose portrait is named; its end, or the player's tap past its last message,
  // sets gotoNextStepByTutorial.
  void Speak(TutorialMaskCtrl::CharaDispType type, std::vector<std::string> messages, bool portrait = true,
             std::string_view charaImagePath = {});
  Routine UntilTutorialStep();
  // The arguments that a departure carries: the return scene's own when the visit has one.
  Shared<SceneArgs> DepartureArgs() const;
  void SetupMenu(Mode mode);
  void PutAway(Mode mode);
  void BringUp(Mode mode, Mode from);
  // After the top menu's closing when the screen does not come up at once.
  void SetUp(Mode mode, bool atOnce);
  void ShowTop();
  void AfterBringUp(Mode mode);
  // The screen of a mode, or none while it is not built.
  CharaEditScreen* ScreenOf(Mode mode) const;
  // A mode whose screen is not built stays on the top menu.
  void Request(Mode mode);

  std::map<Mode, std::unique_ptr<CharaEditScreen>> screens_;
  RoutineHandle IEnumOnEnableSceneTask;
  RoutineHandle tutorialSequence_;
  bool menuReady_ = false;
  // The scene manager's runner: the entry's refresh and the guides run on it, and the guides outlive the visit.
  RoutineHost runner_;
};
