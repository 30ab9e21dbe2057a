// The names of the picnic's effects: the props of the plays, in their colours, the small fireworks, the emotions and
// the picnic sheet. All of them are loaded once with the scene and kept between visits.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace picnic {

inline const std::string ballEffName = "Ef_info_picnicball";
inline const std::string balonEffName = "Ef_info_picnicbaloon";
inline const std::string racketEffName = "Ef_info_picnicracket";
inline const std::string shutleEffName = "Ef_info_picnicshuttlecock";
inline const std::string ringEffName = "Ef_info_picnicring";
inline const std::string ruberEffName = "Ef_info_picnicrubberball";
inline const std::string spinEffName = "Ef_info_kanzasi_spin";
inline const std::string hagoEffName = "Ef_info_picnic_hagoita";
inline const std::string haneEffName = "Ef_info_picnic_hanetuiki_hane";
inline const std::string train1EffName = "Ef_info_picnic_train_rope_a";
inline const std::string train2EffName = "Ef_info_picnic_train_rope_b";
inline const std::string trWhistleEffName = "Ef_info_picnic_whistle_a";
inline const std::string trNoteEffName = "Ef_info_picnic_train_note";
// The colour of a play item's prop, by its AttributeId.
inline const std::array<std::string, 7> attEffName{"_g", "_a", "_b", "_c", "_d", "_e", "_f"};
inline const std::array<std::string, 6> fwSmlEffName{
    "Ef_stage_surface_fws_blue", "Ef_stage_surface_fws_green", "Ef_stage_surface_fws_lightblue",
    "Ef_stage_surface_fws_pink", "Ef_stage_surface_fws_red",   "Ef_stage_surface_fws_yellowgreen"};
inline const std::array<std::string, 3> emoEffName{"Ef_info_picnic_speak", "Ef_info_picnic_touching",
                                                   "Ef_info_picnic_surprise"};
inline const std::string sheetEffName = "Ef_info_picnic_sheet";
// The snow stage's ball and its shadow, loaded with that stage.
inline const std::string snowBallEffName = "Ef_info_picnic_snowball";
inline const std::string snowShadowPath = "Ef_info_shadow";

// The effects loaded with the scene, in the order of their requests.
std::vector<std::string> PreloadEffectNames();

}  // namespace picnic
