#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

// Where the committed assets and the manifest are, from the test environment.
std::string resourcesDir();
std::string sourceDir();
const artgen::Manifest& projectManifest();

std::vector<uint8_t> readBytes(const std::string& path);

struct PngInfo {
    bool valid = false;
    int width = 0, height = 0;
    int colourType = -1;
};
PngInfo readPngHeader(const std::vector<uint8_t>& bytes);

// Seconds of audio in an MPEG-1 layer III stream, counted frame by frame; -1 when the bytes
// are not such a stream.
double mp3Seconds(const std::vector<uint8_t>& bytes);
