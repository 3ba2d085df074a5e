#pragma once
// DropdownItem: marks the item template inside a dropdown's list template
// and names its parts; the dropdown copies it once per option when its list
// opens (see Dropdown).

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;
class Text;
class Toggle;

class DropdownItem : public UIBehaviour {
public:
    Text* text() const { return text_.get(); }
    void SetText(Text* text);
    Image* image() const { return image_.get(); }
    void SetImage(Image* image);
    Toggle* toggle() const { return toggle_.get(); }
    void SetToggle(Toggle* toggle);

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("text", text_);
        v("image", image_);
        v("toggle", toggle_);
    }

private:
    Ref<Text> text_;
    Ref<Image> image_;
    Ref<Toggle> toggle_;
};

}  // namespace engine
