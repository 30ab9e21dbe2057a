// CharaLevels: what the level, rank and photo pocket tables say about one character.
#pragma once

#include <cstdint>
#include <optional>

#include "data/chara/chara_static_base.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace CharaLevels {

// A character gathers two kinds of experience, each with its own column of the level table.
enum class Track { kLevel, kBond };

// The experience from the level below to `level`; nothing when the character cannot have that level.
std::optional<std::int64_t> ExpToReach(const CharaStaticBase& chara, Track track, int level);
// What is left of accumulated experience once every level that it reaches is paid for.
std::int64_t ExpWithinLevel(const CharaStaticBase& chara, Track track, std::int64_t accumulated);
int HighestOrdinaryBondLevel();

// Empty when the table lacks that rank.
MstRow<MstCharaRankData> RankRow(const CharaStaticBase& chara, int rank);
// Without steps when the character has no such table.
const DataManagerServerMst::StaticPpData& PocketTable(const CharaStaticBase& chara);

}  // namespace CharaLevels
