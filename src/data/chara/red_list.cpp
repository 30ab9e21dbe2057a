/*
 * Builds one table from id to wording on first use and answers every look-up from it. An id is
 * group * 100 + level, so 103 is the third wording of group 1. The look-ups check that the id
 * exists before they take it apart.
 */
#include "data/chara/red_list.h"

#include <array>

#include "engine/base/collections.h"
#include "engine/base/text.h"

namespace CharaDef {
namespace {

constexpr int kIdsPerGroup = 100;
constexpr int kScaleLength = 7;

// Position plus one is the RedList::Level: DD stands eighth, NoData tenth. The first seven form
// the scale that GetIconArrangement reads. Both wording arrays need the same length, because
// kGroups holds pointers of a single type.
constexpr std::array kWorldWordings = {"LC：無危",     "NT：近危", "VU：易危",     "EN：瀕危",     "CR：極危",
                                       "EW：野外滅絕", "EX：滅絕", "DD：數據缺乏", "NE：未予評估", "NoData"};
constexpr std::array kNationalWordings = {"LP：部分地區個體群有滅絕可能",
                                          "NT：近危",
                                          "VU：瀕危II類",
                                          "EN：瀕危IB類",
                                          "CR：瀕危IA類",
                                          "EW：野外滅絕",
                                          "EX：滅絕",
                                          "DD：數據缺乏",
                                          "NE：未予評估",
                                          "NoData"};
constexpr std::array kGroups = {&kWorldWordings, &kNationalWordings, &kNationalWordings, &kNationalWordings,
                                &kWorldWordings};
constexpr std::array kSources = {"IUCN物種瀕危等級(Ver.3.1)", "環境省RDB物種瀕危等級", "日本環境省紅色名錄2019",
                                 "日本環境省紅色名錄2020"};

}  // namespace

const std::map<int, RedList>& RedListInformationMap() {
  static const auto entries = [] {
    std::map<int, RedList> built{{UMA_ID, {"？？？：UMA"}}};
    for (int group = 0; group < Count(kGroups); ++group) {
      int id = group * kIdsPerGroup;
      // Incremented before use, so a group starts at 1, 101 and so on, and a bare multiple of 100
      // is never a key.
      for (const char* wording : *kGroups.at(group)) built[++id] = {wording};
    }
    return built;
  }();
  return entries;
}

bool IsExistRedListId(int id) { return RedListInformationMap().contains(id); }

std::string GetRedListWording(int id) { return ValueOr(RedListInformationMap(), id).Wording; }

RedList::Level GetRedListLevel(int id) {
  // UMA_ID, 510, gives 10, which is NOTHING.
  return static_cast<RedList::Level>(IsExistRedListId(id) ? id % kIdsPerGroup : 0);
}

std::string GetRedListInformationSource(int id) {
  const int group = id / kIdsPerGroup;
  // Ids 401 to 410 and UMA_ID have a wording but no entry in kSources, so they give an empty text.
  return IsExistRedListId(id) && HasIndex(kSources, group) ? kSources.at(group) : "";
}

std::vector<std::string> GetIconArrangement(int id) {
  if (!IsExistRedListId(id)) return {};
  std::vector<std::string> codes;
  for (int level = 1; level <= kScaleLength; ++level) {
    // For 103 this reads 101 to 107 and keeps the part before the colon. UMA_ID has no such
    // neighbours in the table, so it gets seven question marks.
    codes.push_back(id == UMA_ID ? "？" : Split(GetRedListWording(id - id % kIdsPerGroup + level), "：").front());
  }
  return codes;
}

}  // namespace CharaDef
