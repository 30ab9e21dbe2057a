# Unity builds: the sources of a target compiled in batches (QUORREL_UNITY_BATCH).

# With QUORREL_UNITY_BATCH the sources of a target are compiled in batches of at most that many, each batch one file
# that includes them, so that the headers they share are read and their inline code compiled once a batch. A batch
# holds the files of one folder below the room (src/chara/grow/ and what lies under it), in the order of their names,
# cut into even shares, so that a file added changes only its own folder's batches; folders of fewer files than half a
# batch share one with the small folders after them. The files of a batch share their anonymous namespaces and static
# names: one whose file-local names clash with another's of its batch is compiled alone (QUORREL_COMPILED_ALONE). A
# file with compile options of its own, as the fuzzed sources have, is always alone.
set(QUORREL_UNITY_BATCH 0 CACHE STRING "Compile the sources in batches of at most this many; 0, each on its own")
# The files whose file-local names clash with another's of their batch, each compiled on its own.
set(QUORREL_COMPILED_ALONE
    benchmarks/gacha_rates_window.cpp
    benchmarks/home.cpp
    benchmarks/movie.cpp
    benchmarks/photo_edit.cpp
    benchmarks/photo_grow.cpp
    benchmarks/photo_grow_materials.cpp
    benchmarks/web_page.cpp
    sandbox/endpoints/quest.cpp
    sandbox/endpoints/quest_skip.cpp
    sandbox/frame/server.cpp
    sandbox/rules/tree_house_world.cpp
    sandbox/rules/veteran_photos.cpp
    sandbox/state/training_calendar.cpp
    src/battle/flow/endings/opening_steps.cpp
    src/battle/flow/endings/pause_overlays.cpp
    src/battle/result/result_exit.cpp
    src/battle/rules/snapshot/restart_args.cpp
    src/battle/rules/state/training.cpp
    src/battle/rules/tactics/tactics.cpp
    src/battle/rules/targets/targets.cpp
    src/battle/view/field/field_motions.cpp
    src/battle/view/field/field_upkeep.cpp
    src/chara/accessory_sale/sel_accessory_sell_ctrl.cpp
    src/chara/grow/sel_chara_grow_level.cpp
    src/chara/grow/sel_chara_grow_miracle.cpp
    src/chara/grow/sel_chara_grow_photo_pocket.cpp
    src/chara/grow/sel_chara_grow_rank.cpp
    src/chara/grow/sel_chara_grow_wild.cpp
    src/chara/party/deck_slot_editing.cpp
    src/chara/party/recommend/recommended_deck_window_ctrl.cpp
    src/chara/party/sel_chara_deck_ctrl.cpp
    src/chara/party/tactics/sel_tactics_skill_info_window_ctrl.cpp
    src/chara/photo_grow/photo_grow_select_window_ctrl.cpp
    src/chara/photo_sale/sel_photo_sell_ctrl.cpp
    src/data/purchase/purchase_flow.cpp
    src/engine/ui/web/page_reader.cpp
    src/home/room/home_room.cpp
    src/home/room/home_stage.cpp
    src/mission/login_bonus/login_bonus_daily.cpp
    src/mission/login_bonus/sheet_flags.cpp
    src/picnic/chara/picnic_positions.cpp
    src/picnic/panels/play_panel.cpp
    src/picnic/plays/thrown_plays.cpp
    src/pvp/ranking/sel_ranking_ctrl.cpp
    src/quest/chapters/quest_button_group_ctrl.cpp
    src/quest/panels/sel_etcetra_story_ctrl.cpp
    src/quest/panels/sel_main_story_ctrl.cpp
    src/quest/panels/sel_side_story_ctrl.cpp
    src/render/production/auth_player_load.cpp
    src/shop/purchase/sel_monthly_pack_window_ctrl.cpp
    src/social/follow/sel_follow_ctrl.cpp
    src/story/archive/communication_ctrl.cpp
    src/story/player/scenario_productions.cpp
    src/story/player/typewriter_effect.cpp
    src/treehouse/chara/action_kinds.cpp
    src/treehouse/chara/throw_props.cpp
    src/treehouse/edit/furniture_edit.cpp
    src/treehouse/edit/placement_furniture.cpp
    src/treehouse/edit/placement_turns.cpp
    src/treehouse/edit/tree_house_edit.cpp
    src/treehouse/furniture/ctrl_furniture_frame.cpp
    src/treehouse/furniture/furniture_presentation.cpp
    src/treehouse/furniture/model_nodes.cpp
    src/treehouse/rules/wall_check.cpp
    src/treehouse/stage/tree_house_stage.cpp
    src/treehouse/stage/tree_house_view.cpp
    src/ui/item_windows/purchase_confirm_window.cpp
    src/ui/sort/sort_window_ctrl.cpp
    src/ui/windows/accessory/detachable_accessory_window_ctrl.cpp
    src/ui/windows/furniture/tree_house_furniture_window_ctrl.cpp
    src/ui/windows/quest/stamina_recovery_window_ctrl.cpp
    tests/assets/cache_recovery_test.cpp
    tests/battle/flow/hit_timeline_test.cpp
    tests/battle/flow/party_turn_test.cpp
    tests/chara/accessory_sale/accessory_sale_test.cpp
    tests/chara/grow/count_edges_test.cpp
    tests/chara/grow/wild_rank_rules_test.cpp
    tests/chara/party/recommend/recommended_deck_window_test.cpp
    tests/chara/party/tactics/tactics_windows_test.cpp
    tests/chara/photo_sale/photo_sell_rules_test.cpp
    tests/core/scene_part_test.cpp
    tests/data/accessory/accessory_util_test.cpp
    tests/engine/render/collider_test.cpp
    tests/engine/render/drawing_test.cpp
    tests/engine/render/picture_test.cpp
    tests/engine/runtime/window_test.cpp
    tests/gacha/gacha_screen_test.cpp
    tests/gacha/gacha_top_rules_test.cpp
    tests/pvp/lobby_edges_test.cpp
    tests/pvp/pvp_scene_test.cpp
    tests/robustness/sandbox_load_test.cpp
    tests/sandbox/account_store_test.cpp
    tests/sandbox/chara_miracle_pockets_test.cpp
    tests/sandbox/gacha_rules_test.cpp
    tests/sandbox/parties_test.cpp
    tests/sandbox/photo_bonuses_test.cpp
    tests/sandbox/pvp_test.cpp
    tests/sandbox/shop_test.cpp
    tests/shop/shop_buy_confirmation_test.cpp
    tests/shop/shop_windows_test.cpp
    tests/social/social_window_gallery_test.cpp
    tests/tools/pack/story_test.cpp
    tests/treehouse/chara_groups_test.cpp
    tests/ui/tutorial/words_place_test.cpp
    tests/ui/windows/photo_window_rules_test.cpp
    tools/drive/script.cpp)

