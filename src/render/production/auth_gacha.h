// AuthGachaParam: how a gacha draw is presented. Its productions hold every variant, and a request drops the others.
#pragma once

#include "engine/base/enums.h"
#include "render/production/auth_request.h"

// Callers know it as AuthPlayer::GachaParam.
struct AuthGachaParam {
  MEMBER_ENUM(SkyType, INVALID, NORMAL, NIGHT, NIGHT_STAR);
  MEMBER_ENUM(PutType, INVALID, NORMAL, QUILL_POD, VEYLA);
  MEMBER_ENUM(PostActType, INVALID, NORMAL, JUMP);
  MEMBER_ENUM(EffectType, INVALID, BLUE, GOLD, RAINBOW);

  struct Before {
    AuthRequest Request() const;

    SkyType skyType = SkyType::INVALID;
    PutType putType = PutType::INVALID;
    PostActType postActType = PostActType::INVALID;
    EffectType effectType = EffectType::INVALID;
    Ref<StagePresetCtrl> stageData;
  };

  struct After {
    // Nothing for a kind of item that has no production; only characters have a second one.
    std::optional<AuthRequest> Request(bool second) const;

    PutType putType = PutType::INVALID;
    EffectType effectType = EffectType::INVALID;
    bool isPromotion = false;
    int itemId = 0;
    Ref<StagePresetCtrl> stageData;
  };
};
