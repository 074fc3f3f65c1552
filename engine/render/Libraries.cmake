# The core draws through SDL2's renderer, loads pictures with SDL2_image, text with SDL2_ttf
# and sprite sheets with pugixml.
target_link_libraries(zarnovi_engine_core PUBLIC
  PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE PkgConfig::PUGIXML)
