// Where window tests save the pictures they take for looking at: a folder "pictures" beside the
// test program, in the build tree, whatever folder the program was started in.
#pragma once

#include <string>

// The path for the picture `name` in that folder, which is made when it is missing.
std::string PicturePath(const std::string& name);
