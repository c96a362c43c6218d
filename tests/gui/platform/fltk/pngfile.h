// Writes an RGB image as a PNG file (uncompressed deflate blocks) named `name` in the pictures
// folder of the build tree, so that screenshots of the test dialogs can be looked at.
#pragma once

#include <string>
#include <vector>

bool WritePng(const std::string& name, int width, int height, const std::vector<unsigned char>& rgb);
