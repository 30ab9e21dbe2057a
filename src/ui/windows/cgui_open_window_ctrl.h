// CguiOpenWindowCtrl: the one modal window: a title, a message, up to three choice buttons and a close button.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/cgui_behaviour.h"

class CguiButtonCtrl;
class CguiTextCtrl;
class ExAnimator;
class IconItemCtrl;
class IconPhotoCtrl;

// Set it up, open it, and wait for FinishedClose. Shared windows serve one caller after another, so every set-up
// replaces the callback. Its templates start from the kit's Window.
class CguiOpenWindowCtrl : public CguiBehaviour {
 public:
  MEMBER_ENUM(WINDOW_TYPE, INVALID, BASIC, NO_STONE, USE_ITEM, FOLLOW, PURCHASE_STONE, SERVER_ERROR, GET_ITEM,
              STAMINA_ITEM_SELECT, STAMINA_ITEM_SETTING, STAMINA_ITEM_USE, MONTHLYPACK, ITEM_INFO, GET_ITEM_MULTIPLE);
  MEMBER_ENUM(BTN_TYPE, NONE, POSITIVE, NEGATIVE, SELECT);
  MEMBER_ENUM(Sequence, NONE, INACTIVE, OPEN_START, OPEN_WAIT, ACTIVE, CALLBACK_ACTION, CLOSE_START, CLOSE_WAIT);
  // With two buttons, the negative one is on the left and has the index 0.
  MEMBER_ENUM(PresetType, CLOSE, NO_YES, CANCEL_OK, LR_CURSOR, OK, STORE, CANCEL_MOVE, CANCEL_SET, CLOSE_SHOP,
              NO_YES_EMPTY, REVIEW, TITLE_MENT, CLOSE_GREEN, NEXT, MAX);

  static constexpr int CLOSE_BUTTON_INDEX = -1;

  // Gets the button's index; true closes the window. Without one, or once its owner is gone, every button closes it.
  using Callback = ::Callback<bool(int)>;
  // An empty label keeps the template's.
  using ButtonList = std::vector<std::pair<BTN_TYPE, std::string>>;
  // An absent text leaves its label as it is.
  using Text = std::optional<std::string>;

  struct ChoiceButton {
    void SetActive(bool act) const;

    Ref<CguiButtonCtrl> m_Button;
    Ref<CguiTextCtrl> m_Text;
    int m_Index = 0;
    BTN_TYPE m_Type = BTN_TYPE::NONE;
    std::optional<float> authoredX;
  };

  static const ButtonList& GetButtonPreset(PresetType type);

  // One button stands in the centre, two stand left and right. Without a list, or with more than three, they stay.
  void Setup(const Text& titleText, const Text& massageText, const std::optional<ButtonList>& buttonList,
             bool isDispClose, Callback callback = nullptr, ::Callback<> finishedCloseCb = nullptr);
  void Setup(const Text& titleText, const Text& massageText, PresetType preset, bool isDispClose,
             Callback callback = nullptr, ::Callback<> finishedCloseCb = nullptr) {
    Setup(titleText, massageText, GetButtonPreset(preset), isDispClose, std::move(callback),
          std::move(finishedCloseCb));
  }
  void RegistCallback(Callback callback) { m_CallBack_ = std::move(callback); }

  // The set-ups of special templates. One that is for a type of window does nothing on another.

  void SetupByNoStone(int needStoneNum, int useItemId, Callback callback);
  // `isPurchaseConfirm` marks a confirmation that spends; the window looks the same either way.
  void SetupByUseItem(const Text& titleText, const Text& massageText, Callback callback, int needNum, int haveNum,
                      bool isPurchaseConfirm = false);
  // These report 1 for the left button, 2 for the right one and 3 for a fourth.
  void SetupByStaminaSelect(Callback callback) {
    StaminaSetupCommon(WINDOW_TYPE::STAMINA_ITEM_SELECT, std::move(callback));
  }
  void SetupByStaminaSetting(Callback callback) {
    StaminaSetupCommon(WINDOW_TYPE::STAMINA_ITEM_SETTING, std::move(callback));
  }
  void SetupByStaminaUse(Callback callback) { StaminaSetupCommon(WINDOW_TYPE::STAMINA_ITEM_USE, std::move(callback)); }
  void SetupByQuestSkip(Callback callback);
  void SetupByPurchaseStone(Callback callback);
  void SetupByMonthlyPack(Callback callback);
  // Disagree is 0, agree 1, and the link to the terms 2. CloseTerms gives the shared window its look back.
  void SetupTerms(Callback callback);
  void CloseTerms();
  void SetupTitleGraphic();
  void SetupPelkaBoardResetCheck(Callback callback) { SetupThreeButtons(WINDOW_TYPE::USE_ITEM, std::move(callback)); }
  void SetupButtonOnly(Callback callback) { SetupThreeButtons(WINDOW_TYPE::BASIC, std::move(callback)); }

