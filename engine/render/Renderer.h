#pragma once
// The base of every renderer component: materials, property block, sorting
// and bounds. Materials follow the common engines: sharedMaterial(s) are the
// assets as assigned; material()/materials() give this renderer its own copies
// on first access (replacing the shared slots, so sharedMaterial then reads
// the copy too) and return the same copies afterwards; changing a copy never
// touches the asset or other renderers. Headless, a renderer counts as visible
// whenever it is enabled and active. Enabled renderers are listed in the
// render system, which the front end draws from.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// Whether a renderer casts shadows, and whether it is drawn at all.
enum class ShadowCastingMode : int { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    // ---- materials -------------------------------------------------------------
    /// Slot 0, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// This renderer's copy of slot 0, made on first access; null (logged)
    /// when the renderer has no material.
    std::shared_ptr<Material> material();
    /// Puts `material` in slot 0 as it is (no copy is made of it later).
    void SetMaterial(std::shared_ptr<Material> material);
    /// Copies of every slot, made on first access.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // ---- sorting -------------------------------------------------------------------
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // ---- shadows --------------------------------------------------------------------
    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool value) { receiveShadows_ = value; }

    // ---- bounds and visibility ---------------------------------------------------
    /// Bounds in the object's own space.
    virtual Bounds localBounds() const { return {}; }
    /// World-space box around localBounds().
    virtual Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("materials", materials_);
        v("sortingLayerName", sortingLayerName_);
        v("sortingOrder", sortingOrder_);
        v("shadowCastingMode", shadowCastingMode_);
        v("receiveShadows", receiveShadows_);
    }

protected:
    Renderer() = default;
    ~Renderer() override;
    /// Registers with the render system (subclasses that override call these).
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    // Copies this renderer made, so later accesses return them.
    std::vector<std::weak_ptr<Material>> instances_;
    MaterialPropertyBlock block_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

}  // namespace engine
