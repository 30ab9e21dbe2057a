#include "home/room/home_room.h"

#include "engine/base/diagnostics.h"

HomeRoom::HomeRoom(HomeState& /*state*/, Node& /*basePanel*/, Node& /*windowPanel*/) { Unbuilt("HomeRoom"); }
HomeRoom::~HomeRoom() = default;

bool HomeRoom::OnCreateSceneWait() { return true; }
void HomeRoom::OnEnableScene() {}
bool HomeRoom::OnEnableSceneWait() { return true; }
void HomeRoom::OnStartSceneFade() {}
void HomeRoom::OnStartSceneFadeWait() {}
void HomeRoom::Update() {}
void HomeRoom::OnDisableScene() {}
bool HomeRoom::OnDisableSceneWait() { return true; }
void HomeRoom::BringForward() {}
void HomeRoom::OnClickFunitureStart() {}
bool HomeRoom::IsFurnitureActive() const { return false; }
bool HomeRoom::IsFurnitureBadge() const { return false; }
int HomeRoom::GetCharaStat(int /*charaId*/) { return 0; }
void HomeRoom::SetOpe() {}
void HomeRoom::CancelContact() {}
