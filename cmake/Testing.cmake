find_package(GTest REQUIRED)
include(GoogleTest)

# One precompiled header of the test framework for every test executable: gtest and gmock were
# half of a test file's compile time. It takes the engine's flags (the system libraries'
# definitions among them), which every test has, so one build serves all.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/test-pch/TestPch.cpp" CONTENT "")
add_library(zarnovi_test_pch STATIC "${CMAKE_BINARY_DIR}/test-pch/TestPch.cpp")
target_link_libraries(zarnovi_test_pch PRIVATE zarnovi_engine_core GTest::gtest GTest::gmock)
target_precompile_headers(zarnovi_test_pch PRIVATE
  <gtest/gtest.h> <gmock/gmock.h> ${ZARNOVI_COMMON_HEADERS})

# zarnovi_test(NAME <name> SOURCES <files...> LIBS <targets...>)
# One executable per area keeps the link count low; cases are discovered before each run.
function(zarnovi_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${T_NAME} REUSE_FROM zarnovi_test_pch)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # CMake 3.25's test discovery passes only the first entry of a list-valued ENVIRONMENT
  # property on, so the variables are set by running each test through env(1) instead.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR env
    "ZARNOVI_RESOURCES=${ZARNOVI_RESOURCE_DIR}" "ZARNOVI_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  # The time limit doubles as the scheduler's cost: the areas that may run long start first, so
  # that on few cores they do not trail behind the rest.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT})
endfunction()