function(quorrel_unity target root)
  if(QUORREL_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(keys)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE absolute)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${absolute})
    if(relative IN_LIST QUORREL_COMPILED_ALONE OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH below ${CMAKE_SOURCE_DIR}/${root} ${absolute})
    string(REGEX REPLACE "/.*" "" key ${below})
    if(key STREQUAL below)
      set(key "")
    endif()
    string(MAKE_C_IDENTIFIER "k${key}" key)
    list(APPEND keys ${key})
    list(APPEND files_${key} ${source})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  string(MAKE_C_IDENTIFIER ${target} prefix)
  # Folders of fewer files than half a batch share one with the small folders after them, up to a batch.
  math(EXPR small "${QUORREL_UNITY_BATCH} / 2")
  set(shared)
  set(sharing 0)
  foreach(key ${keys})
    list(LENGTH files_${key} count)
    if(count LESS small)
      math(EXPR sharing "${sharing} + ${count}")
      if(sharing GREATER QUORREL_UNITY_BATCH OR NOT shared)
        set(shared ${key})
        set(sharing ${count})
      endif()
      set_property(SOURCE ${files_${key}} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${prefix}_${shared}_s)
      continue()
    endif()
    math(EXPR batches "(${count} + ${QUORREL_UNITY_BATCH} - 1) / ${QUORREL_UNITY_BATCH}")
    set(index 0)
    foreach(source ${files_${key}})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${prefix}_${key}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
