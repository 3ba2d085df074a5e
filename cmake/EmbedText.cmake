# brawler_embed_text(<source> <header> <name>)
# Writes <header> (a path below the build tree's generated/ folder) holding the
# text of <source> as `inline constexpr std::string_view Brawnex::Embedded::<name>`.
# It is written at configure time and the configure step re-runs whenever the
# source changes, so the program always carries the file as it is in data/.
function(brawler_embed_text source header name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  set(delimiter "brawler_embedded")
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${source} contains the raw-string delimiter ${delimiter}")
  endif()
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
  set(content "#pragma once\n// Generated from ${relative} by cmake/EmbedText.cmake: edit that file.\n\n#include <string_view>\n\nnamespace Brawnex::Embedded {\n\ninline constexpr std::string_view ${name} = R\"${delimiter}(${text})${delimiter}\";\n\n}  // namespace Brawnex::Embedded\n")
  set(path ${PROJECT_BINARY_DIR}/generated/${header})
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()
