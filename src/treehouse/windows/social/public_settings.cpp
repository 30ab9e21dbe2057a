/*
 * Fills the public tab's labels and stamp rows and runs the routines that change the room's name,
 * comment and visibility. A routine closes the social window, opens its own small one and waits
 * for the button callback to record the answer in `choice_`. A change goes to the server as a full
 * set of the three values, and the labels are then written again from `Info()`. `choice_` is
 * shared by the three windows, so two of these routines must not run at once.
 */
#include "treehouse/windows/social/public_settings.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/view.h"
#include "treehouse/windows/social/social_texts.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

using PublicType = TreeHousePublicInfo::PublicType;
using Preset = CguiOpenWindowCtrl::PresetType;

// A toggle's index when it is on.
constexpr int kOn = 1;

// What tells the name and the comment apart.
struct TextField {
  // False for the name: an empty one is turned back in the window and no request is sent.
  bool mayBeEmpty;
  // The refusal's text; empty keeps the window's own.
  std::string_view refused;
  // Rewrites the typed text at the end of each edit, before a confirmation reads the field.
  std::string (*modified)(std::string_view);
};
// Indexed by `Field`, so the entries must keep the enum's order: 0 is the name, 1 the comment.
constexpr TextField kFields[] = {{false, "無法使用這個名稱", &PrjUtil::ModifiedRoomName},
                                 {true, "", &PrjUtil::ModifiedComment}};

// The windows of the fields, in the order of kFields.
struct FieldWindowsView : View<FieldWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", ""}};
  using View::View;
  Ref<Node> name = Bind("RoomeNameWindow");
  Ref<Node> comment = Bind("AppealCommentWindow");
};

}  // namespace

// `panel` is kept as a reference, not copied, so it must outlive this object.
PublicSettings::PublicSettings(Node& windowPanel, const PublicPanel& panel, Callback<> reopen, Callback<> close,
                               Callback<bool()> socialOpened)
    : panel_(panel),
      WIN_NAME(*FieldWindowsView(windowPanel).name),
      WIN_COMMENT(*FieldWindowsView(windowPanel).comment),
      conf_(WIN_OPENCONF::PlaceIn(windowPanel)),
      reopen_(std::move(reopen)),
      close_(std::move(close)),
      socialOpened_(std::move(socialOpened)) {
  // The size after the push is the row's stamp id: the first row gets icon 1, the eighth icon 8.
  for (const StampPointRow& row : panel.stamps) {
    stamp_.push_back(row);
    row.Texture_Item->SetRawImage(stampIcon(static_cast<int>(stamp_.size())));
  }
  for (const Field field : {kName, kComment}) {
    const TextWindow& window = field == kName ? WIN_NAME : WIN_COMMENT;
    const auto modified = kFields[field].modified;
    const Ref<ui::InputField> input = window.inputField;
    const Ref<CguiTextCtrl> error = window.errorMessage;
    // The refs are captured by value because these locals end with each pass of the loop, while
    // the listener stays with the field.
    input->onEndEdit.Add({this, [input, error, modified](const std::string& text) {
                            input->SetTextSilently(modified(text));
                            // The end of an edit takes away the message about the text before it.
                            error->GetNode().SetActive(false);
                          }});
  }
  for (const Ref<CguiToggleButtonCtrl>& toggle : {conf_.btnOpen, conf_.btnFollower, conf_.btnPrivate})
    toggle->AddOnClickListener({this, &PublicSettings::OnClickOpenConf});
}

// Puts a default info into the data manager when there is none, so callers can always take a
// reference. That reference lasts only as long as the manager keeps this object, which is why the
// routines call again after a wait instead of holding on to it.
TreeHousePublicInfo& PublicSettings::Info() {
  Shared<TreeHousePublicInfo>& info = DataManager::DmTreeHouse().PublicInfo;
  if (!info)
    info = MakeShared<TreeHousePublicInfo>(Protocol::MasterRoomPublicInfo{},
                                           std::vector<Protocol::MasterRoomStampPoint>{});
  return *info;
}

void PublicSettings::SetOpenConf() const {
  const TreeHousePublicInfo& info = Info();
  // The player's own texts, but they reach these labels only through the server's word check.
  panel_.name->SetText(ui::EscapeMarkup(info.houseName));
  panel_.comment->SetText(ui::EscapeMarkup(info.houseComment));
  panel_.openConf->SetText(PublicTypeText(info.publicType));
}

void PublicSettings::ShowStampPoints() const {
  const TreeHousePublicInfo& info = Info();
  for (std::size_t k = 0; k < stamp_.size(); ++k) {
    const int stampId = static_cast<int>(k) + 1;
    // Null when the list has no entry for this stamp; its row then shows zero in all three places.
    const auto* points =
        FindWhere(info.receiveStampList, [stampId](const auto& one) { return one.stampId == stampId; });
    const StampPointRow& row = stamp_.at(k);
    row.total->SetText(AmountText(points ? points->totalPoint : 0));
    row.week->SetText(AmountText(points ? points->monthlyPoint : 0));
    row.today->SetText(AmountText(points ? points->dailyPoint : 0));
  }
}

bool PublicSettings::Closed() const {
  return WIN_NAME.win->FinishedClose() && WIN_COMMENT.win->FinishedClose() && conf_.win->FinishedClose();
}

