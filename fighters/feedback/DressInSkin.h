#pragma once
// How a skin dresses a fighter: what every skin component's SetSkin does.

#include "fighters/contracts/CharacterVisualData.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Characters {

/// Dresses `visualData`'s skinned renderer in `skin`: the skin's mesh, when it
/// has one, and a copy of each of its materials (main, then the additional
/// ones), so no two fighters share a material. A skin without any material
/// keeps the renderer's materials; a renderer that is missing is left alone.
void DressInSkin(const CharacterVisualData& visualData, const Services::Wardrobe::SkinData& skin);

}  // namespace Brawnex::Characters
