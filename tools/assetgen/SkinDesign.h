// One skin or placeholder texture: its resource name and the function that paints it.
#pragma once

#include <vector>

#include "SkinCanvas.h"

namespace to::assetgen {

struct SkinDesign {
    const char* name;
    void (*paint)(SkinCanvas&);
};

// The designs by theme; SkinTextures puts them in catalogue order.
std::vector<SkinDesign> PeopleDesigns();
std::vector<SkinDesign> AnimalDesigns();
std::vector<SkinDesign> FoodDesigns();
std::vector<SkinDesign> ThingDesigns();
std::vector<SkinDesign> PlaceholderDesigns();

}  // namespace to::assetgen
