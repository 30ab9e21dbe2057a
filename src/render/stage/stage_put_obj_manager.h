// StagePutObjManager: places copies of templates on a stage.
#pragma once

#include "engine/templates/template.h"

class StagePutObjManager final : public Component {
 public:
  struct PutInfo {
    Vec3 localPosition;
    Vec3 localScale{1};
    Quat localRotation;
    Shared<Template> putPrefab;
    std::string objName;
    RECORD(localPosition, localScale, localRotation, putPrefab, objName);
  };

  // Replaces the copies that it made before.
  void Data2Scene();
  void DestoryPutObj();

  std::vector<PutInfo> putInfoList;
  FIELDS(putInfoList);
  std::vector<Ref<Node>> putObjList;
};
