# Third-party libraries of the services: SQLite (store), libcurl (HTTP), SDL2_mixer (audio),
# Boost.Beast/Asio with OpenSSL (socket.io), RapidJSON (config and packet parsing).
target_link_libraries(zarnovi_engine_services PUBLIC
  PkgConfig::SQLITE3 CURL::libcurl PkgConfig::SDL2 PkgConfig::SDL2_MIXER
  Boost::headers OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
target_include_directories(zarnovi_engine_services PRIVATE
  ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
