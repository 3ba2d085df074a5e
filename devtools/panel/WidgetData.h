#pragma once
// The empty base of the records that data-carrying widgets keep
// (DataWidget<TData>).

namespace Orvello::DevPanel {

class WidgetData {
public:
    virtual ~WidgetData() = default;

    template <class V>
    void Fields(V&) {}
};

}  // namespace Orvello::DevPanel
