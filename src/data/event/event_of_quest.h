// Which running event a quest belongs to.
#pragma once

// 0 for none. With `onlyGrowth` only growth events count, and the first of them must list the quest's group.
int GetEventId(int questOneId, bool onlyGrowth);
