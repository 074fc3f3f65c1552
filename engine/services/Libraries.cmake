# Third-party libraries of the services: SQLite (store), libcurl (HTTP), SDL2_mixer (audio),
# Boost.Beast/Asio with OpenSSL (socket.io), RapidJSON (config and packet parsing).
target_link_libraries(zarnovi_engine_services PUBLIC
  PkgConfig::SQLITE3 CURL::libcurl PkgConfig::SDL2 PkgConfig::SDL2_MIXER
  Boost::headers OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
target_include_directories(zarnovi_engine_services PRIVATE
  ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})

# Debian's RapidJSON 1.1.0 offsets its still-null parse stack before the first allocation
# (fixed upstream, harmless in practice); clang's UBSan aborts on it, so the files that parse
# JSON skip only that one check.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (ZARNOVI_SANITIZE OR ZARNOVI_FUZZ))
  set_source_files_properties(
    ${CMAKE_CURRENT_SOURCE_DIR}/services/Config.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/services/detail/SioPacket.cpp
    TARGET_DIRECTORY zarnovi_engine_services
    PROPERTIES COMPILE_OPTIONS -fno-sanitize=pointer-overflow
               SKIP_PRECOMPILE_HEADERS ON)
endif()
