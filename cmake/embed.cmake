# Compiles text files into the game. embed_texts(DealFile assets/deals/*.txt) defines
#   std::string_view DealFile(std::string_view name);
# which gives the text of the file with that name (no folder, no extension), or nothing if there is none.
# The code that calls it declares it.
function(embed_texts function_name pattern)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})

  set(code "#include <string_view>\n\nusing namespace std::string_view_literals;\n\n")
  string(APPEND code "std::string_view ${function_name}([[maybe_unused]] std::string_view name) {\n")
  foreach(file IN LISTS files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND code "  if (name == \"${name}\") return R\"embedded(${text})embedded\"sv;\n")
  endforeach()
  string(APPEND code "  return {};\n}\n")

  # Going through a draft leaves an unchanged source untouched, so that it is not compiled again.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${function_name}.cpp)
  file(WRITE ${source}.draft "${code}")
  file(COPY_FILE ${source}.draft ${source} ONLY_IF_DIFFERENT)
  game_sources(${source})
endfunction()
