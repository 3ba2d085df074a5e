#pragma once
// Registration of the result screens' standings, parts and their controllers;
// RegisterUiTypes calls it.

namespace Brawnex::UI {

void RegisterResultScreenTypes();

}  // namespace Brawnex::UI
