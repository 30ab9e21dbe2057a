#include "data/user/tutorial_util.h"

#include "engine/base/diagnostics.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace TutorialUtil {
namespace {

struct State {
  int selectHelperCharaId = kNoHelper;
};

}  // namespace

int SelectHelperCharaId() { return World::System<State>().selectHelperCharaId; }

void SetHelper(int helper) {
  World::System<State>().selectHelperCharaId = helper;
  if (helper > 0) platform::Preferences::Current().SetInt(tutorialRestartKey, helper);
}

void RequestNextSequence(Sequence /*nowSeq*/) { Unbuilt("TutorialUtil::RequestNextSequence"); }

}  // namespace TutorialUtil
