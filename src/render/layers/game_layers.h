// GameLayer: the game's render layers. Templates and Layers::Find know them by these names, without the k.
#pragma once

#include "engine/scene/layers.h"

namespace GameLayer {

// Number 1 stays free: as an effect's layer it means "as authored".

// "Ignore Raycast": no camera draws it.
inline constexpr int kHidden = 2;

// Each layer of the field has its see-through twin one above it, which the battle's slot cameras rely on.
inline constexpr int kFieldStage = 8;
inline constexpr int kFieldStageAlpha = 9;
inline constexpr int kFieldPlayer = 10;
inline constexpr int kFieldPlayerAlpha = 11;
inline constexpr int kFieldPlayerShadow = 12;
inline constexpr int kFieldEnemy = 13;
inline constexpr int kFieldEnemyAlpha = 14;
inline constexpr int kFieldEnemyShadow = 15;
inline constexpr int kFieldEffect = 16;
inline constexpr int kAuthMain = 17;
inline constexpr int kAuthMainAlpha = 18;
inline constexpr int kAuthMainShadow = 19;
inline constexpr int kAuthSub = 20;
inline constexpr int kAuthChara = 21;
inline constexpr int kCamouflage = 22;

// The first of the layers that keep characters in UI textures out of one another's pictures.
inline constexpr int kUIRenderChara = 23;
inline constexpr int kUIRenderCharaCount = 3;

// Where a model of that layer goes while it fades; the players' twin for a layer that has none.
int AlphaTwinOf(int layer);

}  // namespace GameLayer
