// The battle tutorial's script as plain data and rules: what each step shows when it starts (a picture panel or a
// guide's lines), what a step without one does (the cards that it scripts, the one input that it allows, the widget
// that it frames), and the small decisions of the director's states.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/rules/state/tutorial_step.h"
#include "data/chara/chara_def.h"
#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"

namespace battle {

// The names that the guide's lines speak of, which belong to the game's world and not to the code.
struct TutorialBattleNames {
  std::string teacher;      // who gives the extra lessons
  std::string guide;        // who explains the first battle
  std::string partner;      // the player's partner in the last two battles
  std::string specialMove;  // the attack that spends the gathered MP
  std::string chain;        // like commands given one after another
  RECORD(teacher, guide, partner, specialMove, chain);
};
inline constexpr std::string_view kTutorialNamesPath = "Tutorial/TutorialBattleNames";

// A step's entry: a picture panel (its number), or a guide's message: the speaker's icon number and the lines, shown
// one at a time.
struct TutorialInfo {
  std::string panel;
  std::string icon;
  std::vector<std::string> lines;
  bool IsPanel() const { return !panel.empty(); }
};
// None for a step that shows nothing of its own.
std::optional<TutorialInfo> TutorialInfoOf(TutorialStep step, const TutorialBattleNames& names);
// The words of a step that waits for one tap and has no entry of its own: who says it and the line that tells what to
// tap. They show until the step is over, and wait for no touch. None for the steps that keep the words before them.
// `button` is the label of the button that the step points at: words that name a button take its name from there, so
// that they name the button that the pointer shows.
std::optional<TutorialInfo> TutorialCaptionOf(TutorialStep step, const TutorialBattleNames& names,
                                              std::string_view button = {});
std::string TutorialPanelPath(std::string_view panel);
std::string TutorialIconPath(std::string_view icon);

// Where the message box of every guide's message stands.
inline constexpr float kMessageX = 200;
inline constexpr float kMessageY = 500;
// The words of a tap step stand higher, over the battle's counters, so that the row of the cards chosen so far shows
// whole below them.
inline constexpr float kCaptionY = 548;
// The message box's size, and the top of the order cards over the deck, from the foot of the 1280x720 area.
inline constexpr float kMessageWidth = 720;
inline constexpr float kMessageHeight = 144;
inline constexpr float kOrderCardsTop = 280;
// Where the foot of a tap step's words stands, from the foot of the 1280x720 area, given the places of the panels that
// show (the master skill's panel while its swaps are chosen): at kCaptionY, unless a panel reaches into that place,
// whose title the words would hide; then just below the lowest of those panels, as long as the words stay clear of the
// order cards; where there is no room for them there, at kCaptionY all the same.
float CaptionYOf(std::span<const Rect> panels);

// The widgets that the director frames or points at.
NAMED_ENUM(TutorialMark, None, ActionChain, WildPowerTotal, BeatChain, ActionInfo, Card, Arts3, FieldRect, ActionGauge,
           SkillButton, SkillInfoButton, WindowYes);

// The first frame of a message step; None hides it.
TutorialMark MessageFrameOf(TutorialStep step);
// The message steps that interrupt an attack: the battle's time stands still while they are up, and when their lines
// are done the attack goes on without the director.
bool InterruptsAttack(TutorialStep step);
// The one message whose last line ends it without a touch, and which stays up into the next step.
bool KeepsMessageUp(TutorialStep step);
// The one message step in which touching the third member's card or arts area turns the message's page.
bool ForwardsThirdCardTouch(TutorialStep step);

// What the mask does in a step without an entry.
enum class TutorialMaskChange { kLeave, kOff, kBlack };
// The extra-action points that a step gives the party.
enum class TutorialAddAction { kLeave, kHalf, kFull };

// What a step without an entry does when it starts, and the state that follows it.
struct TutorialAction {
  // The kinds of the next order cards, first first; a leading BEAT is added for a member in deck slot 1.
  std::vector<CharaDef::OrderCardType> order;
  bool leadingBeat = false;
  // The one order card, arts card, gauge or button that the step allows.
  int card = 0;
  int arts = 0;
  bool add = false;
  bool skill = false;
  TutorialMaskChange mask = TutorialMaskChange::kLeave;
  TutorialMark frame0 = TutorialMark::None;
  TutorialMark frame1 = TutorialMark::None;
  TutorialMark cursor = TutorialMark::None;
  // Whether the cursor is hidden (when it points at nothing).
  bool hideCursor = false;
  TutorialAddAction addAction = TutorialAddAction::kLeave;
  // The member of deck slot 3 gets its whole MP.
  bool fullMpSlot3 = false;
  Tutorial next = Tutorial::NONE;
  float timer = 0;
};
TutorialAction TutorialActionOf(TutorialStep step);

// The field's rectangle that the waiting-skill lesson frames, in the field camera's view.
inline constexpr float kFieldRectX = 30;
inline constexpr float kFieldRectY = 180;
inline constexpr float kFieldRectWidth = 220;
inline constexpr float kFieldRectHeight = 360;

// The order cards of a step, with the leading BEAT where deck slot 1 has a member.
std::vector<CharaDef::OrderCardType> ScriptedOrder(const TutorialAction& action, bool slotOneHasMember);

// A touch on a picture panel counts once it has been up this long.
inline constexpr float kPanelTouchDelay = 0.5F;
bool PanelTouchCounts(float tutorialTime, bool touchedPanel);

// The state after a guide's message has shown its last line.
Tutorial AfterMessage(TutorialStep step);

// The end steps: the first two battles hand the player on to the tutorial's next step, the last two let the battle go
// on without the director.
bool IsEndStep(TutorialStep step);
bool HandsOnAtEnd(TutorialStep step);

}  // namespace battle
