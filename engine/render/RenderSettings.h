#pragma once
// The lighting settings of the running engine that are not a light: the
// ambient colour every surface gets unlit, and the fog. Arena scenes set them
// with a RenderSettings component (its values apply while it is enabled);
// without one the defaults below hold.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSettings final : public Behaviour {
public:
    static Color DefaultAmbient() { return {0.212f, 0.227f, 0.259f, 1.0f}; }

    /// The running engine's ambient light (the default without an engine).
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float value);
    static bool fog();
    static void SetFog(bool value);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    /// Linear fog between these distances from the camera.
    static float fogStartDistance();
    static float fogEndDistance();
    static void SetFogDistances(float start, float end);

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("ambientLight", ambientLight_);
        v("ambientIntensity", ambientIntensity_);
        v("fog", fog_);
        v("fogColor", fogColor_);
        v("fogStartDistance", fogStart_);
        v("fogEndDistance", fogEnd_);
    }

protected:
    void OnComponentEnable() override;

private:
    Color ambientLight_ = DefaultAmbient();
    float ambientIntensity_ = 1.0f;
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
};

}  // namespace engine
