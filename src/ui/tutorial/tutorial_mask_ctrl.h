// TutorialMaskCtrl: the tutorial's overlay: a darkening with holes, a guide who speaks, and a pointer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "ui/tutorial/words_place.h"

namespace ui {
class Graphic;
}
class CguiCollider;
class CguiRawImageCtrl;
class CguiTextCtrl;
class ExAnimator;
class HoledSheet;

// CanvasManager::HdlTutorialMaskCtrl gives it, hidden at first. Places are design units from the lower left corner of
// the 1280x720 area. Everything keeps its state while the overlay is hidden.
class TutorialMaskCtrl final : public Component {
 public:
  MEMBER_ENUM(CharaDispType, INVALID, IN, IN_QUICK, OUT, OUT_QUICK);

  struct CharaInfoParameter {
    CharaDispType dispType = CharaDispType::INVALID;
    // The panel's lower left corner.
    std::optional<Vec2> postion;
    bool dispInfoChara = true;
    // Waits for one more touch after the last message.
    bool enableTouchNext = true;
    // Empty keeps the present portrait.
    std::string charaImagePath;
    std::vector<std::string> messageList;
    // When the messages are done, or the panel has left.
    Callback<> finishCallBack;
  };

  void SetEnable(bool isEnable);
  // The darkening alone, with its catching of touches.
  void SetMaskEnable(bool isEnable) const;
  // A clear mask still catches them.
  void SetBlackMask(bool isDisp) const;

  // Holes. With `isCollThrough` touches reach what lies under one; an index without a hole is ignored.
  void SetFrame(int index, bool isDisp, std::optional<Rect> rect = std::nullopt, bool isCollThrough = false);
  // Over where the element is now. A negative scale grows leftward or downward from its lower left corner.
  void SetFrame(int index, const Node& element, bool isCollThrough, float scaleX = 1, float scaleY = 1);
  // Moves a hole to where its element is by now.
  void SetFrame(int index);

  void SetCharaInfo(CharaInfoParameter param);
  void OnTouchMask();

  void SetStickCursor(bool isDisp, std::optional<Vec2> position = std::nullopt,
                      std::optional<Vec3> angles = std::nullopt, std::optional<Vec2> offset = std::nullopt);
  // At the element; with a scale of 0 or more it comes the way that shows it whole, clear of the guide's words.
  void SetStickCursor(const Node& element, float scaleX = 1);
  bool IsEnableStick() const { return stickRT_->IsActive(); }
  // Where the element stands now, in the overlay's places, whatever layer it lies on.
  Rect PlaceOf(const Node& element) const;

  void OnCreate() override;
  void Update() override;

  Ref<HoledSheet> maskImage;
  // One for each hole.
  std::vector<Ref<CguiCollider>> frameCollider;
  FIELDS(maskImage, frameCollider);

 private:
  struct Hole {
    Rect rect;
    Ref<const Node> element;
    Vec2 scale{1};
    float cornerRadius = 0;
  };

  bool HasHole(int index) const;
  void OpenHole(int index, const Hole& hole, bool isCollThrough);
  Vec2 CornerOf(const Node& element) const;
  // Where the guide's words stand while they show.
  std::optional<Rect> WordsPlace() const;
  // One way to lay the panel out: its size without its frame, and whether the portrait stands beside the words.
  struct SerifLayout {
    Vec2 size;
    bool portrait = true;
  };
  std::vector<SerifLayout> SerifLayouts() const;
  // Lays the panel out to its words and stands it where it was asked to, or beside what it would lie over there.
  void PlaceWords();
  // Stands the panel, in the layouts of its words, where it was asked to or beside what it would lie over there.
  void StandWords();
  // Moves the words that show off a hole or a pointer that has come under them.
  void KeepWordsClear();
  ::WordsKeepOff WordsKeepOff() const;
  void PlaceStick();
  void ShowStick(bool isDisp, std::optional<Vec2> position, std::optional<Vec3> angles,
                 std::optional<Vec2> offset) const;
  void ShowMessage();
  void AwaitTouchOrFinish();
  void Finish();

  // The darkening, and its continuations beside the 16:9 area.
  std::vector<Ref<ui::Graphic>> sheets_;
  std::vector<Hole> holes_;
  Ref<Node> serifRT_;
  Ref<Node> serifWindow_;
  Ref<Node> stickRT_;
  // What the pointer points at, when it was given an element: it comes another way when the words move.
  Ref<const Node> stickTarget_;
  float stickScale_ = 1;
  Ref<ExAnimator> tutorialSerifAnime_;
  Ref<CguiRawImageCtrl> infoCharaImage_;
  Ref<CguiTextCtrl> infoMessageText_;
  Ref<Node> touchNextObj_;
  std::optional<CharaInfoParameter> charaInfoParameter_;
  // The layouts of the words on show, the first first, and whether their portrait shows: they stay while the words do.
  std::vector<SerifLayout> serifLayouts_;
  bool serifPortrait_ = true;
  // The centre that the last step asked the panel, at its widest, to stand at.
  std::optional<Vec2> askedPlace_;
  // What the words were last placed to keep off.
  ::WordsKeepOff wordsKeptOff_;
  // Frames left in which the words step aside from what comes in under them.
  int settlingFrames_ = 0;
  int messageStep_ = 0;
  std::int64_t invalidMessageSkipTick_ = 0;
};
