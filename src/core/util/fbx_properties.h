// PrjUtil's reader of the clip lists that an artist's tool writes beside a model file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/json/prj_json.h"
#include "core/util/text_util.h"
#include "engine/base/collections.h"

namespace PrjUtil {

inline std::filesystem::path FbxPropertiesFilePath(std::filesystem::path fbxPath) {
  return fbxPath.replace_extension(".txt");
}

// Each line is the name of a set, a comma, and its clips as JSON. Of two lines with one name the last counts.
template <class MayaClip>
OrderedMap<std::string, std::vector<MayaClip>> ReadFbxProperties(const std::filesystem::path& fbxPath) {
  OrderedMap<std::string, std::vector<MayaClip>> sets;
  for (const auto& line :
       ORVFW::Common::TextUtil::ReadLines(FbxPropertiesFilePath(fbxPath), TextEncoding::ShiftJis())) {
    const std::size_t comma = line.find(',');
    if (comma == 0 || comma == std::string::npos) continue;
    sets[line.substr(0, comma)] = PrjJson::FromJsonList<MayaClip>(line.substr(comma + 1));
  }
  return sets;
}

}  // namespace PrjUtil
