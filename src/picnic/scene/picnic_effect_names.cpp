/*
 * Joins the effect names into one list: 1 ball, 7 colours of 5 props, 6 plain props, 6 fireworks,
 * 3 emotions, spin and sheet, 53 in all.
 */
#include "picnic/scene/picnic_effect_names.h"

namespace picnic {

std::vector<std::string> PreloadEffectNames() {
  std::vector<std::string> names{ballEffName};
  // The suffix follows the bare name: "Ef_info_picnicring" with "_a" gives "Ef_info_picnicring_a".
  for (const std::string& colour : attEffName) {
    for (const std::string* prop : {&balonEffName, &racketEffName, &shutleEffName, &ringEffName, &ruberEffName})
      names.push_back(*prop + colour);
  }
  for (const std::string* name :
       {&hagoEffName, &haneEffName, &train1EffName, &train2EffName, &trWhistleEffName, &trNoteEffName})
    names.push_back(*name);
  names.insert(names.end(), fwSmlEffName.begin(), fwSmlEffName.end());
  names.insert(names.end(), emoEffName.begin(), emoEffName.end());
  names.push_back(spinEffName);
  names.push_back(sheetEffName);
  return names;
}

}  // namespace picnic
