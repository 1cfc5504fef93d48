#pragma once

// The picture decoder and encoder of every port (PNG only), compiled once in
// StbImage.cpp.
#include <stb_image.h>
#include <stb_image_write.h>
