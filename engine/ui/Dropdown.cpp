#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Mirrors a rectangle's vertical layout about its parent's middle: the list
// opens upwards when it has no room below.
void FlipVertically(RectTransform& rt) {
    const Vector2 min = rt.anchorMin(), max = rt.anchorMax(), pivot = rt.pivot();
    const Vector2 pos = rt.anchoredPosition();
    rt.SetAnchorMin({min.x, 1.0f - max.y});
    rt.SetAnchorMax({max.x, 1.0f - min.y});
    rt.SetPivot({pivot.x, 1.0f - pivot.y});
    rt.SetAnchoredPosition({pos.x, -pos.y});
}

}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& i : images) options_.emplace_back(std::string{}, i);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options_.size()) - 1;
    const int v = std::clamp(value, 0, std::max(last, 0));
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* rect) {
    template_ = rect;
    validTemplate_ = false;
}

void Dropdown::RefreshShownValue() {
    const OptionData* option =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.get()) t->SetText(option ? option->text : std::string{});
    if (Image* i = captionImage_.get()) {
        i->SetSprite(option ? option->image : nullptr);
        i->SetEnabled(option && option->image);
    }
}

bool Dropdown::SetupTemplate() {
    validTemplate_ = false;
    RectTransform* rect = template_.get();
    if (!rect) return false;
    GameObject* go = rect->gameObject();
    DropdownItem* item = go->GetComponentInChildren<DropdownItem>(true);
    if (!item || item->gameObject() == go || !item->toggle()) {
        Debug::LogError("The dropdown template of " + gameObject()->name() +
                        " is not valid: it needs a child with a DropdownItem and its Toggle");
        return false;
    }
    Canvas* canvas = go->GetComponent<Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kListSortingOrder);
    }
    if (!go->GetComponent<GraphicRaycaster>()) go->AddComponent<GraphicRaycaster>();
    validTemplate_ = true;
    return true;
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || list_) return;
    expanded_ = true;
    if (!template_ || (!validTemplate_ && !SetupTemplate())) return;
    BuildList();
}

void Dropdown::BuildList() {
    Canvas* own = FindCanvasOf(gameObject());
    if (!own) return;
    Canvas* root = own->rootCanvas();
    GameObject* listTemplate = template_->gameObject();
    listTemplate->SetActive(true);
    GameObject* list = CreateDropdownList(*listTemplate);
    listTemplate->SetActive(false);
    if (!list) return;
    list_ = list;
    list->SetName("Dropdown List");

    DropdownItem* itemTemplate = list->GetComponentInChildren<DropdownItem>(true);
    if (!itemTemplate) return;
    itemTemplate->gameObject()->SetActive(true);
    RectTransform* itemRect = itemTemplate->rectTransform();
    const float itemHeight = itemRect->rect().height;
    const Vector2 start = itemRect->anchoredPosition();
    items_.clear();
    for (size_t i = 0; i < options_.size(); ++i) {
        DropdownItem* item = CreateItem(*itemTemplate);
        if (!item) continue;
        const OptionData& option = options_[i];
        item->gameObject()->SetName("Item " + std::to_string(i) + ": " + option.text);
        if (Text* text = item->text()) text->SetText(option.text);
        if (Image* image = item->image()) {
            image->SetSprite(option.image);
            image->SetEnabled(option.image != nullptr);
        }
        item->rectTransform()->SetAnchoredPosition(
            {start.x, start.y - itemHeight * static_cast<float>(i)});
        if (Toggle* toggle = item->toggle()) {
            toggle->SetIsOn(value_ == static_cast<int>(i));
            Ref<Toggle> ref(toggle);
            toggle->onValueChanged.AddListener([this, ref](bool) { OnSelectItem(ref.get()); });
        }
        items_.emplace_back(item);
    }
    itemTemplate->gameObject()->SetActive(false);

    // The content holds every item; a list taller than that shrinks to it.
    auto* listRect = list->GetComponent<RectTransform>();
    if (RectTransform* content = itemRect->parentRect(); content && listRect) {
        const float height = itemHeight * static_cast<float>(options_.size()) - start.y;
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(height, 0.0f));
        const float extra = listRect->rect().height - content->rect().height;
        if (extra > 0.0f)
            listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                listRect->rect().height - extra);
    }
    // Opens upwards when the list would leave the root canvas at the bottom.
    if (listRect && root->rectTransform()) {
        listRect->UpdateSubtree();
        const float bottom = listRect->worldCorners()[0].y;
        const float rootBottom = root->rectTransform()->worldCorners()[0].y;
        if (bottom < rootBottom) FlipVertically(*listRect);
    }
    blocker_ = CreateBlocker(*root);
}

GameObject* Dropdown::CreateDropdownList(GameObject& listTemplate) {
    return Object::Instantiate(&listTemplate, listTemplate.transform()->parent(), false);
}

void Dropdown::DestroyDropdownList(GameObject& list) {
    Object::Destroy(&list);
}

DropdownItem* Dropdown::CreateItem(DropdownItem& itemTemplate) {
    return Object::Instantiate(&itemTemplate, itemTemplate.transform()->parent(), false);
}

GameObject* Dropdown::CreateBlocker(Canvas& rootCanvas) {
    GameObject* blocker = GameObject::Create("Blocker");
    if (!blocker) return nullptr;
    blocker->SetLayer(gameObject()->layer());
    RectTransform* rect = RectTransform::Require(blocker);
    blocker->transform()->SetParent(rootCanvas.transform(), false);
    // First under the root: when the list's canvas sorts at the same order,
    // hierarchy order keeps the blocker drawn and hit below the list.
    blocker->transform()->SetAsFirstSibling();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    const Canvas* listCanvas = list_ ? list_->GetComponent<Canvas>() : nullptr;
    canvas->SetSortingOrder((listCanvas ? listCanvas->sortingOrder() : kListSortingOrder) - 1);
    blocker->AddComponent<GraphicRaycaster>();
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject& blocker) {
    Object::Destroy(&blocker);
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    if (!toggle) return;
    // Picking the item that is already on turns it off first; it is turned
    // on again (which reaches here once more and does the work).
    if (!toggle->isOn()) toggle->SetIsOn(true);
    int index = -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] && items_[i]->toggle() == toggle) index = static_cast<int>(i);
    if (index < 0) return;
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    expanded_ = false;
    items_.clear();
    if (GameObject* list = list_.get()) DestroyDropdownList(*list);
    list_ = nullptr;
    if (GameObject* blocker = blocker_.get()) DestroyBlocker(*blocker);
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

}  // namespace engine