  // For the ITEM_INFO window (ui/item_windows). The first describes an item, and keeps the callback; the others ask
  // about one.
  void SetupItemInfo(int itemId);
  void SetupItemInfo(int itemId, bool disableBestFit, const Text& titleText, const Text& massageText,
                     const std::optional<ButtonList>& buttonList, bool isDispClose, Callback callback = nullptr,
                     ::Callback<> finishedCloseCb = nullptr);
  void SetupItemInfoNeedIconPhotoCtrl(const IconPhotoCtrl& ipc, bool disableBestFit, const Text& titleText,
                                      const Text& massageText, const std::optional<ButtonList>& buttonList,
                                      bool isDispClose, Callback callback = nullptr,
                                      ::Callback<> finishedCloseCb = nullptr);

  // Honoured only when the window is closed at its next step.
  void Open() { m_ReqSequence_ = Sequence::OPEN_START; }
  void ForceOpen() { m_Sequence_ = Sequence::OPEN_START; }
  // Closes an open window without a choice; the finished-close callback still runs.
  void ForceClose();
  bool FinishedOpen() const { return m_Sequence_ == Sequence::ACTIVE; }
  // Still true between Open and the window's next step.
  bool FinishedClose() const { return m_Sequence_ == Sequence::INACTIVE; }
  bool StartOpenAnim() const { return m_Sequence_ == Sequence::OPEN_WAIT; }
  // Closed, and not about to open.
  bool IsIdle() const { return FinishedClose() && m_ReqSequence_ != Sequence::OPEN_START; }

  // The window routes the clicks of its own buttons here.
  void OnClickButton(Ref<Node> button);
  void SetupCloseBtnAndroidBackKey();

  WINDOW_TYPE windowType() const { return m_windowType; }
  // By slot: 0 left, 1 centre, 2 right.
  std::vector<ChoiceButton>& Choices();
  Node& choiceR();
  RectTransform& GetButtonRectTransform(int btnIndex);
  RectTransform& GetCloseButtonRectTransform() const { return m_BtnCloseObj->GetRect(); }

  void OnCreate() override;
  void OnStart() override { Step(); }
  void Update() override { Step(); }

  WINDOW_TYPE m_windowType = WINDOW_TYPE::BASIC;
  // Active only while the window is open or moving.
  Ref<Node> m_BaseObject;
  Ref<Node> m_WindowRectTransform;
  // With the states "Open" and "Close".
  Ref<ExAnimator> m_animation;
  std::vector<Ref<CguiButtonCtrl>> m_BtnChoiceObj;
  // Each of these may be absent.
  Ref<Node> m_BtnCloseObj;
  Ref<CguiTextCtrl> m_TitleText;
  // The bar behind the title, shown only while there is a title to show in it.
  Ref<Node> m_TitleBar;
  Ref<CguiTextCtrl> m_MassageText;
  Ref<Node> m_UserInfoContent;
  // Put back to the top at every opening.
  std::vector<Ref<Node>> m_ScrollViewContentList;
  FIELDS(m_windowType, m_BaseObject, m_WindowRectTransform, m_animation, m_BtnChoiceObj, m_BtnCloseObj, m_TitleText,
         m_TitleBar, m_MassageText, m_UserInfoContent, m_ScrollViewContentList);

 private:
  void Step();
  void TakeClick();
  void SetTexts(const Text& title, const Text& message) const;
  void ShowClose(bool shown) const;
  void ShowSlots(bool sides, bool centre);
  void SetSideChoices(int leftIndex, int rightIndex);
  static void SettingChoiceButton(ChoiceButton& button, const ButtonList::value_type& data, int index);
  // The last step of every set-up.
  void Arm(Callback callback);
  void StaminaSetupCommon(WINDOW_TYPE type, Callback callback);
  void SetupThreeButtons(WINDOW_TYPE type, Callback callback);
  void StyleCentreAsLink(bool asLink);
  // Gives the icon, which the caller sets up.
  IconItemCtrl& SetupItemInfoInternal(int itemId, bool disableBestFit);

  std::vector<ChoiceButton> m_BtnChoice_;
  Callback m_CallBack_;
  ::Callback<> m_FinishedCloseCallBack_;
  Sequence m_Sequence_ = Sequence::INACTIVE;
  Sequence m_ReqSequence_ = Sequence::NONE;
  Ref<Node> m_LastTouchButton_;
  int m_SelectButtonIndex_ = 0;
};

using PresetType = CguiOpenWindowCtrl::PresetType;
