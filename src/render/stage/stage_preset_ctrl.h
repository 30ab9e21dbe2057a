// StagePresetCtrl: builds one 3D stage from its preset: the model, the sky, placed objects, lights and fog.
#pragma once

#include "engine/render/camera.h"
#include "engine/templates/template.h"
#include "render/stage/anime_put_info.h"
#include "render/stage/render_setting_param.h"
#include "render/stage/stage_put_obj_manager.h"

// The preset has a child "StageLight", and may have "CharaLight" and "EnemyLight".
class StagePresetCtrl final : public Component {
 public:
  static inline const std::string PackDataPath = "Stage/PackData/";

  // For the model's children "put_<putType>_<group>".
  struct FbxPutInfo {
    std::string putType;
    std::string group;
    // The speed and the amplitude of the sway.
    std::vector<float> paramList = {0, 0, 0};
    RECORD(putType, group, paramList);
  };

  // Replaces what an earlier call built. The camera carries the preset's camera effect.
  void Setting(Ref<gfx::Camera> effectCamera);
  // Leaves the lights and the render settings as they are.
  void Destory();
  // The model's child "AuthHideGroup" and the objects of StageAuthHideManager, which stand in a production's way.
  void SetAuthHideGroupActive(bool active) const;

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override { Destory(); }

  Shared<Template> StageModelPrefab;
  Shared<Template> SkyModelPrefab;
  Shared<Template> CameraEffectPrefab;
  // Of the sky.
  Vec3 OffsetPosition;
  Vec3 OffsetRotation;
  Vec3 OffsetScale;
  Ref<::RenderSettingParam> RenderSettingParam;
  Ref<::StagePutObjManager> StagePutObjManager;
  Ref<::StagePutObjManager> StageAuthHideManager;
  std::vector<FbxPutInfo> FbxPutInfoList;
  Color shaderColor = Color::White();
  FIELDS(StageModelPrefab, SkyModelPrefab, CameraEffectPrefab, OffsetPosition, OffsetRotation, OffsetScale,
         RenderSettingParam, StagePutObjManager, StageAuthHideManager, FbxPutInfoList, shaderColor);

  // Set by Setting. The three lights may be the same.
  Ref<gfx::Camera> targetEffectCamera;
  Ref<Node> stageModelObj;
  Ref<Node> skyModelObj;
  Ref<Node> cameraEffectObj;
  Ref<gfx::Light> lightByStage;
  Ref<gfx::Light> lightByPlayer;
  Ref<gfx::Light> lightByEnemy;
  // Each with its index in FbxPutInfoList, or -1.
  std::vector<std::pair<Ref<Node>, int>> fbxPutObjectList;

 private:
  void FindPutObjects();
  void MoveObjectSetting();
  void SkyObjectOffst();
  void SetUpLights();
  // The light of that child while it is active; otherwise the stage's, which then also shines on the layer.
  Ref<gfx::Light> LightOf(const Ref<Node>& child, const std::string& layer);

  std::map<int, AnimePutInfo> animePutObject_;
};
