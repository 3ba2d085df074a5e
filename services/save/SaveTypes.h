#pragma once
// Registers the saving folder's types: the bare values the preference manager
// stores (texts such as "PlayerNickname", the key list) and its serializer and
// manager components. Called from the app's type list (app/GameTypes.cpp) and
// by tests; idempotent.

namespace Brawnex::Services {

void RegisterSaveTypes();

}  // namespace Brawnex::Services
