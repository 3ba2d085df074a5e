#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* FindCanvasOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool HiddenByCanvas(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (const Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (!c->enabled()) return true;
    return false;
}

Canvas::~Canvas() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

void Canvas::OnComponentAwake() {
    RectTransform::Require(gameObject());
}

void Canvas::OnComponentEnable() {
    if (UiSystem* ui = UiSystem::Instance()) ui->Register(this);
    UpdateRootRect();
}

void Canvas::OnComponentDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Require(gameObject());
}

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdateRootRect();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Debug::LogError("Canvas: scale factor must be positive");
        return;
    }
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const Transform* t = transform();
    for (t = t ? t->parent() : nullptr; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (size_t i = 0, n = go->componentCount(); i < n; ++i)
            if (auto* c = dynamic_cast<Canvas*>(go->GetComponentAtIndex(i));
                c && c->isActiveAndEnabled())
                root = c;
    }
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_ && !c->isRootCanvas()) {
        const Transform* parent = c->transform()->parent();
        const Canvas* above = parent ? FindCanvasOf(parent->gameObject()) : nullptr;
        if (!above) break;
        c = above;
    }
    return c;
}

int Canvas::renderOrder() const {
    UiSystem* ui = UiSystem::Find();
    if (!ui) return 0;
    const auto roots = ui->RootCanvasesInRenderOrder();
    const auto it = std::find(roots.begin(), roots.end(), rootCanvas());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

Camera* Canvas::eventCamera() const {
    const RenderMode mode = renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Canvas* root = rootCanvas();
    Camera* camera = root->worldCamera();
    if (!camera && mode == RenderMode::WorldSpace) camera = Camera::main();
    return camera;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera())
        return root->worldCamera()->pixelRect();
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    if (!gameObject() || !isActiveAndEnabled() || !isRootCanvas()) return;
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    Transform* t = transform();
    const Rect screen = pixelRect();
    const Vector2 size = screen.size() / scaleFactor_;
    if (rt->anchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
    if (rt->anchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float scale = scaleFactor_;
    if (camera) {
        const Transform* ct = camera->transform();
        rotation = ct->rotation();
        position = ct->position() + ct->forward() * planeDistance_;
        const float viewHeight =
            camera->orthographic()
                ? 2.0f * camera->orthographicSize()
                : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        scale = size.y > 0.0f ? viewHeight / size.y : 1.0f;
    } else {
        position = {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f, 0.0f};
    }
    if (!(t->position() == position)) t->SetPosition(position);
    if (!(t->rotation() == rotation)) t->SetRotation(rotation);
    if (!(t->localScale() == Vector3(scale, scale, scale))) t->SetLocalScale({scale, scale, scale});
    rt->UpdateSubtree();
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Instance()) ui->UpdateCanvases();
}

}  // namespace engine
