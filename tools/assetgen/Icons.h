#pragma once
// The application's icon for the desktop, in the sizes icon themes use.
#include <string>
#include <vector>

#include "Canvas.h"

const std::vector<int>& iconSizes();
// The icon, filling the square canvas.
void drawAppIcon(Canvas& c);
// FOLDER/NxN/apps/facetfall.png for every size; false when one could not be written.
bool writeIcons(const std::string& folder);
