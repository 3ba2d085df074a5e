/*
 * Registers the engine's components and the Recorder under its type name, and holds the one call
 * list that recorders share.
 */
#include "tests/engine/scene/SceneTestSupport.h"

#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/RegisterComponent.h"

namespace engine::test {

void RegisterSceneTestTypes() {
    RegisterEngineComponents();
    RegisterComponent<Recorder, MonoBehaviour>("Tests.Scene.Recorder");
}

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace engine::test
