/*
 * Builds the requests for the gacha productions by subtraction: a request names the production and
 * lists the events of the variants that are not wanted. InOneColor makes the start by dropping the
 * other colours, then the two Request methods drop the props, and Before also the motions, that
 * were not chosen. Before has one fixed production, while After picks its own by the kind of the
 * item.
 */
#include "render/production/auth_gacha.h"

#include <array>

#include "data/item/item_def.h"
#include "render/production/auth_player.h"

namespace {

// For BLUE, GOLD and RAINBOW.
using ByColor = std::array<const char*, 3>;
constexpr ByColor kCueEndings = {"normal", "rare", "superrare"};
constexpr ByColor kOpening = {"Ef_auth_gacha_a_normal", "Ef_auth_gacha_a_rare", "Ef_auth_gacha_a_superrare"};
constexpr ByColor kResult = {"Ef_auth_gacha_b_normal", "Ef_auth_gacha_b_rare", "Ef_auth_gacha_b_superrare"};
// These stand one place lower than in the other tables: GOLD, the second colour, keeps the
// superrare promotion. RAINBOW has none; DropVariant skips the null but still drops the cue of
// that place when another colour is chosen.
constexpr ByColor kPromotion = {"Ef_auth_gacha_b_promotion_rare", "Ef_auth_gacha_b_promotion_superrare", nullptr};
constexpr ByColor kFurniture = {"Ef_auth_interior_gacha_b_normal", "Ef_auth_interior_gacha_b_rare",
                                "Ef_auth_interior_gacha_b_superrare"};

void Drop(AuthRequest& request, const char* event, std::string argument) {
  request.removeEvents.push_back({.name = event, .argument = std::move(argument)});
}

void DropVariant(AuthRequest& request, const char* effect, const char* cueEnding = nullptr) {
  if (effect) Drop(request, AuthEvent::kEffect, effect);
  // The full cue is the production's sound name plus the ending, so authName must be filled in
  // before this is called.
  if (cueEnding) Drop(request, AuthEvent::kSound, AuthPlayer::GetSoundName(request.authName) + cueEnding);
}

AuthRequest InOneColor(const char* production, const ByColor& effects, AuthGachaParam::EffectType color,
                       const Ref<StagePresetCtrl>& stage) {
  AuthRequest request{.authName = production, .stage = stage};
  for (int i = 0; i < std::ssize(effects); ++i) {
    // Colours count from 1 and the tables from 0: for GOLD, 2, index 1 is kept while 0 and 2 are
    // dropped, each with its cue.
    if (i + 1 != ToInt(color)) DropVariant(request, effects[i], kCueEndings[i]);
  }
  return request;
}

}  // namespace

AuthRequest AuthGachaParam::Before::Request() const {
  AuthRequest request = InOneColor("AT@AT_GCA_PO_0001_", kOpening, effectType, stageData);
  if (skyType != SkyType::NIGHT_STAR) DropVariant(request, "Ef_auth_gacha_a_shootingstar", "shootingstar");
  // Without a cue ending only the effect is dropped, and no sound event.
  if (putType != PutType::VEYLA) DropVariant(request, "Ef_auth_gacha_a_veyla");
  if (putType != PutType::QUILL_POD) DropVariant(request, "Ef_auth_gacha_a_quillpod", "quillpod");
  // NORMAL keeps POST_A and loses POST_B, and JUMP the reverse, so the two motions never both
  // stay.
  if (postActType != PostActType::NORMAL) Drop(request, AuthEvent::kMotion, "CHARA_1_A__KEYTYPE_GCA_CH_40001_POST_A");
  if (postActType != PostActType::JUMP) Drop(request, AuthEvent::kMotion, "CHARA_1_A__KEYTYPE_GCA_CH_40001_POST_B");
  return request;
}

std::optional<AuthRequest> AuthGachaParam::After::Request(bool second) const {
  const ItemDef::Kind kind = ItemDef::Id2Kind(itemId);
  AuthRequest request;
  if (kind == ItemDef::Kind::CHARA) {
    const char* plain = second ? "AT@AT_GCA_CH_1001_" : "AT@AT_GCA_CH_0001_";
    const char* promoted = second ? "AT@AT_GCA_CH_1002_" : "AT@AT_GCA_CH_0002_";
    request = InOneColor(isPromotion ? promoted : plain, isPromotion ? kPromotion : kResult, effectType, stageData);
    // The first two places are left at their defaults; the item's character takes the third.
    request.charaParams = {{}, {}, CharaModelParam::CreaateByCharaId(itemId)};
  } else if (kind == ItemDef::Kind::PHOTO && !second) {
    request = InOneColor("AT@AT_GCA_FT_0001_", kResult, effectType, stageData);
  } else if (kind == ItemDef::Kind::TREEHOUSE_FURNITURE && !second) {
    request = InOneColor("AT@AT_GCA_FK_2001_", kFurniture, effectType, stageData);
  } else {
    // Reached by any other kind, and also by a photo or furniture when the second production is
    // asked for, which only characters have.
    return std::nullopt;
  }
  if (putType != PutType::VEYLA) DropVariant(request, "Ef_auth_gacha_b_veyla");
  return request;
}
