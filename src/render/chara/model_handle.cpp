/*
 * Collects a plain model's materials once, then in each update advances its fade and dimming and
 * writes the look.
 */
#include "render/chara/model_handle.h"

#include "engine/render/material.h"

REGISTER_COMPONENT(ModelHandle);

void ModelHandle::Initialize(int layerParam) {
  ResetLook(layerParam);
  CollectMaterials(GetNode());
}

void ModelHandle::Update() {
  if (modelActive) AdvanceFade();
  AdvanceNeighboring(GetNode().Position());
  SetEnv();
}

void ModelHandle::SetEnv() {
  WriteMaterials(SettleLook());
  for (const auto& material : materials_) {
    // Only ever raises the material's value; a lower matCap_ leaves it alone.
    if (material->GetFloat("_MatcapValue") < matCap_) material->SetFloat("_MatcapValue", matCap_);
  }
}
