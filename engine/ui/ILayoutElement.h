#pragma once
// What an element tells the layout about its size: minimum, preferred and
// flexible size per axis (negative = no opinion) and a priority (the
// highest-priority element with an opinion wins). Texts, images, layout
// groups and LayoutElement implement it. The rebuilder calls the Calculate
// functions bottom-up before reading the values.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

}  // namespace engine
