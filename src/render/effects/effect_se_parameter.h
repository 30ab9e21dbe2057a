// EffectSeParameter: the table of the sounds that effects play.
#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

struct EffectSeParameter {
  struct PackData {
    std::string effectName;
    std::string seName;
    std::string cuesheetName = "se_cb";
    RECORD(effectName, seName, cuesheetName);
  };

  std::vector<PackData> packList;
  RECORD(packList);
};
