// ResultField: the 3D field that the battle (or the quest skip) posed and handed over in the record, with the character
// who won: she plays her victory and then loops her joy while the result shows; for a skip she stands beside the
// board before the character scene's backdrop, in a camera placed for her. The field, her and the battle's last picture
// go when the scene is left.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

class CharaModelHandle;

namespace battle::result {

class ResultField final : public ScenePart {
 public:
  explicit ResultField(ResultScreen& screen) : screen_(screen) {}

  void OnEnableScene() override;
  // Her loop, once the victory has played.
  bool Update() override;
  void OnDisableScene() override;

 private:
  void TakeField();
  void PlaceSkipField() const;

  ResultScreen& screen_;
  Ref<Node> filed;
  // The posed field's camera, which the battle's ending made in it and which the skip places and the effects face.
  Ref<Node> camera_;
  Ref<CharaModelHandle> chara;
};

}  // namespace battle::result
