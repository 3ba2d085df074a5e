#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace engine::test