// Loops until the player cancels or the server takes the text; a refused text stays in the field
// to be corrected. `kind` and `window` may be held across the waits, since they refer to a
// constant and to members.
Routine PublicSettings::TextOpen(Field field) {
  const TextField& kind = kFields[field];
  const TextWindow& window = field == kName ? WIN_NAME : WIN_COMMENT;
  close_();
  // A confirmation keeps the window open until the server has taken the text.
  window.win->Setup(std::nullopt, std::nullopt, Preset::CANCEL_OK, true, {this, [this](int index) {
                                                                            // Index 0 is a cancel and returns true, which lets
                                                                            // the window close; index 1 is a confirmation and
                                                                            // returns false.
                                                                            choice_ = {true, index > 0};
                                                                            return index < 1;
                                                                          }});
  window.win->Open();
  const TreeHousePublicInfo& info = Info();
  window.inputField->SetTextSilently(field == kName ? info.houseName : info.houseComment);
  window.errorMessage->GetNode().SetActive(false);
  co_await Until([&window] { return window.win->FinishedOpen(); });
  // `choice_` may still hold the answer given to an earlier window; without the reset the first
  // wait below would end at once on it.
  choice_ = {};
  // Read before the loop writes to the label, as the comment's refusal exists only as the window's
  // own text.
  const std::string refused = kind.refused.empty() ? window.errorMessage->Text() : std::string(kind.refused);
  while (true) {
    co_await Until([this] { return choice_.made; });
    // The callback has already let the window close, so only the social window has to come back.
    if (!choice_.confirmed) {
      reopen_();
      break;
    }
    // Cleared before the text is judged, so that after a refusal the loop waits for a new press.
    choice_ = {};
    const std::string typed = window.inputField->Text();
    if (typed.empty() && !kind.mayBeEmpty) {
      window.errorMessage->SetText("請輸入名字");
      window.errorMessage->GetNode().SetActive(true);
      continue;
    }
    DataManagerTreeHouse& house = DataManager::DmTreeHouse();
    // The request carries all three values; the two that are not being edited are sent as they
    // stand.
    if (field == kName) {
      house.RequestActionUpdatePublicInfo(typed, Info().houseComment, Info().publicType);
    } else {
      house.RequestActionUpdatePublicInfo(Info().houseName, typed, Info().publicType);
    }
    // The success flags were cleared before the request, so a refused one reads as not taken.
    co_await RequestsAnswered();
    if (field == kName ? house.PublicNameUpdateSuccess : house.PublicCommentUpdateSuccess) {
      SetOpenConf();
      // Needed because the callback held the window open on the confirmation.
      window.win->ForceClose();
      reopen_();
      break;
    }
    window.errorMessage->SetText(refused);
    window.errorMessage->GetNode().SetActive(true);
  }
  // The routine counts as running until the social window is open again.
  co_await Until([this] { return socialOpened_(); });
}

// Unlike the text windows, this one closes on either button, and the toggles are read afterwards.
Routine PublicSettings::ConfOpen() {
  close_();
  conf_.win->Setup(std::nullopt, std::nullopt, Preset::CANCEL_OK, true, {this, [this](int index) {
                                                                           choice_ = {true, index > 0};
                                                                           return true;
                                                                         }});
  conf_.win->Open();
  // A copy, so the comparison after the waits is with the value the toggles were set from.
  const PublicType current = Info().publicType;
  conf_.btnOpen->SetToggleIndex(current == PublicType::PUBLIC ? kOn : 0);
  conf_.btnFollower->SetToggleIndex(current == PublicType::FOLLOW_ONLY ? kOn : 0);
  conf_.btnPrivate->SetToggleIndex(current == PublicType::PRIVATE ? kOn : 0);
  co_await Until([this] { return conf_.win->FinishedOpen(); });
  choice_ = {};
  co_await Until([this] { return choice_.made; });
  // Private is also the result when no toggle is on.
  const PublicType chosen = conf_.btnOpen->GetToggleIndex() == kOn       ? PublicType::PUBLIC
                            : conf_.btnFollower->GetToggleIndex() == kOn ? PublicType::FOLLOW_ONLY
                                                                         : PublicType::PRIVATE;
  // Confirming the setting already in force sends nothing and just returns to the social window.
  if (choice_.confirmed && chosen != current) {
    DataManager::DmTreeHouse().RequestActionUpdatePublicInfo(Info().houseName, Info().houseComment, chosen);
    if (!co_await RequestsAnswered()) co_return;
    SetOpenConf();
  }
  reopen_();
  co_await Until([this] { return socialOpened_(); });
}

// `index` is the touched toggle's state before the touch. With followers on, touching private
// comes in as 0: the other two are set to 0 and true lets the touch go through.
bool PublicSettings::OnClickOpenConf(CguiToggleButtonCtrl& button, int index) {
  // Exactly one is on: touching it again changes nothing, touching another turns the other two off.
  if (index == kOn) return false;
  for (const Ref<CguiToggleButtonCtrl>& toggle : {conf_.btnOpen, conf_.btnFollower, conf_.btnPrivate})
    if (&*toggle != &button) toggle->SetToggleIndex(0);
  return true;
}

}  // namespace treehouse
