# The table components and the scene.
pastime_library(fiar_game SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_manager.cpp LIBS fiar_rules pastime_shell)
