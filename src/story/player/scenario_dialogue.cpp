/*
 * Turns the script's speech and narration rows into text, frames, pop-ups and sounds, and fills
 * the log's rows. A speech row runs in a fixed order: reset the window and set the text, move the
 * cast, log the line and show the name, then pick a frame by where the speaker now stands. Speech
 * and narration both store the script counter in the shared play state and add to its log list.
 * The log window is drawn from that list when its scroll list asks for a row, so the player's name
 * and the ruby are worked out then.
 */
#include "story/player/scenario_dialogue.h"

#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "story/player/scenario_cast.h"
#include "story/player/scenario_rules.h"
#include "story/player/story_text.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using TYPE = ScenarioDefine::TYPE;
using SERIF_TYPE = ScenarioDefine::SERIF_TYPE;
using TEXT_EFFECT_TYPE = ScenarioDefine::TEXT_EFFECT_TYPE;

constexpr const char* kIconPath = "Texture2D/Icon_Chara/Chara/";
constexpr const char* kShakeVertical = "SHAKE_V";
constexpr const char* kShakeHorizontal = "SHAKE_H";
constexpr const char* kCloudPopUp = "02_CMN";
constexpr const char* kNeedlePopUp = "03_CMN";
constexpr int kIntroducePosition = static_cast<int>(ScenarioDefine::CHARA_POSITION::INTRODUCE);
// A log entry's line moves up by this much to make room for a ruby line above it.
constexpr float kLogRubyRise = 10;
constexpr float kLogSpacing = 0.8F;
// The label's lines sit by the sizes of their letters, so a half-size ruby line needs this much to clear its base.
constexpr float kLogRubySpacing = 0.9F;

}  // namespace

ScenarioDialogue::ScenarioDialogue(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioCast& cast)
    : play_(play), screen_(screen), cast_(cast) {
  ScenarioGUIView& gui = screen_.gui;
  // The background and the close button share one handler; the end button has its own, and each
  // handler checks the mode before acting.
  gui.LogBg->GetOrAdd<CguiTouchTrigger>().AddListener({this, &ScenarioDialogue::ClickLog});
  gui.mLogEnd->AddOnClickListener(Callback<>{this, &ScenarioDialogue::ClickLogEnd});
  gui.mLogEnd->androidBackKeyTarget = true;
  gui.mLogClose->AddOnClickListener(Callback<>{this, &ScenarioDialogue::ClickLog});
  gui.LogScroll->onStartItem.Add({this, &ScenarioDialogue::SetupLog});
  gui.LogScroll->onUpdateItem.Add({this, &ScenarioDialogue::SetupLog});
  gui.mLogEnd->GetNode().SetActive(false);
  gui.mLogWindow->SetActive(false);
  gui.mKomado->GetNode().SetActive(false);
  gui.mNarration->GetNode().SetActive(false);
  gui.mPhoto->GetNode().SetActive(false);
  gui.mSerifAnim->ExInit();
  ResetGUIShows();
}

// Rows of other types pass through with no effect.
void ScenarioDialogue::DoOrder(const ScenarioRowData& data) {
  switch (data.mType) {
    case TYPE::SERIF:
      DoOrderSerif(data);
      break;
    case TYPE::SERIF_VEYLA:
      DoOrderSerifVeyla(data);
      break;
    case TYPE::NARRATION:
      DoOrderNarration(data);
      break;
    case TYPE::SERIF_OFF:
      DoOrderSerifOff();
      break;
    default:
      break;
  }
}

StoryText ScenarioDialogue::CheckSerif(std::string_view serif) const {
  return StoryTexts::WithPlayerName(serif, play_.userName);
}

// The narration box, the log and mSerifCharaID are left alone, so after a SERIF_OFF row the same
// speaker's next plain line still skips its pop-up.
void ScenarioDialogue::ResetGUIShows() {
  ScenarioGUIView& gui = screen_.gui;
  for (const Ref<Node>& form : {gui.mSerifImage_normal, gui.mSerifImage_needle, gui.mSerifImage_cloud}) {
    form->SetActive(false);
  }
  gui.mSerifChara->SetActive(false);
  gui.mSerifText->GetNode().SetActive(false);
  gui.mSerifTextJpn->GetNode().SetActive(false);
  gui.mImgVeylaObj->SetActive(false);
  gui.mTitleObj->GetNode().SetActive(false);
}

