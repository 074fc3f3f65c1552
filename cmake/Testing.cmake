find_package(GTest REQUIRED)
include(GoogleTest)

# zarnovi_test(NAME <name> SOURCES <files...> LIBS <targets...>)
# One executable per area keeps the link count low; cases are discovered before each run.
function(zarnovi_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # CMake 3.25's test discovery passes only the first entry of a list-valued ENVIRONMENT
  # property on, so the variables are set by running each test through env(1) instead.
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR env
    "ZARNOVI_RESOURCES=${ZARNOVI_RESOURCE_DIR}" "ZARNOVI_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
