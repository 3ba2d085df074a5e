#pragma once
// Registers the five options (language, music, sound, UI sound, vibration)
// under their full names, which are their saved keys. The options controller
// finds them through IOption in this order. Called from the app's type list
// and by tests; idempotent.

namespace Brawnex::Options {

void RegisterOptionsTypes();

}  // namespace Brawnex::Options
