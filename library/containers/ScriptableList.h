#pragma once
// A growable list that settings assets can store: it mirrors itself into the
// plain `items` array before storing and refills itself from it after loading.

#include <vector>

namespace Module::General {

template <class T>
class ScriptableList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void OnBeforeSerialize() { items.assign(this->begin(), this->end()); }
    void OnAfterDeserialize() {
        this->clear();
        this->insert(this->end(), items.begin(), items.end());
    }

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }

    std::vector<T> items;
};

}  // namespace Module::General