void ScenarioDialogue::DoOrderSerifOf(const ScenarioRowData& data, bool veyla) {
  // Must come first: it hides the name plate and the icon, which the lines below turn on again.
  SetSerifCommon(data);
  ScenarioGUIView& gui = screen_.gui;
  const std::string name = SerifChara(data);
  gui.mSerifChara->SetActive(!name.empty());
  gui.Txt_name->SetText(name);
  const auto& speakers = play_.Script().veylaDatas;
  // The icon needs an entry in veylaDatas; an id outside that list leaves it hidden and the line
  // still shows.
  const bool icon = veyla && data.mSerifCharaID >= 0 && HasIndex(speakers, data.mSerifCharaID);
  gui.mImgVeylaObj->SetActive(icon);
  if (icon) gui.Icon_Chara->SetRawImage(kIconPath + speakers[data.mSerifCharaID].model);
  SetSerifFrame(data, veyla);
  play_.mSerifCtrl = play_.mScriptCnt;
}

void ScenarioDialogue::SetSerifCommon(const ScenarioRowData& data) {
  ResetGUIShows();
  ScenarioGUIView& gui = screen_.gui;
  gui.mSerifText->GetNode().SetActive(true);
  gui.mSerifText->SetCurrentText(CheckSerif(data.mStrParams[0]), data.mIntParams[2], play_.writerSpeed);
  const std::string& second = data.mStrParams[2];
  gui.mSerifTextJpn->GetNode().SetActive(!second.empty());
  // Only the layout's text lines are kept, so ruby in the second text is dropped.
  if (!second.empty()) gui.mSerifTextJpn->SetText(Join(StoryTexts::CheckText(CheckSerif(second)).txt, "\n"));
  // Before SetSerifFrame, which asks the cast for the speaker's place: a row that moves its
  // speaker gets the tail for the new place.
  cast_.OrderCharacter(data);
  const std::string sound = ScenarioRules::SoundOf(data.mIntParams[4], play_.Script().seSheetList).name;
  if (!sound.empty()) SoundManager::Play(sound);
  // Played as well as the sound above, not instead of it; a row may have both.
  if (!data.mStrParams[1].empty()) SoundManager::Play(data.mStrParams[1]);
}

std::string ScenarioDialogue::SerifChara(const ScenarioRowData& data) {
  std::string name = ScenarioRules::SpeakerOf(play_.Script(), data);
  play_.AddLog(name, ScenarioRules::LoggedTextOf(data));
  return name;
}

void ScenarioDialogue::ShowForm(Node& form, const std::string& suffix) {
  form.SetActive(true);
  // Every string ends with an empty suffix, so without the first test a place with no arrows would
  // show all the tails. A suffix of "_L" shows just the children whose names end in "_L".
  for (const Ref<Node>& tail : form.Children()) tail->SetActive(!suffix.empty() && tail->Name().ends_with(suffix));
}

// The needle and cloud forms and both shakes animate on every line; a plain line animates only
// when the speaker changes. A null place gives no tail, and no pop-up in the plain form.
void ScenarioDialogue::SetSerifFrame(const ScenarioRowData& data, bool isVeyla) {
  ScenarioGUIView& gui = screen_.gui;
  const int p = isVeyla ? kIntroducePosition : cast_.SpeakerPosition(data.mSerifCharaID);
  const CharaPosition* place = cast_.PositionAt(p);
  const auto form = static_cast<SERIF_TYPE>(data.mIntParams[0]);
  std::string popUp;
  bool forced = true;
  if (form == SERIF_TYPE::NEEDLE) {
    gui.mSerifImage_needle->SetActive(true);
    popUp = kNeedlePopUp;
  } else {
    const std::string suffix = place && !isVeyla && !place->arrows.empty() ? "_" + place->arrows : "";
    if (form == SERIF_TYPE::CLOUD) {
      ShowForm(*gui.mSerifImage_cloud, suffix);
      popUp = kCloudPopUp;
    } else {
      ShowForm(*gui.mSerifImage_normal, suffix);
      popUp = place && !place->shake.empty() ? "01_" + place->shake : "";
      forced = false;
    }
  }
  const auto effect = static_cast<TEXT_EFFECT_TYPE>(data.mIntParams[1]);
  if (effect == TEXT_EFFECT_TYPE::SHAKE) {
    // Forgets the speaker, so the next plain line pops up even from the same one.
    mSerifCharaID = -1;
    gui.mSerifAnim->ExPlayAnimation(kShakeVertical);
    return;
  }
  forced = forced || effect == TEXT_EFFECT_TYPE::SHAKE2;
  // The same speaker again in the plain window: no pop-up.
  if (!forced && mSerifCharaID == data.mSerifCharaID) return;
  const std::string state = effect == TEXT_EFFECT_TYPE::SHAKE2 ? kShakeHorizontal : popUp;
  // Speaker 3 with two plain lines pops up once; after a needle line stores -1, a third plain line
  // from 3 pops up again.
  mSerifCharaID = forced ? -1 : data.mSerifCharaID;
  if (!state.empty()) gui.mSerifAnim->ExPlayAnimation(state);
}

