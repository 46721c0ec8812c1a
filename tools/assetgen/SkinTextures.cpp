// Paints the skin designs in catalogue order, then the placeholders.
#include "SkinTextures.h"

#include <cstring>

#include "SkinDesign.h"

namespace to::assetgen {

bool PaintCharacterTextures(std::vector<NamedImage>& out, std::string& error) {
    std::vector<SkinDesign> designs;
    for (auto* group :
         {PeopleDesigns, AnimalDesigns, FoodDesigns, ThingDesigns, PlaceholderDesigns}) {
        for (const SkinDesign& d : group()) designs.push_back(d);
    }
    auto paint = [&](const char* name) {
        for (const SkinDesign& d : designs) {
            if (std::strcmp(d.name, name) != 0) continue;
            SkinCanvas canvas;
            d.paint(canvas);
            canvas.BleedEdges();
            out.push_back({name, canvas.Picture()});
            return true;
        }
        error = std::string("no design for the texture ") + name;
        return false;
    };
    for (const char* name : kSkinTextureNames) {
        if (!paint(name)) return false;
    }
    for (const char* name : kPlaceholderTextureNames) {
        if (!paint(name)) return false;
    }
    return true;
}

}  // namespace to::assetgen
