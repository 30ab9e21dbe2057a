/*
 * Builds the binding panel and runs a binding as a routine. A click on a way starts Bind, which
 * asks for consent, obtains a token from the outside sign-in, asks again, sends the token to the
 * bind centre and shows the verdict. Success alone sets the way's flag in LoginWayFlags, from
 * which UpdateBindButtonState decides which buttons show. Init must come first, as it fills the
 * mask, the sign-in windows and the rows that the other methods use.
 */
#include "account/bind/sel_bind_ctrl.h"

#include "account/AuthSystem/third_party_bind.h"
#include "account/login_way/login_way_flags.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using HX::LoginWay;
using HX::GameModel::BindCenter::BindCenterResult;

// A way of binding: its row, and the button that starts it.
struct BindRow {
  Ref<Node> row;
  Ref<CguiButtonCtrl> button;
};

struct BindMenuView : View<BindMenuView> {
  static constexpr ViewPlace kPlaces[] = {{"Prefabs/GUI_Menu_Bind", ""}};
  using View::View;

  Ref<Node> Mask = Bind("Window/Base/Mask");
  Ref<Node> Background = Bind("Window/Base/Window/Background");
  // In the order of kRowWays.
  std::array<BindRow, 4> rows = {
      BindRow{Bind("Window/Base/Window/Google"), Bind<CguiButtonCtrl>("Window/Base/Window/Google/Btn_Google")},
      BindRow{Bind("Window/Base/Window/Line"), Bind<CguiButtonCtrl>("Window/Base/Window/Line/Btn_Line")},
      BindRow{Bind("Window/Base/Window/Phone"), Bind<CguiButtonCtrl>("Window/Base/Window/Phone/Btn_Phone")},
      BindRow{Bind("Window/Base/Window/Apple"), Bind<CguiButtonCtrl>("Window/Base/Window/Apple/Btn_Apple")}};
};

// Matches BindMenuView::rows by index, so a new way needs its row at the same place there.
constexpr std::array kRowWays{LoginWay::Google, LoginWay::Line, LoginWay::PhoneNumber, LoginWay::Apple};
// This edition has no Apple sign-in; the panel shrinks and the other rows sink by this much.
constexpr float kAppleGap = 50;

std::string Verdict(BindCenterResult result) {
  switch (result) {
    case BindCenterResult::Success:
      return "綁定成功";
    // An identity that belongs to another game account counts as a refusal here; this screen does
    // not take that account over, as TitleLogin does.
    case BindCenterResult::InheritanceSuccess:
    case BindCenterResult::ThridPartyAlreadyBind:
      return "請登入其他未綁定的帳號";
    default:
      return "帳號錯誤";
  }
}

}  // namespace

void SelBindCtrl::Init() {
  const BindMenuView view(Resources::Instantiate("Prefabs/GUI_Menu_Bind", GetNode()));
  signIn_ = OutsideSignIn::Create(GetNode());
  mask_ = view.Mask;
  mask_->SetActive(false);

  RectTransform& background = view.Background->GetRect();
  background.SetSizeDelta(background.SizeDelta() - Vec2(0, kAppleGap));
  for (std::size_t index = 0; index < kRowWays.size(); ++index) {
    const LoginWay way = kRowWays[index];
    const BindRow& row = view.rows.at(index);
    row.row->SetActive(way != LoginWay::Apple);
    // Moves down: a row at height 120 ends at 70. The hidden Apple row moves too, which does not
    // show.
    row.row->SetLocalPosition(row.row->LocalPosition() - kUp * kAppleGap);
    row.button->AddOnClickListener(Callback<>(this, [this, way] { OnClickButton(way); }));
    rows_.push_back({way, row.button});
  }
  UpdateBindButtonState();
}

void SelBindCtrl::AbandonBinding() {
  // Stopped before the windows close, so that the routine cannot take their closing for an answer
  // and go on.
  flow_.Stop();
  for (const auto& window : GetNode().GetAllInChildren<CguiOpenWindowCtrl>()) window->ForceClose();
}

void SelBindCtrl::UpdateBindButtonState() {
  for (const Row& row : rows_) row.button->GetNode().SetActive(!LoginWayFlags::IsBound(row.way));
}

void SelBindCtrl::OnClickButton(LoginWay loginWay) {
  if (!flow_) flow_ = StartRoutine(Bind(loginWay));
}

Routine SelBindCtrl::Bind(LoginWay loginWay) {
  // Takes the mask away on each way out of the routine. It holds its own reference and tests it,
  // because the routine may end after the node is gone.
  const ScopeGuard hideMask([mask = mask_] {
    if (mask) mask->SetActive(false);
  });
  mask_->SetActive(true);
  if (!co_await Agrees("帳號綁定後，無法自行解除！")) co_return;
  const std::string token = co_await signIn_.ObtainToken(loginWay);
  if (token.empty()) co_return;
  if (!co_await Agrees("是否要進行帳號綁定？")) co_return;

  const auto answer = co_await ThirdPartyBind::ThirdPartyBindRequest(token, signIn_.MessageWindow);
  // Tested before Result, because a response that was never filled in has Success as its default
  // Result; the empty account is what marks a failed request.
  if (answer.Account.empty()) co_return co_await Confirm("連線錯誤");
  co_await Confirm(Verdict(answer.Result));
  if (answer.Result == BindCenterResult::Success) LoginWayFlags::SetBound(loginWay, true);
  co_await Until([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); });
  UpdateBindButtonState();
}

Task<bool> SelBindCtrl::Agrees(std::string message) {
  co_return co_await AskIn(signIn_.MessageWindow, std::nullopt, message, PresetType::CANCEL_OK) == kYes;
}

Routine SelBindCtrl::Confirm(std::string message) { return TellIn(signIn_.MessageWindow, "確認", std::move(message)); }

Routine SelBindCtrl::Leave() {
  co_await NextFrame();
  CanvasManager::HdlCmnMenu().MoveSceneByMenu(SceneName::SceneOtherMenuTop);
}
