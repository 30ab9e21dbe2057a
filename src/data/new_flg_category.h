// The categories of the flags that the server keeps for the client; each manager reads its own.
#pragma once

#include "engine/base/enums.h"

NAMED_ENUM(NewFlgCategory, INVALID, ITEM, QUEST, COMMON, SORTTYPE, PICNIC, RELEASEMODE, EVENT1, EVENT2, GACHANEWINFO,
           CHARAGROWTUTORIAL, SHOP_GOODS, PURCHASE_INFO, TREEHOUSE_FURNITURE_FAVORITE, IconSizeIndex);
