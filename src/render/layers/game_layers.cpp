/*
 * Gives the game's layer numbers their names during static initialisation, and picks the layer on
 * which a model fades.
 */
#include "render/layers/game_layers.h"

#include <utility>

namespace GameLayer {
namespace {

// Code such as AuthCamera looks layers up by these strings, so a new constant needs a row here
// too. Of the UI layers only the first has a name.
constexpr std::pair<int, const char*> kNames[] = {
    {kHidden, "Ignore Raycast"},
    {kFieldStage, "FieldStage"},
    {kFieldStageAlpha, "FieldStageAlpha"},
    {kFieldPlayer, "FieldPlayer"},
    {kFieldPlayerAlpha, "FieldPlayerAlpha"},
    {kFieldPlayerShadow, "FieldPlayerShadow"},
    {kFieldEnemy, "FieldEnemy"},
    {kFieldEnemyAlpha, "FieldEnemyAlpha"},
    {kFieldEnemyShadow, "FieldEnemyShadow"},
    {kFieldEffect, "FieldEffect"},
    {kAuthMain, "AuthMain"},
    {kAuthMainAlpha, "AuthMainAlpha"},
    {kAuthMainShadow, "AuthMainShadow"},
    {kAuthSub, "AuthSub"},
    {kAuthChara, "AuthChara"},
    {kCamouflage, "Camouflage"},
    {kUIRenderChara, "UIRenderChara"},
};

// Before main, so that the packer knows the names too.
[[maybe_unused]] const bool kAreDefined = [] {
  for (const auto& [layer, name] : kNames) Layers::Define(layer, name);
  return true;
}();

}  // namespace

int AlphaTwinOf(int layer) {
  // Adding 1 holds only for these four, whose twin is the next number: kFieldEnemy, 13, gives 14.
  // The others, such as kFieldEffect, get kFieldPlayerAlpha, 11.
  const bool hasTwin = layer == kFieldStage || layer == kFieldPlayer || layer == kFieldEnemy || layer == kAuthMain;
  return hasTwin ? layer + 1 : kFieldPlayerAlpha;
}

}  // namespace GameLayer
