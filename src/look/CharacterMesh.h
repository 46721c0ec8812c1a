// The character's mesh: the six boxes of the character model, feet at y = 0, textured on the
// 64 x 64 skin layout. Scenes name it "character".
#pragma once

#include "platform/render/MeshData.h"

namespace to {

MeshData BuildCharacterMesh();

}  // namespace to
