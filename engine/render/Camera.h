#pragma once
// A camera: perspective or orthographic projection from its transform, and
// the conversions game code needs between world, viewport (0..1) and screen
// pixels (Screen's size, 1080 x 1920 headless) — health bars over fighters,
// touch rays into the arena. Camera::main() is the first enabled camera
// tagged "MainCamera", in the order cameras were enabled.
//
// Camera space: x right, y up, z forward along the transform; the z of a
// viewport or screen point is the distance in front of the camera.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
public:
    ~Camera() override;

    /// First enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    /// Half the view height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    /// Normalised viewport rectangle on the screen (0, 0, 1, 1).
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    Matrix4x4 projectionMatrix() const;
    /// World to camera space with the GL convention (camera looks down -z).
    Matrix4x4 worldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near plane through the point (along forward when orthographic).
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("fieldOfView", fieldOfView_);
        v("nearClipPlane", nearClipPlane_);
        v("farClipPlane", farClipPlane_);
        v("orthographic", orthographic_);
        v("orthographicSize", orthographicSize_);
        v("depth", depth_);
        v("cullingMask", cullingMask_);
        v("clearFlags", clearFlags_);
        v("backgroundColor", backgroundColor_);
        v("rect", rect_);
    }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float aspect_ = 0.0f;
};

}  // namespace engine
