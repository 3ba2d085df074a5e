/*
 * Turns marked-up text into plain text, styled runs and sprite placeholders in one pass from left
 * to right. Run hands the text between '<' and the next '>' to Apply, which either changes the
 * style state (bold and italic depths, colour and size stacks) or returns false, and then the '<'
 * is kept as ordinary text. Append reads that state for each piece of text and opens a new run
 * when the style differs from the last run's. Sprites add nothing to the plain text; they only
 * record where they sit in it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which UTF-8 bytes give where
    // char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes and the spaces outside it, not those inside. An unmatched
// quote stays: "red keeps its quote.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool ParseFloat(std::string_view s, float& out) {
    // strtof needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string str(Trim(s));
    if (str.empty()) return false;
    char* end = nullptr;
    out = std::strtof(str.c_str(), &end);
    // The whole text must be a number, so "12px" fails, though out already holds 12 by then.
    return end && *end == '\0';
}

bool ParseInt(std::string_view s, int& out) {
    float f;
    // Whole values only: "3" and "3.0" give 3, "3.5" fails and leaves out untouched.
    if (!ParseFloat(s, f) || f != static_cast<float>(static_cast<int>(f))) return false;
    out = static_cast<int>(f);
    return true;
}

// Attributes after the tag name: ` index=3 name="x"` -> pairs.
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view s) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        // A key ends at '=' or a space, so a bare word gets an empty value, and `index = 3` yields
        // the keys "index" and "3", both without a value.
        const size_t keyStart = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string key = Lower(s.substr(keyStart, i - keyStart));
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            size_t valueStart = i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char q = s[i++];
                valueStart = i;
                while (i < s.size() && s[i] != q) ++i;
                value = std::string(s.substr(valueStart, i - valueStart));
                if (i < s.size()) ++i;
            } else {
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
                value = std::string(s.substr(valueStart, i - valueStart));
            }
        }
        // The key is empty after trailing spaces or for a stray '='; such entries are dropped.
        if (!key.empty()) out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

// Serves a single Run: the style state is not reset and the result is moved out at the end.
class Parser {
public:
    // Absolute and signed sizes are divided by the base, so it must be above zero.
    explicit Parser(float baseSize) : base_(baseSize > 0.0f ? baseSize : 1.0f) {}

    RichText::Result Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                // The search ignores quotes, so a '>' inside a quoted value also ends the tag.
                const size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos) {
                    const std::string_view tag = text.substr(i + 1, close - i - 1);
                    // Inside noparse only the closing tag is recognised; other tags become text,
                    // character by character.
                    if (noparse_) {
                        if (Lower(Trim(tag)) == "/noparse") {
                            noparse_ = false;
                            i = close + 1;
                            continue;
                        }
                    } else if (Apply(tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // Only one byte is taken, so a tag right after a stray '<' is still found: in "a <
            // <b>b" the first '<' becomes text and <b> still works.
            Append(text.substr(i, 1));
            ++i;
        }
        return std::move(out_);
    }

private:
    RichTextRun Style() const {
        RichTextRun r;
        r.bold = bold_ > 0;
        r.italic = italic_ > 0;
        if (!colors_.empty()) r.color = colors_.back();
        r.scale = sizes_.empty() ? 1.0f : sizes_.back();
        return r;
    }

    void Append(std::string_view s) {
        RichTextRun style = Style();
        // Runs are created only when text arrives, so "<b></b>" leaves none. The start is taken
        // before the text is added: "a<b>b</b>" gives runs at 0 and 1.
        if (out_.runs.empty() || !out_.runs.back().SameStyle(style)) {
            style.start = out_.plainText.size();
            out_.runs.push_back(std::move(style));
        }
        out_.runs.back().text += s;
        out_.plainText += s;
    }

    float CurrentScale() const { return sizes_.empty() ? 1.0f : sizes_.back(); }

    // True when the tag was understood (and consumed).
    bool Apply(std::string_view raw) {
        const std::string_view tag = Trim(raw);
        if (tag.empty()) return false;
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && tag[nameEnd] != '=' &&
               !std::isspace(static_cast<unsigned char>(tag[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(tag.substr(0, nameEnd));
        std::string_view value;
        std::string_view rest = tag.substr(nameEnd);
        if (!rest.empty() && rest[0] == '=') {
            // The value runs to the first space outside quotes.
            size_t j = 1;
            if (j < rest.size() && (rest[j] == '"' || rest[j] == '\'')) {
                const size_t q = rest.find(rest[j], j + 1);
                j = q == std::string_view::npos ? rest.size() : q + 1;
            } else {
                while (j < rest.size() && !std::isspace(static_cast<unsigned char>(rest[j]))) ++j;
            }
            // Quotes stay in the value, because ApplySprite uses them to tell a sheet name from an
            // index.
            value = rest.substr(1, j - 1);
            rest = rest.substr(j);
        }

        // Handled before the test for an empty value, since a sprite tag may have a value,
        // attributes or both.
        if (name == "sprite") return ApplySprite(value, rest);
        if (value.empty()) {
            // Depths rather than flags, so in "<b><b>x</b>y</b>" the y is still bold.
            if (name == "b")
                ++bold_;
            else if (name == "i")
                ++italic_;
            else if (name == "/b")
                bold_ = bold_ > 0 ? bold_ - 1 : 0;
            else if (name == "/i")
                italic_ = italic_ > 0 ? italic_ - 1 : 0;
            else if (name == "br")
                Append("\n");
            else if (name == "noparse")
                noparse_ = true;
            else if (name == "/color" && !colors_.empty())
                colors_.pop_back();
            else if (name == "/size" && !sizes_.empty())
                sizes_.pop_back();
            else if (name != "/color" && name != "/size")
                return false;
            // An unmatched /color or /size also ends here: it is consumed without effect.
            return true;
        }
        if (name == "color") {
            Color c;
            if (!ColorUtility::TryParseHtmlString(Unquote(value), c)) return false;
            colors_.push_back(c);
            return true;
        }
        if (name == "size") return ApplySize(Unquote(value));
        return false;
    }

    // Pushes a scale relative to the base. With base 12, "24" gives 2 and "+6" gives 18 / 12 =
    // 1.5, whatever size is open; "50%" inside a scale of 2 gives 1.
    bool ApplySize(std::string_view v) {
        float f;
        if (v.empty()) return false;
        if (v.back() == '%') {
            if (!ParseFloat(v.substr(0, v.size() - 1), f) || f < 0) return false;
            sizes_.push_back(CurrentScale() * f / 100.0f);
        } else if (v.front() == '+' || v.front() == '-') {
            if (!ParseFloat(v, f)) return false;
            const float size = base_ + f;
            if (size <= 0) return false;
            sizes_.push_back(size / base_);
        } else {
            if (!ParseFloat(v, f) || f <= 0) return false;
            sizes_.push_back(f / base_);
        }
        return true;
    }

    bool ApplySprite(std::string_view value, std::string_view rest) {
        RichTextSprite s;
        s.scale = CurrentScale();
        if (!value.empty()) {
            const std::string_view v = Unquote(value);
            // Quoted "3" names a sheet, while a bare 3 is an index.
            const bool quoted = Trim(value).front() == '"' || Trim(value).front() == '\'';
            int index;
            if (!quoted && ParseInt(v, index)) {
                if (index < 0) return false;
                s.index = index;
            } else {
                s.sheet = std::string(v);
            }
        }
        for (const auto& [key, val] : Attributes(rest)) {
            if (key == "index") {
                if (!ParseInt(val, s.index) || s.index < 0) return false;
            } else if (key == "name") {
                s.name = val;
            } else if (key != "tint" && key != "color") {
                // One unknown attribute rejects the whole tag; tint and color are accepted but
                // have no effect.
                return false;
            }
        }
        // A sheet alone does not pick a sprite; an index or a name is needed.
        if (s.index < 0 && s.name.empty()) return false;
        s.position = out_.plainText.size();
        out_.sprites.push_back(std::move(s));
        return true;
    }

    float base_;
    int bold_ = 0;
    int italic_ = 0;
    bool noparse_ = false;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    RichText::Result out_;
};

}  // namespace

RichText::Result RichText::Parse(std::string_view text, float baseSize) {
    return Parser(baseSize).Run(text);
}

}  // namespace engine
