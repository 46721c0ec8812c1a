// Paints the skin designs in catalogue order, then the placeholders.
#include "SkinTextures.h"

#include <string_view>

#include "SkinDesign.h"
#include "data/SkinCatalog.h"
#include "data/TextureCatalog.h"

namespace to::assetgen {

bool PaintCharacterTextures(std::vector<NamedImage>& out, std::string& error) {
    std::vector<SkinDesign> designs;
    for (auto* group :
         {PeopleDesigns, AnimalDesigns, FoodDesigns, ThingDesigns, PlaceholderDesigns}) {
        for (const SkinDesign& d : group()) designs.push_back(d);
    }
    auto paint = [&](std::string_view name) {
        for (const SkinDesign& d : designs) {
            if (name != d.name) continue;
            SkinCanvas canvas;
            d.paint(canvas);
            canvas.BleedEdges();
            out.push_back({std::string(name), canvas.Picture()});
            return true;
        }
        error = "no design for the texture " + std::string(name);
        return false;
    };
    // The textures the game's own catalogues name, so that neither can drift from the other.
    for (const SkinDef& skin : kSkins) {
        if (!paint(skin.texture)) return false;
    }
    for (const PlaceholderTextureDef& placeholder : kPlaceholderTextures) {
        if (!paint(placeholder.name)) return false;
    }
    return true;
}

}  // namespace to::assetgen
