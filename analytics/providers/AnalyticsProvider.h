#pragma once
// The scene-object base of every analytics adapter: the analytics installer's
// provider table lists these objects under their service's flag. The start-up
// hooks run with the object's own life: InitializeOnAwake when it is created,
// InitializeOnStart on its first frame, Deinitialize when it is destroyed.

#include "analytics/providers/IAnalyticsProvider.h"
#include "engine/core/MonoBehaviour.h"

namespace Brawnex::Services::Analytics {

class AnalyticsProvider : public engine::MonoBehaviour, public IAnalyticsProvider {
public:
    virtual void InitializeOnAwake() {}
    virtual void InitializeOnStart() {}
    virtual void Deinitialize() {}

    void Awake() override { InitializeOnAwake(); }
    void Start() override { InitializeOnStart(); }
    void OnDestroy() override { Deinitialize(); }
};

}  // namespace Brawnex::Services::Analytics
