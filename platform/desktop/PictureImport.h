#pragma once

#include <functional>
#include <string>

// The desktop's camera and gallery: the player picks a picture (zenity's file chooser when a
// display and zenity are there, else `fallbackPath`), which is saved at `target` as a PNG of
// at most kMaxSide × kMaxSide, keeping its proportions. Runs on a worker thread; `done`
// runs on the main thread with true when `target` holds the new picture.
constexpr int kMaxPictureSide = 512;
void importPictureAsync(const std::string& fallbackPath, const std::string& target,
                        std::function<void(bool imported)> done);

// The conversion alone (any format SDL2_image reads); false with a log line on failure,
// leaving `target` as it was.
bool importPicture(const std::string& source, const std::string& target);
