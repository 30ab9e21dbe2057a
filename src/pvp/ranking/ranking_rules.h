// The ranking menu's rules: its entries and which of them the closure schedule closes, and where its back button leads.
#pragma once

#include <array>
#include <string_view>

#include "core/scene/scene_name.h"
#include "data/scene_args/scene_ranking_args.h"
#include "net/protocol/home.h"

namespace ranking_menu {

// The menu's entries, in their order.
enum class Entry { kTraining, kPelkaStatus };
inline constexpr std::array kEntries = {Entry::kTraining, Entry::kPelkaStatus};

std::string_view TitleOf(Entry entry);
// Closed while the closure record says so; without a record every entry is open.
bool IsSealed(Entry entry, const Protocol::Sealed* sealed);

// The scene that the open parameter names, with its arguments; home without one (or when it names none).
SceneRequest ReturnOf(const Shared<RankingOpenParam>& openParam);

}  // namespace ranking_menu
