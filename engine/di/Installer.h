#pragma once
// Base of the classes that add a group of bindings to a container. The
// container makes an installer with Install<TInstaller>(args...) (constructor
// parameters resolved or given), or runs an existing one with
// InstallInstance(installer), and then calls InstallBindings() with
// Container() set to the container being filled. Throws: Container() before
// the installer ran (DiException), a programming error.

#include "engine/di/DiException.h"

namespace engine {

class DiContainer;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;

    /// The container this installer fills; valid from InstallBindings on.
    DiContainer& Container() const {
        if (!container_) throw DiException("Installer::Container() used before the installer ran");
        return *container_;
    }

private:
    friend class DiContainer;
    DiContainer* container_ = nullptr;
};

}  // namespace engine
