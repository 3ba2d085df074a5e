#pragma once
// A light source. The forward renderer lights with the first enabled
// directional light (the sun of an arena, brightest first when there are
// several) and, when its shadows are on, a shadow map fitted to what the main
// camera sees; point and spot lights are kept for game code to read.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class LightType : int { Spot = 0, Directional = 1, Point = 2 };

enum class LightShadows : int { None = 0, Hard = 1, Soft = 2 };

class Light final : public Behaviour {
public:
    ~Light() override;

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Brightness multiplier, typically 0..2.
    float intensity() const { return intensity_; }
    void SetIntensity(float value) { intensity_ = value < 0.0f ? 0.0f : value; }
    /// Reach of point and spot lights, world units.
    float range() const { return range_; }
    void SetRange(float value) { range_ = value; }
    /// Full cone angle of spot lights, degrees.
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    /// How dark shadows are, 0 (none) .. 1 (no light at all).
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float value);
    /// Depth offset against shadow acne, world units at the light.
    float shadowBias() const { return shadowBias_; }
    void SetShadowBias(float value) { shadowBias_ = value; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    /// Enabled lights in enabling order.
    static std::vector<Light*> GetLights();
    /// The light the renderer shades with: the brightest enabled directional
    /// light (first enabled on a tie), or null.
    static Light* MainDirectional();

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("type", type_);
        v("color", color_);
        v("intensity", intensity_);
        v("range", range_);
        v("spotAngle", spotAngle_);
        v("shadows", shadows_);
        v("shadowStrength", shadowStrength_);
        v("shadowBias", shadowBias_);
        v("cullingMask", cullingMask_);
    }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    float shadowBias_ = 0.05f;
    int cullingMask_ = -1;
};

}  // namespace engine
