// CharaCtrl: one character shown in a tree-house room: her slot and character, her model, what she does on her piece
// of furniture, and what she holds, throws and shows above her head.
#pragma once

#include <vector>

#include "core/sound/sound_def.h"
#include "data/chara/chara_pack_data.h"
#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_data.h"

namespace gfx {
class Renderer;
}

namespace treehouse {

// The marks above a character's head, by the game's own numbers.
NAMED_ENUM(EmoTyp, INVALID = 0, SPEAK = 1, GAME = 2, SLEEP = 3, HAPPY = 4, STROKE = 5, SUPPRISE = 6);

struct CharaCtrl {
  // Where a character's model stands.
  enum class ModelState { NONE, LOADING, HIDDEN, SHOWN };
  // A strike tracker at rest.
  static constexpr float kStrikeReset = 99999;

  // One thrown ring or ball.
  struct Effect {
    // Its throw: its place in the owner's list.
    int idx = 0;
    Ref<Node> bone;
    Shared<EffectData> eff;
    std::vector<Ref<gfx::Renderer>> mesh;
    float alpha = 0;
    // -1 not in the hand, 0 in the hand, 1 to 9 the target it was thrown at.
    int typ = -1;
    Vec3 bas{0};
    Vec3 tag{0};
    float tim = 0;
  };

  CharaCtrl(int no, Shared<CharaPackData> chara);

  ModelState modelState() const;
  bool Removed() const { return no < 0; }
  // She plays the action's special variant, by her character and clothes.
  bool IsSpecial(int actionId) const;
  void ResetStrikes() { stkL = stkR = kStrikeReset; }

  int no = 0;
  Shared<CharaPackData> chara;
  bool noHand = false;
  Ref<CharaModelHandle> hdl;
  Shared<EffectData> cup;
  Shared<EffectData> stk;
  float stkL = kStrikeReset;
  float stkR = kStrikeReset;
  std::vector<Shared<EffectData>> onp;
  Shared<EffectData> eff;
  std::vector<Effect> ring;
  std::vector<Effect> ball;
  float tim = 0;
  float itvl = 0;
  int act = 0;
  int idx = -1;
  bool spe = false;
  bool tlk = false;
  VOICE_TYPE voice = VOICE_TYPE::NONE;
  float voiceTime = -0.1F;
};

using CharaList = std::vector<Shared<CharaCtrl>>;

}  // namespace treehouse
