/*
 * Copies command rows and reads their per-character arrays, which may differ in length. CopyOf
 * brings them all to one length, ArraysAreWhole tells whether a row can be read for each of its
 * IDs, and the three accessors give a default where the optional arrays are too short.
 */
#include "story/script/scenario_script_data.h"

#include <algorithm>

#include "engine/templates/record_asset.h"

REGISTER_RECORD_ASSET(ScenarioScriptData);

namespace {

template <class List>
List Resized(const List& from, int count, typename List::value_type filler) {
  // `count` must not be negative, since it is an offset from begin(); CopyOf sees to that. Copying
  // just the kept part and then resizing both cuts long lists and fills short ones.
  List copy(from.begin(), from.begin() + std::min<std::ptrdiff_t>(std::ssize(from), count));
  copy.resize(count, filler);
  return copy;
}

}  // namespace

ScenarioRowData ScenarioRowData::CopyOf(const ScenarioRowData& inData) {
  // A negative arrayNum counts as 0 and empties the arrays. With arrayNum 3, an ID list of {4}
  // becomes {4, 0, 0}.
  const int count = std::max(inData.arrayNum, 0);
  ScenarioRowData copy;
  copy.mType = inData.mType;
  copy.mSerifCharaID = inData.mSerifCharaID;
  copy.mSerifCharaName = inData.mSerifCharaName;
  copy.arrayNum = count;
  copy.ID = Resized(inData.ID, count, 0);
  copy.mCharaPosition = Resized(inData.mCharaPosition, count, 0);
  copy.mCharaMove = Resized(inData.mCharaMove, count, ScenarioDefine::CHARA_MOVE::NONE);
  copy.mModelMotion = Resized(inData.mModelMotion, count, CharaMotionDefine::ActKey::INVALID);
  copy.mMotionFade = Resized(inData.mMotionFade, count, ScenarioDefine::MOTION_FADE::NORM_NORM);
  copy.mModelFaceId = Resized(inData.mModelFaceId, count, std::string());
  copy.mIdleFaceId = Resized(inData.mIdleFaceId, count, ScenarioScriptData::INVALID_FACE);
  copy.mCharaEffect = Resized(inData.mCharaEffect, count, 0);
  copy.mCharaFaceRot = Resized(inData.mCharaFaceRot, count, false);
  copy.mStrParams = inData.mStrParams;
  copy.mIntParams = inData.mIntParams;
  copy.mFloatParams = inData.mFloatParams;
  return copy;
}

bool ScenarioRowData::ArraysAreWhole() const {
  const std::size_t count = ID.size();
  // The shortest required array decides. With 3 IDs, one required array of 2 entries fails the
  // row; an effect list passes with 0 or 3 entries but not with 2.
  const std::size_t whole = std::min(
      {mCharaPosition.size(), mCharaMove.size(), mModelMotion.size(), mModelFaceId.size(), mCharaFaceRot.size()});
  // A row may give no effects at all.
  return whole >= count && (mCharaEffect.empty() || mCharaEffect.size() >= count);
}

int ScenarioRowData::CharaEffect(int i) const { return i >= 0 && i < std::ssize(mCharaEffect) ? mCharaEffect[i] : 0; }

const std::string& ScenarioRowData::IdleFaceId(int i) const {
  return i >= 0 && i < std::ssize(mIdleFaceId) ? mIdleFaceId[i] : ScenarioScriptData::INVALID_FACE;
}

ScenarioDefine::MOTION_FADE ScenarioRowData::MotionFade(int i) const {
  return i >= 0 && i < std::ssize(mMotionFade) ? mMotionFade[i] : ScenarioDefine::MOTION_FADE::NORM_NORM;
}
