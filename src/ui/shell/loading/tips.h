// Which tips the loading screen may show between two scenes.
#pragma once

#include "core/scene/scene_name.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_table.h"

// Those in their period whose quest is cleared, and of the kind that fits: special PvP, tree house or general.
MstRows<MstTipsData> EligibleTips(SceneName previous, const SceneRequest& next);
