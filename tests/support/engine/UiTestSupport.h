#pragma once
// Shared by the UI tests: a fresh engine per test with the test data folder,
// a phone-sized screen, and helpers that build canvases and elements.

#include <string>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {

class UiFixture : public EngineFixture {
protected:
    UiFixture() : savedRoot_(DataPath::Root()) {
        DataPath::SetRoot(TestDataDir());
        Screen::SetSize(1080, 1920);
    }
    ~UiFixture() override { DataPath::SetRoot(savedRoot_); }

    void Frame() { RunFrames(1); }

    /// A screen-space overlay canvas with a raycaster.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    /// An element under `parent` with the given anchors, pivot, position and size.
    RectTransform* MakeRect(const std::string& name, Component* parent,
                            Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                            Vector2 pivot = {0.5f, 0.5f}, Vector2 position = {},
                            Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        go->transform()->SetParent(parent->transform(), false);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    /// A full-parent element carrying a T (a graphic or control).
    template <class T>
    T* Make(const std::string& name, Component* parent) {
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
        return rt->gameObject()->AddComponent<T>();
    }

    /// The element's world rectangle (x, y, width, height) from its corners.
    static Rect WorldRect(const RectTransform* rt) {
        const auto c = rt->worldCorners();
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }

private:
    std::filesystem::path savedRoot_;
};

}  // namespace engine::test
