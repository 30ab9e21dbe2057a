// CharaEditTop: the character scene's panel and its top menu: 露米's figure, made on every entry and shown with the
// fade-in, whom a touch makes react; the growth tiles' campaign balloons; the training button, locked with its mark.
// The panel lives as long as the scene, and the hosted screens live under it.
#pragma once

#include "chara/edit/chara_edit_gui.h"
#include "core/scene/scene_part.h"
#include "engine/base/callback.h"

class RenderTextureChara;

namespace chara_edit {

class CharaEditTop final : public ScenePart {
 public:
  // The panel "SceneCharaEdit" on the FRONT canvas, with the top menu hidden under it.
  CharaEditTop();
  ~CharaEditTop() override;

  // The panel shows, with 露米's figure hidden until the fade-in, over the scene's backdrop.
  void OnEnableScene() override;
  void OnStartSceneFade() override;
  void OnDisableScene() override;

  const GUI& Gui() const { return *guiData; }
  Node& BasePanel() const { return *basePanel; }
  bool Shown() const { return guiData->baseObj->IsActive(); }
  // The top menu with its START, 露米, the campaigns that run, and the sort settings that wait for the server.
  void Show() const;
  void Hide() const { guiData->baseObj->SetActive(false); }
  // Its END, before a screen replaces it; `then` once it has played.
  void PlayClosing(Callback<> then) const;
  // 露米 goes while another screen shows.
  void HideFigure() const;
  // The training button is locked, with its mark and "敬請期待".
  void LockTraining() const;

 private:
  Ref<Node> basePanel;
  std::unique_ptr<GUI> guiData;
  Ref<RenderTextureChara> renderTextureChara;
};

}  // namespace chara_edit
