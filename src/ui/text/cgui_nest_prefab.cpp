/*
 * Makes the stored template's instance once, on creation or earlier through InitForce; a call
 * without a template does not use up that one time.
 */
#include "ui/text/cgui_nest_prefab.h"

#include "ui/text/object_factory.h"

REGISTER_COMPONENT(CguiNestPrefab);

void CguiNestPrefab::SetPrefab(Shared<Template> obj, Ref<Node> parent) {
  prefab = std::move(obj);
  trans = std::move(parent);
}

void CguiNestPrefab::InitForce() {
  if (isInit_ || !prefab) return;
  isInit_ = true;
  nest = ORVFW::uGUI::Manager::Create(std::exchange(prefab, nullptr), trans);
}
