#pragma once
// Base of every settings asset: a typed record of editor-made tuning loaded from
// data/settings/<Name>.json (see Assets). Derived types declare their fields with
// `Fields` and give defaults in their constructors; the loader fills the fields
// present in the file, then calls OnAfterDeserialize (build lookups there) and
// OnEnable; OnDisable runs when the asset is unloaded or its engine ends.

#include <string>

namespace engine {

class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    /// The asset's name: its file name without folder and extension.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// After the stored fields were read (also after Instantiate).
    virtual void OnAfterDeserialize() {}
    /// Before the fields are written.
    virtual void OnBeforeSerialize() {}
    /// When the asset is loaded or created.
    virtual void OnEnable() {}
    /// When the asset is unloaded.
    virtual void OnDisable() {}

    /// The base stores no fields; derived types start theirs with SettingsAsset::Fields(v).
    template <class V>
    void Fields(V&) {}

protected:
    SettingsAsset() = default;
    SettingsAsset(const SettingsAsset&) = default;
    SettingsAsset& operator=(const SettingsAsset&) = default;

private:
    std::string name_;
};

}  // namespace engine