void ScenarioDialogue::DoOrderNarration(const ScenarioRowData& data) {
  ExAnimator& box = *screen_.gui.mNarration;
  // The opening animation plays only when the box was hidden; later narration just replaces the
  // text.
  if (!box.GetNode().IsActive()) {
    box.GetNode().SetActive(true);
    box.ExInit();
    box.ExPlayAnimation(ExCguiStatus::START);
  }
  screen_.gui.mNarrationText->SetCurrentText(CheckSerif(data.mStrParams[0]), 0, play_.writerSpeed);
  // Logged as written in the script; SetupLog puts in the player's name when it draws the row.
  play_.AddLog(ScenarioPlayState::kNarrationName, data.mStrParams[0]);
  play_.mNarrationCtrl = play_.mScriptCnt;
}

void ScenarioDialogue::OpenLog(bool summary) {
  ScenarioGUIView& gui = screen_.gui;
  gui.mLogWindow->SetActive(true);
  gui.mLogEnd->GetNode().SetActive(summary);
  gui.mLogClose->GetNode().SetActive(!summary);
  const int count = static_cast<int>(play_.logList.size());
  // With 12 entries the player's log opens at index 11; with none, max turns -1 into 0.
  gui.LogScroll->Setup(count, summary ? 0 : std::max(0, count - 1));
}

void ScenarioDialogue::CloseLog() { screen_.gui.mLogWindow->SetActive(false); }

// Clears only the flag; hiding the window is CloseLog's work. While mIsStory is set this does
// nothing, so a touch on the background can't dismiss the log and the end button must be used.
void ScenarioDialogue::ClickLog() {
  if (!screen_.skip.mIsStory) screen_.plyBtns.bLogWindowShow = false;
}

void ScenarioDialogue::ClickLogEnd() {
  if (screen_.skip.mIsStory) screen_.plyBtns.bLogWindowShow = false;
}

// Rows are pooled, so one node shows many entries in turn and everything that varies must be set
// on each call.
void ScenarioDialogue::SetupLog(int index, Node& go) {
  auto* cached = FindWhere(rows_, [&](const LogRow& row) { return row.node == Ref(go); });
  if (!cached) {
    ScenarioLogRowView view(go);
    // Read once, before any rise is applied. Reading it on each call would add the rise again and
    // again: a line at -20 goes to -10 with ruby and must return to -20 without it.
    const float y = view.Txt_Serif->GetNode().GetRect().AnchoredPosition().y;
    cached = &rows_.emplace_back(LogRow{.node = go, .view = std::move(view), .lineY = y});
  }
  // Points into rows_, which may reallocate when a row is added, so it must not be kept beyond
  // this call.
  ScenarioLogRowView& row = cached->view;
  // An index outside the log draws an empty entry.
  const ScenarioLogEntry entry = HasIndex(play_.logList, index) ? play_.logList[index] : ScenarioLogEntry{};
  const StoryTexts::LogLayout layout = StoryTexts::CheckText(CheckSerif(StoryTexts::SizeCut(entry.text)));
  const bool narration = entry.name == ScenarioPlayState::kNarrationName;
  row.Narration->SetActive(narration);
  row.Normal->SetActive(!narration);
  CguiTextCtrl& text = narration ? *row.NarrationText : *row.Txt_Serif;
  const bool ruby = !layout.rub.empty();
  if (!narration) {
    ui::Label& name = row.Txt_CharaName->GetLabel();
    row.Txt_CharaName->SetText(entry.name);
    // A name with a line break is shrunk to fit; others let the label grow.
    CguiTextCtrl::SetOverflowTypeOptions(name,
                                         HasText(entry.name, "\n") ? CguiTextCtrl::OverflowTypeOptions::ShrinkContents
                                                                   : CguiTextCtrl::OverflowTypeOptions::ResizeFreely,
                                         name.FontSize());
    Vec2 place = text.GetNode().GetRect().AnchoredPosition();
    place.y = cached->lineY + (ruby ? kLogRubyRise : 0);
    text.GetNode().GetRect().SetAnchoredPosition(place);
  }
  ui::Label& label = text.GetLabel();
  // Set in both cases, or a reused row would keep the spacing of its last entry.
  label.SetLineSpacing(ruby ? kLogRubySpacing : kLogSpacing);
  text.SetText(StoryTexts::JoinLayout(layout, static_cast<int>(label.FontSize())));
}
