// SelCharaDeckCtrl: the party editor, which every scene that picks or edits a party of five slots shows. It edits
// clones of the player's parties of one category and hands the chosen one to its host.
//
// There is one, made hidden on first use (CanvasManager::HdlSelCharaDeck) and set up by each host as it shows it. The
// controller keeps the editor's state and modes; its collaborators share that state: the slot editing, the saving and
// the windows, and the refresh of the party panel.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/party/chara_deck_gui.h"
#include "data/chara/chara_def.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/training/training_static_data.h"
#include "engine/base/routine.h"
#include "ui/shell/party_editor.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelPhotoEditCtrl;
class CharaPackData;
struct MasterSkillPackData;
struct PhotoPackData;
class DeckSlotEditing;
class DeckSaving;
class DeckRefresh;

class SelCharaDeckCtrl : public Component, public PartyEditor {
 public:
  using FrameType = DeckSlotRules::FrameType;
  using GUI = CharaDeckGUI::EditorGUI;
  using SelectCharaData = CharaDeckGUI::SelectCharaData;

  MEMBER_ENUM(Mode, INVALID, DECK_TOP, DECK_EDIT, PHOTO_TOP, PHOTO_EDIT, GO_BATTLE, OW_DISCARD_CHARA_RETRUEN,
              OW_DISCARD_PHOTO_RETRUEN, OW_DISCARD_CHARA_TAB, OW_MASTER_SKILL, OW_ERROR_ALLOUT_CHARA,
              OW_DISCARD_CHARA_MOVE_SCENE, OW_DISCARD_PHOTO_MOVE_SCENE, OW_PARTY_NAME, OW_ENEMY_INFO, OW_RECOMMEND,
              OW_TACTICS_SKILL_INFO, ACCESSORY_TOP, OW_QUEST_SKIP);

  // The buttons of the question before unsaved changes are left: "放棄並移動" 0, "保存並移動" 1.
  static CguiOpenWindowCtrl::ButtonList questionButtonSet();

  // The names of the seven training parties, Monday first.
  static const std::vector<std::string> weekList;

  SelCharaDeckCtrl();
  ~SelCharaDeckCtrl() override;

  // Builds the editor once; the canvas shell calls it.
  void Init();

  // PartyEditor.
  void Setup(const SetupParam& param, int questOneId) override;
  void SetActive(bool shown, bool quick) override;
  int GetDeckId() const override;
  EditResultData GetEditResultData() const override;
  void CancelBattleStart() override;
  bool ForceReturnTop() override;
  bool OnClickMenuReturn(Callback<> cb) override;
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) override;
  Node& GetCharaDeckEditToBattleBtnRectTransform() override;
  bool IsPlayingAnimCharaDeckEditToBattleBtn() const override;
  bool TouchRect() override;
  bool AnimeFinished() override;

  // The event of a quest's chapter, 0 for none; with `onlyGrowth`, a growth event that lists the quest's group.
  static int GetEventId(int questOneId, bool onlyGrowth);

  bool IsPhotoEditMode() const { return currentMode == Mode::PHOTO_EDIT; }
  // The owned list's slide has ended.
  bool FinishedAnim() const;
  bool IsTopMode() const { return IsTopMode(currentMode); }
  static bool IsTopMode(Mode mode);

  // For the tutorials that point at the editor's widgets.
  Node& GetCharaDeckRectTransform(int index);
  Ref<Node> GetCharaDeckReserveRectTransform(FrameType type, int id);
  float GetCharaDeckReserveScale(FrameType type, int id);
  Node& GetCharaDeckEditOKBtnRectTransform();
  Node& GetCharaDeckPhotoRadioBtnRectTransform();
  float GetCharaDeckPhotoRadioBtnScale();
  Ref<Node> GetCharaDeckPhotoRectTransform(int index);
  float GetCharaDeckPhotoScale(int index);
  // The photo panel's: its first pocket (the editor itself before the panel is made), its read-and-clear touch (true
  // before it is made), its animation, and a photo's icon by card id (an empty rectangle and 1 when none shows it).
  Ref<Node> GetPhotoDeckRectTransform();
  bool IsPhotoDeckTouchRect();
  bool IsPhotoEditPlayingAnim() const;
  Ref<Node> GetPhotoDeckReserveRectTransform(FrameType type, int id);
  float GetPhotoDeckReserveScale(FrameType type, int id);

  // Mode changes inside the editor; nothing when `next` is the current mode.
  void ChangeMode(Mode next);
  void SetMode(Mode next);
  // Exchanges the current and the previous mode.
  void BackMode();
  // Redraws the party panel; a party id above 0 switches to that party.
  void ChangeDeckInfo(int deckId);
  // Rebuilds the clones from the data manager; gives the party id chosen.
  int ReloadDeckData(int selectDeckId);
  bool IsChangeClone() const;

  // The state that the collaborators share. The names are those the editor has always had.
  SetupParam setupParam;
  bool isEnemyInfo = false;
  int questOneId = -1;
  CharaDef::AttributeMask enemyAttribute{};
  RoutineHandle currentEnumerator;
  bool isTutorial = false;
  std::unique_ptr<GUI> guiData;
  Ref<SelPhotoEditCtrl> selPhotoEditCtrl;
  Mode currentMode = Mode::INVALID;
  Mode preMode = Mode::INVALID;
  bool touchRect = false;
  bool animeFinished = false;
  std::vector<Shared<UserDeckData>> deckCloneList;
  Shared<UserDeckData> currentDeckClone;
  std::vector<Shared<CharaPackData>> haveCharaPackList;
  Shared<CharaPackData> helperCharaData;
  Shared<HelperPackData> helperPackData;
  std::vector<Shared<PhotoPackData>> havePhotoPackList;
  Shared<CharaPackData> removeButttonCharaData;
  Shared<PhotoPackData> removeButttonPhotoData;
  std::vector<Shared<MasterSkillPackData>> haveMasterSkillList;
  std::vector<Shared<CharaPackData>> dispCharaPackList;
  bool isChangeClone = false;
  int selectTabIndexTemporary = 0;
  std::optional<SelectCharaData> selectCharaData;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  Shared<TrainingStaticData::DayOfWeekData> dayOfWeekData;
  SceneName OnClickMoveSequenceName = SceneName::None;
  Shared<SceneArgs> OnClickMoveSequenceArgs;
  bool forceReturnTop = false;

  DeckSlotEditing& SlotEditing() { return *slotEditing_; }
  DeckSaving& Saving() { return *saving_; }
  DeckRefresh& Refresh() { return *refresh_; }

  void Update() override;
  void OnDestroy() override;

 private:
  static std::vector<Shared<MasterSkillPackData>> OwnedMasterSkills();
  // The first party of a set-up, by category.
  int FirstDeckId() const;
  void StartTopView();
  void SetupButtons();
  void OnClickButton(CguiButtonCtrl& button);
  // The go-to-battle continuation.
  void OnClickGotoBattle();

  std::unique_ptr<DeckSlotEditing> slotEditing_;
  std::unique_ptr<DeckSaving> saving_;
  std::unique_ptr<DeckRefresh> refresh_;
  Ref<Node> emptyRect_;
};
