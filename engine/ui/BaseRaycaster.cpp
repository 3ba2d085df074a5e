#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UiSystem.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

void BaseRaycaster::OnEnable() {
    if (UiSystem* ui = UiSystem::Instance()) ui->Register(this);
}

void BaseRaycaster::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

}  // namespace engine
