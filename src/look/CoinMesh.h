// The coin's mesh: a disc of diameter 1 and thickness 0.15 standing in the x-y plane, its faces
// towards +z and -z. Scenes name it "coin".
#pragma once

#include "platform/render/MeshData.h"

namespace to {

MeshData BuildCoinMesh(int segments = 32);

}  // namespace to
