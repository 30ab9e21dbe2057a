// ScenarioCast: the story's characters on the 3D stage: their models, places, motions, faces, effects, and the
// walks, rises, drops, jumps and fades of their entrances and exits.
#pragma once

#include <string>
#include <vector>

#include "render/chara/chara_model_handle.h"
#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"
#include "story/script/scenario_chara_offset.h"

class EffectData;

class ScenarioCast final : public ScenarioPart {
 public:
  using ActKey = CharaMotionDefine::ActKey;

  // One cast member, in the order of the script's cast.
  struct Friend {
    int ID = 0;
    int posID = 0;
    Ref<Node> obj;
    Ref<CharaModelHandle> charaModelHandle;
    const ScenarioSetValues::CharaOffset* charaModelOffset = nullptr;
    std::string mName;
    Ref<Node> mEff;
    Shared<EffectData> mEffData;
    // 0 none, 1 and 2 walking in (2 fast), -1 and -2 walking out, 3 rising, -3 dropping.
    int bMove = 0;
    float fTagPos = 0;
    float fTagRot = 0;
    bool bDisappear = false;
    bool bMotion = false;
    // 1 fading in, -1 fading out.
    int bFade = 0;
    std::string faceId = "INVALID";
    std::string idleFaceId = "INVALID";
    Ref<Node> follow;
    ActKey standby = ActKey::SCENARIO_STAND_BY;
    float standbyCF = 0.5F;
    bool gumlet = false;

    bool HasModel() const { return static_cast<bool>(charaModelHandle); }
  };

  // `modelRoot` is "root/Model", `camera` the story camera, under which the look-at points go; `setValues` is the
  // player's own placement, for what the placement asset leaves out.
  ScenarioCast(ScenarioPlayState& play, Node& modelRoot, Node& camera, const ScenarioSetValues& setValues);

  // The placement asset, or none; before OnLoad.
  void SetPlacement(Shared<ScenarioCharaOffset> placement) { placement_ = std::move(placement); }

  void OnLoad() override;
  bool IsLoadFinish() override;
  void DoOrder(const ScenarioRowData& data) override;
  void Disable() override;

  // Applies a row's per-character arrays: places, motions, faces and effects, entrances and exits.
  void OrderCharacter(const ScenarioRowData& data);
  // Moves the characters on by a frame, and ends a character-control row when all have arrived.
  void CharacterUpdate(float deltaTime);
  // Destroys the members' effects that have played to their end.
  void DestroyFinishedEffects();
  void DestroyEffects();

  // The place a speaker stands at, when its model shows; else the introduction's place.
  int SpeakerPosition(int castIndex) const;
  const CharaPosition* PositionAt(int posID) const;
  const std::vector<CharaPosition>& Positions() const { return mCharaPosition; }
  Friend* MemberOf(int castIndex);
  // A face preset, or the motion's own face for an id that names none.
  void SetFace(Friend& member, const std::string& faceId);
  // Where a member stands at a place: its own height and scale when its model has them.
  void PlaceAt(Friend& member, int posID);
  // The effects of the script's list, by the per-character number less one.
  std::vector<std::string> mLoadEffect;
  std::vector<Friend> mFriendList;
  int modelCnt = 0;

 private:
  void Settle(Friend& member);
  struct Staging;
  // The place, then the move's start, the motion, the face and the effect of one entry of a row.
  void Apply(const ScenarioRowData& data, int entry);
  static void StartMove(Friend& member, ScenarioDefine::CHARA_MOVE move, Staging& staging);
  static void PlayEntryMotion(Friend& member, const ScenarioRowData& data, int entry, const Staging& staging);
  void ShowEntryFace(Friend& member, const ScenarioRowData& data, int entry);
  void ShowEntryEffect(Friend& member, const ScenarioRowData& data, int entry);
  void ReturnToStandby(Friend& member, float crossFade);
  // True when this member has arrived; `done` is whether all before it have.
  bool MoveVertically(Friend& member, bool done, float deltaTime);
  bool MoveHorizontally(Friend& member, float deltaTime);

  ScenarioPlayState& play_;
  Node& modelRoot_;
  Node& camera_;
  const ScenarioSetValues& setValues_;
  Shared<ScenarioCharaOffset> placement_;
  std::vector<ScenarioSetValues::CharaOffset> mCharaOffset;
  std::vector<CharaPosition> mCharaPosition;
  std::vector<Ref<Node>> mFollow;
  // Whose model has been shown since it loaded.
  std::vector<bool> shown_;
};
