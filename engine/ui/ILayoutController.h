#pragma once
// Components that drive rectangles: layout groups drive their children
// (ILayoutGroup), size fitters their own rectangle (ILayoutSelfController).
// The rebuilder calls them top-down, horizontal pass before vertical.
// ILayoutIgnorer lets an element opt out of its parent's layout.

namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
