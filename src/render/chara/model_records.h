// The small records that come with model files.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// One entry of the clip list beside a model file; see PrjUtil::ReadFbxProperties.
struct MayaClip {
  std::string ToString() const;

  std::string Name;
  double StartFrame = 0;
  double SourceStart = 0;
  double SourceEnd = 0;
  double Scale = 1;
  double PreCycle = 0;
  double PostCycle = 0;
  double Hold = 0;
  RECORD(Name, StartFrame, SourceStart, SourceEnd, Scale, PreCycle, PostCycle, Hold);
};

// What the artists' tools note on a model; the game only carries it.
class CosPoseDataHolder final : public Component {
 public:
  std::string id;
  std::vector<std::string> numList;
  std::string listName;
  std::string dir;
  FIELDS(id, numList, listName, dir);
};
