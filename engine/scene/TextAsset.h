#pragma once
// A text file from the data folder, loaded by name with
// Resources::Load<TextAsset>("localization/terms") (tries the name as given,
// then with ".txt" and ".json").

#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text)
        : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
