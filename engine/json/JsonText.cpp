/*
 * Writes JSON trees as text and parses text or whole files into trees. Write walks the tree with
 * its own stack, sending keys and strings through AppendEscaped and finite doubles through
 * FormatNumber. ReadFile loads the bytes and hands them to Parse, which turns nlohmann's
 * exceptions into errors on the caller's context. Nothing is kept between calls.
 */
#include "engine/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

void AppendEscaped(std::string& out, const std::string& s) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr const char* kReplacement = "\xEF\xBF\xBD";
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    // The loop has no step of its own because each branch advances `i` by the bytes it used.
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += kHex[c >> 4];
                        out += kHex[c & 0xF];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence (no overlongs, surrogates or values past
        // U+10FFFF) is copied; anything else becomes one replacement character.
        size_t len = 0;
        // The smallest code point that needs this length. Bytes C0 80 decode to 0, which is below
        // 0x80, so that overlong form is refused.
        uint32_t min = 0;
        if ((c & 0xE0) == 0xC0)
            len = 2, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            len = 3, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            len = 4, min = 0x10000;
        // Checking the length first keeps the loop below from reading past the end of the string.
        bool ok = len != 0 && i + len <= n;
        // The shift masks off the length bits of the lead byte. For E2 82 AC the mask is 0x0F, and
        // the value grows from 0x2 to 0x82 to 0x20AC.
        uint32_t cp = len ? (c & (0x7F >> len)) : 0;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.append(s, i, len);
            i += len;
        } else {
            out += kReplacement;
            // Only one byte is skipped, so a valid character right after a bad byte survives; a
            // text ending in E2 82 gets two replacement characters.
            ++i;
        }
    }
    out += '"';
}

void Newline(std::string& out, int indent, int depth) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

// Explicit stack instead of recursion: trees built from tampered input may be deep.
void WriteValue(std::string& out, const Json& root, int indent) {
    struct Frame {
        const Json* container;
        Json::const_iterator it;
        bool first;
    };
    std::vector<Frame> stack;
    // Writes a scalar or empty container completely, but for a filled container only the opening
    // bracket; the loop below writes its members and closes it.
    auto writeScalarOrOpen = [&](const Json& j) {
        switch (j.type()) {
            case Json::value_t::object:
            case Json::value_t::array:
                if (j.empty()) {
                    out += j.is_object() ? "{}" : "[]";
                } else {
                    out += j.is_object() ? '{' : '[';
                    stack.push_back({&j, j.cbegin(), true});
                }
                break;
            case Json::value_t::string:
                AppendEscaped(out, j.get_ref<const std::string&>());
                break;
            case Json::value_t::boolean:
                out += j.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                out += std::to_string(j.get<int64_t>());
                break;
            case Json::value_t::number_unsigned:
                out += std::to_string(j.get<uint64_t>());
                break;
            case Json::value_t::number_float: {
                const double d = j.get<double>();
                // JSON has no text for infinity or NaN, so these are written as null and do not
                // read back as numbers.
                out += std::isfinite(d) ? JsonText::FormatNumber(d) : "null";
                break;
            }
            default:
                out += "null";
                break;
        }
    };
    writeScalarOrOpen(root);
    // Each pass either closes the innermost container or writes one of its members, and stops when
    // the root is closed. A scalar root never enters the loop.
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.it == top.container->cend()) {
            const bool isObject = top.container->is_object();
            stack.pop_back();
            // After the pop the stack size is the depth of the container itself, so with indent 2
            // the root's members get two spaces and its closing bracket none.
            Newline(out, indent, static_cast<int>(stack.size()));
            out += isObject ? '}' : ']';
            continue;
        }
        if (!top.first) out += ',';
        top.first = false;
        Newline(out, indent, static_cast<int>(stack.size()));
        const Json& value = *top.it;
        if (top.container->is_object()) {
            AppendEscaped(out, top.it.key());
            out += indent < 0 ? ":" : ": ";
        }
        // The iterator has to move on before the call below, after which `top` may dangle; `value`
        // refers into the tree and stays valid.
        ++top.it;
        writeScalarOrOpen(value);  // may push, invalidating `top`
    }
}

std::string WithoutExceptionPrefix(const char* what) {
    std::string text(what);
    if (!text.empty() && text.front() == '[') {
        // Skips the closing bracket and the space after it, leaving only the reason for the
        // message.
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

// Takes the shortest digits from std::to_chars and places the decimal point itself. 1500 gives
// "1.5e+03", so digits "15" and exponent 3, and comes out as "1500.0".
std::string JsonText::FormatNumber(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    // sci is "[-]d[.ddd]e[+-]xx": shortest significant digits and a power of ten.
    const size_t e = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so '+' is skipped and '-' is left in: "e-07"
    // gives -7.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);

    // The sign is taken from the text, so minus zero is kept and prints as "-0.0".
    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < 16) {
        if (exponent < 0) {
            out += "0.";
            // For 0.00015 the exponent is -4, so three zeros go before "15".
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            // All digits lie before the point, so the gap is filled with zeros and ".0" keeps the
            // number recognisable as a float when parsed again.
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
                out += ".0";
            } else {
                // 12.5 has digits "125" and exponent 1, so two digits go before the point.
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "e-" : "e+";
        // std::to_string drops the padding zero of to_chars, so "1e-07" is written as "1e-7".
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return out;
}

std::string JsonText::Write(const Json& json, int indent) {
    std::string out;
    WriteValue(out, json, indent);
    return out;
}

bool JsonText::Parse(std::string_view text, Json& out, JsonContext& ctx) {
    try {
        // The assignment happens only after parsing has succeeded, so `out` keeps its old tree on
        // bad input.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        ctx.Error("the text is not valid JSON (" + WithoutExceptionPrefix(e.what()) +
                  "); no value was read");
        return false;
    }
}

bool JsonText::ReadFile(const std::filesystem::path& file, Json& out, JsonContext& ctx) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes this check, because the failed copy marks `text` and not `in`; Parse
    // then reports the empty text as invalid JSON.
    if (!in || (!in.good() && !in.eof())) {
        ctx.Error("the file cannot be read");
        return false;
    }
    return Parse(text.str(), out, ctx);
}

}  // namespace engine
