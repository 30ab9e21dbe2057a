// TypewriterEffect: reveals a story line character by character in one label, with its markup well-formed at every
// moment, ruby over its base on a half-size line, and the whole text at once when the player taps. A child
// "Img_Next" of the label, where the template gives one, shows once the line is whole: a tap goes on.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "story/player/story_text.h"

namespace ui {
class Label;
}

// The reveal itself, apart from the label: what is shown after each step, and the label's markup for it.
class TypewriterText {
 public:
  // `speed` is seconds a step.
  void SetCurrentText(StoryText text, float speed);
  bool IsCompleteDisplayText() const { return at_ >= text_.size(); }
  bool HasRuby() const { return rubyMode_; }
  // Reveals as many steps as the time allows; a speed of 0 reveals all.
  void Advance(float seconds);
  // One visible character or one line break, with the markup before it.
  void Step();
  // The label's text: ruby lines at half of `fontSize`, colours at the label's `alpha`, open tags closed.
  std::string Render(int fontSize, float alpha) const;

  const std::vector<std::u16string>& Lines() const { return dispText; }

 private:
  struct OpenTag {
    int order = 0;
    std::u16string closing;
  };
  // Positions are counted from the front of what is still to come.
  std::size_t Find(char16_t mark) const;
  bool StepMarkup();
  void StepCharacter();

  StoryText text_;
  std::size_t at_ = 0;
  std::vector<std::u16string> dispText;
  std::vector<std::u16string> rubyText;
  float timer = 0;
  float speed = 0;
  // By the first letter of the tag's name.
  std::map<char16_t, OpenTag> rich;
  // Above 0: base characters still to come; below 0: ruby cells still to skip.
  int ruby = 0;
  bool rubyMode_ = false;
};

class TypewriterEffect final : public Component {
 public:
  MEMBER_ENUM(SpeedMode, NORMAL, FAST, INSTANT);

  // `size` steps the font by a quarter; `spd` is the player's story speed option, SpeedMode by number.
  void SetCurrentText(StoryText text, int size, int spd);
  bool IsCompleteDisplayText() const { return reveal_.IsCompleteDisplayText(); }
  // True when the text was already whole; otherwise shows it whole and tells that the tap went to that.
  bool ClickScreen();
  const TypewriterText& Reveal() const { return reveal_; }

  void OnCreate() override;
  void Update() override;

  // Seconds a character at normal speed.
  float intervalForCharacterDisplay = 0.05F;
  FIELDS(intervalForCharacterDisplay);

 private:
  void Frame(float seconds);

  Ref<ui::Label> mTestText;
  Ref<Node> nextMark_;
  float posY = 0;
  int fntSiz = 0;
  int fsiz = 0;
  bool started_ = false;
  TypewriterText reveal_;
};
