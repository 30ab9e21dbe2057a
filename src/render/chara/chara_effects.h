// CharaEffects: the effects that follow a character: those that screens attach, its own, and its accessory's.
#pragma once

#include <string>
#include <vector>

#include "data/accessory/accessory_data.h"
#include "render/chara/chara_model_names.h"
#include "render/chara/chara_rig.h"

class CharaAssets;
class EffectData;

class CharaEffects : public Tracked {
 public:
  explicit CharaEffects(const CharaRig& rig) : rig_(rig) {}
  CharaEffects(const CharaEffects&) = delete;
  CharaEffects& operator=(const CharaEffects&) = delete;
  ~CharaEffects();

  // Requests the templates.
  void Prepare(CharaModelNames::SpecialEffect special, const Shared<AccessoryData>& accessory, CharaAssets& assets);

  void SetEffect(const Shared<EffectData>& eff);
  void DestroyEffect(Shared<EffectData> eff);
  void DispAccessory(int typ, bool sw, bool cf);

  void SetLayer(int layer) const;
  // The character's own effects and its accessory's exist only while it is `visible`.
  void Place(bool visible, int layer);

 private:
  struct Attached {
    Shared<EffectData> eff;
    Vec3 offset;
  };
  // Its place in the list is its type; a slot without an effect has no name.
  struct AccEff {
    std::string name;
    AccessoryDispPosition pos = AccessoryDispPosition::Origin;
    bool dsp = false;
    Shared<EffectData> eff;
  };

  // Makes or destroys the instance, and gives its node.
  Ref<Node> Keep(Shared<EffectData>& eff, bool wanted, const std::string& name, int layer) const;
  void PlaceAttached();
  void PlaceSpecial(bool visible, int layer);
  void PlaceAccessories(bool visible, int layer);
  Ref<Node> SpecialAnchor(int index) const;
  Ref<Node> AccessoryAnchor(AccessoryDispPosition position) const;

  const CharaRig& rig_;
  std::vector<Attached> effect_;
  CharaModelNames::SpecialEffect special_{};
  std::vector<Shared<EffectData>> specialEffects_;
  std::vector<AccEff> accEff_;
};
