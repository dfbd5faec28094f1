# Shared build rules: every target of our own builds with the same warnings. They stop the build only
# where PASTIME_WERROR asks for it (the presets, the scripts and so CI); anyone building the project
# their own way, on another compiler, gets warnings, not a failed build.
option(PASTIME_WERROR "Treat warnings of our own targets as errors" OFF)
set(PASTIME_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(PASTIME_WERROR)
  list(APPEND PASTIME_WARNINGS -Werror)
endif()

if(PASTIME_SANITIZE)
  # float-cast-overflow is not part of GCC's "undefined" group.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(PASTIME_FUZZ)
  # Everything carries the fuzzer's coverage counters; only the fuzz targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# pastime_library(name SOURCES ... LIBS ...)
function(pastime_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder with headers only so far still gives dependents its include path and libraries.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PASTIME_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# pastime_tests(name SOURCES ... LIBS ...): one GoogleTest binary, each case a CTest test.
function(pastime_tests name)
  if(NOT PASTIME_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PASTIME_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen\\;SDL_AUDIODRIVER=dummy\\;PASTIME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# pastime_bench(name SOURCES ... LIBS ...)
function(pastime_bench name)
  if(NOT PASTIME_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PASTIME_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# pastime_glob(out dirs...): the non-test sources of the given folders.
function(pastime_glob out)
  set(result "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# pastime_glob_tests(out dirs...): the *_test.cpp files of the given folders.
function(pastime_glob_tests out)
  set(result "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
