// CguiNestPrefab: a placeholder that makes one instance of another template.
#pragma once

#include "engine/templates/template.h"
#include "ui/widgets/cgui_behaviour.h"

class CguiNestPrefab : public CguiBehaviour {
 public:
  // Only stores them; InitForce makes the instance.
  void SetPrefab(Shared<Template> obj, Ref<Node> parent);
  void InitForce();
  void OnCreate() override { InitForce(); }

  Shared<Template> prefab;
  // The instance's parent; the UI root, when there is none.
  Ref<Node> trans;
  Ref<Node> nest;
  FIELDS(prefab, trans, nest);

 private:
  bool isInit_ = false;
};
