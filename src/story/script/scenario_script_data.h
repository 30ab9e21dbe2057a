// ScenarioScriptData: one story script, as its asset holds it: the cast, the resource lists and the command rows.
//
// A row's index is its script position, and jump targets are such indexes. The numbers in a row mean what the
// tables of ScenarioDefine say; which slots a command reads is listed beside each command in docs/content-stories.md.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "engine/base/record.h"
#include "story/script/scenario_define.h"

struct ScenarioScriptData {
  // For the cast, a body model name ("ch_" and the four-digit character id first) or empty for one without a model;
  // for the speakers of the second dialogue form, an icon name under "Texture2D/Icon_Chara/Chara/".
  struct CharacterData {
    std::string model;
    std::string name;
    RECORD(model, name);
  };

  struct ScenarioRowData {
    using TYPE = ScenarioDefine::TYPE;

    // A copy whose per-character arrays are exactly `arrayNum` long: missing entries read as a new entry would.
    static ScenarioRowData CopyOf(const ScenarioRowData& inData);

    // Whether each array read for a character has an entry for each of `ID`, as the player places one for each.
    // `mIdleFaceId` and `mMotionFade` may be shorter than the others, and `mCharaEffect` empty.
    bool ArraysAreWhole() const;
    const std::string& IdleFaceId(int i) const;
    int CharaEffect(int i) const;
    ScenarioDefine::MOTION_FADE MotionFade(int i) const;

    TYPE mType = TYPE::SERIF;
    int mSerifCharaID = -1;  // Into charaDatas, into veylaDatas for SERIF_VEYLA; -1 for none.
    std::string mSerifCharaName;
    int arrayNum = 0;
    std::vector<int> ID;
    std::vector<int> mCharaPosition;  // CHARA_POSITION
    std::vector<ScenarioDefine::CHARA_MOVE> mCharaMove;
    std::vector<CharaMotionDefine::ActKey> mModelMotion;
    std::vector<ScenarioDefine::MOTION_FADE> mMotionFade;
    std::vector<std::string> mModelFaceId;
    std::vector<std::string> mIdleFaceId;
    std::vector<int> mCharaEffect;  // 1-based into effectSheetList, 0 for none.
    std::deque<bool> mCharaFaceRot;
    std::array<std::string, 3> mStrParams = {"こんにちわ", "", ""};
    std::array<int, 5> mIntParams = {};
    std::array<float, 3> mFloatParams = {};
    RECORD(mType, mSerifCharaID, mSerifCharaName, arrayNum, ID, mCharaPosition, mCharaMove, mModelMotion, mMotionFade,
           mModelFaceId, mIdleFaceId, mCharaEffect, mCharaFaceRot, mStrParams, mIntParams, mFloatParams);
  };

  static inline const std::string INVALID_FACE = "INVALID";

  // The asset path of a story name.
  static std::string PathOf(const std::string& scenarioName) { return ScenarioDefine::LOAD_PATH + scenarioName; }

  std::string mTitleName;
  bool ImpossibleSkip = false;
  std::vector<std::string> cueSheetList;
  std::vector<std::string> seSheetList;      // Negative sound number -n is entry n-1.
  std::vector<std::string> effectSheetList;  // Per-character effect n is entry n-1.
  std::vector<CharacterData> charaDatas;
  std::vector<CharacterData> veylaDatas;
  std::vector<ScenarioRowData> rowDatas;
  RECORD(mTitleName, ImpossibleSkip, cueSheetList, seSheetList, effectSheetList, charaDatas, veylaDatas, rowDatas);
};

using ScenarioRowData = ScenarioScriptData::ScenarioRowData;
