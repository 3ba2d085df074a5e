# Shared target rules: warnings, sanitizers and the layer-library helper.

function(brawler_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12's optimiser reports -Wrestrict inside its own <string> for
  # `"text" + std::string&&` (GCC bug 105651, fixed in GCC 13): off for
  # that compiler only, in the builds that optimise.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
  endif()
  if(BRAWLER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# brawler_layer(<name> DEPS <targets...> [EXCLUDE <subfolders...>])
# One static library per top folder; its sources are every .cpp below the
# folder, so adding a file needs no edit here. EXCLUDE leaves subfolders out
# (they build into a library of their own).
function(brawler_layer name)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC contracts ${L_DEPS})
  brawler_warnings(${name})
endfunction()

# brawler_test_suite(<name> DIR <folder under tests/> DEPS <targets...>
#                    [EXCLUDE <subfolders of DIR...>] [TIMEOUT <seconds>])
function(brawler_test_suite name)
  cmake_parse_arguments(T "" "DIR;TIMEOUT" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  foreach(dir ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/${dir}/")
  endforeach()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 1500)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} brawler_test_support GTest::gtest GTest::gmock)
  brawler_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "BRAWLER_DATA=${PROJECT_SOURCE_DIR}/data;BRAWLER_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               TIMEOUT ${T_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
  # Two files of one program defining a type of the same name differently
  # break the one-definition rule; the check reads the program's debug info.
  add_test(NAME OneDefinitionRule.${name}
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_odr.py $<TARGET_FILE:${name}>)
  set_tests_properties(OneDefinitionRule.${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
