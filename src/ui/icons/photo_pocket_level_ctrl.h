// PhotoPocketLevelCtrl: the badge that tells how many photo pocket steps a character has opened.
#pragma once

#include "ui/widgets/cgui_behaviour.h"

class CharaPackData;

// Its child "Num" has the colours "Normal" and "Max".
class PhotoPocketLevelCtrl : public Component {
 public:
  struct SetupParam {
    Shared<CharaPackData> charaPackData;
  };

  void Setup(const SetupParam& setupParam) const;
  void SetActive(bool active) const { GetNode().SetActive(active); }
  void SetupMask(bool isEnable, Color maskColor) const;
};
