# The table components and the scene.
pastime_library(fiar_game
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/ui_manager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/game_over_buttons.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sound_manager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/four_in_a_row.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/four_in_a_row_ui.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/color_picker_drawer.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/board_dressing.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/four_in_a_row_scene.cpp
  LIBS fiar_rules pastime_shell)

pastime_tests(fiar_scene_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/four_in_a_row_scene_test.cpp
  LIBS fiar_game)
