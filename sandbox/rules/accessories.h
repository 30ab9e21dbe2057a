// Who wears which accessory, and what an accessory counts as in the growth rules.
#pragma once

#include "data/accessory/accessory_rules.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The character that wears it, or null.
Chara* WearerOf(Holdings& holdings, std::int64_t accessoryId);
// Binds an ownerless accessory to her and puts it on her, taking off what she wore.
void PutOn(Chara& chara, Accessory& accessory);
void TakeOff(Chara& chara);
// After a change of the accessory: her copy of it follows.
void RefreshWearer(Holdings& holdings, const Accessory& accessory);

AccessoryRules::Facts FactsOf(Call& call, const Accessory& accessory);
int LevelLimitOf(Call& call, const Accessory& accessory);

}  // namespace sandbox
