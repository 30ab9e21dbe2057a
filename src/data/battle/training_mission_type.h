// TrainingMissionType: what a mission bonus of a training battle counts.
#pragma once

#include "engine/base/enums.h"

NAMED_ENUM(TrainingMissionType, INVALID, MASTER_SKILL, WAIT_SKILL, OKAWARI, HP, MP);
