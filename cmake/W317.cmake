# Shared CMake code: GoogleTest from Debian's sources and one test executable per subsystem.

function(w317_add_gtest)
  if(TARGET gtest)
    return()
  endif()
  set(GTEST_SRC /usr/src/googletest)
  if(NOT EXISTS ${GTEST_SRC}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${GTEST_SRC} (apt package googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ${WIN32} CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main)
    target_compile_options(${t} PRIVATE -Wno-error)
  endforeach()
endfunction()

# One executable per test folder; every .cpp in it belongs to the suite. Each test case is a
# ctest test labelled "unit"; a Windows build's cases are listed and run through the emulator
# (Wine), at test time rather than at build time.
function(w317_test_suite name dir lib)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${lib} gtest gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE W317_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  # GoogleTest's header is most of what a test file compiles; one precompiled header serves
  # every suite of the build.
  get_property(first GLOBAL PROPERTY W317_FIRST_TEST_SUITE)
  if(first)
    target_precompile_headers(${name} REUSE_FROM ${first})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <filesystem> <string> <vector>)
    set_property(GLOBAL PROPERTY W317_FIRST_TEST_SUITE ${name})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES LABELS unit)
endfunction()
