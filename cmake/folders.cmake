# Each folder lists its own sources in its own CMakeLists.txt; nobody has to list the folders.
function(add_folders top)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

function(engine_sources)
  target_sources(solitaire_engine PRIVATE ${ARGN})
endfunction()

function(game_sources)
  target_sources(solitaire_game PRIVATE ${ARGN})
endfunction()

function(test_sources)
  target_sources(solitaire-tests PRIVATE ${ARGN})
endfunction()
