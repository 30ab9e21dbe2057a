#include "gacha/auth/gacha_auth_ctrl.h"

#include "gacha/auth/gacha_auth_views.h"

GachaAuthCtrl::GachaAuthCtrl() = default;

GachaAuthCtrl::~GachaAuthCtrl() = default;
