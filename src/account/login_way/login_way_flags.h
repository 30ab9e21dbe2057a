// LoginWayFlags: what this device remembers of how its player enters the game.
#pragma once

#include "account/AuthSystem/wire/login_way.h"
#include "engine/base/routine.h"

namespace LoginWayFlags {

bool IsBound(HX::LoginWay loginWay);
void SetBound(HX::LoginWay loginWay, bool isBound);
// By phone number, LINE, Google or Apple; instant play does not count.
bool IsAnyBound();

bool IsImmediatelyPlay();
void SetImmediatelyPlay();

// The four ways and instant play.
void Clear();

// Asks the bind centre which ways the account has, and stores them. Without its answer the flags stay as they are.
Routine FetchFromBindCentre();

}  // namespace LoginWayFlags
