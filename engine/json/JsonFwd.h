#pragma once
// The JSON layer's names without its weight: the tree type (declared only),
// the contexts and the codec template. Headers that declare a function taking
// a JSON tree, or a type that the codecs treat specially, include this; code
// that reads or writes JSON includes JsonCodec.h.

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Every JSON tree of the engine keeps members in insertion order, so texts are
/// written in declaration order.
using Json = nlohmann::ordered_json;

class JsonContext;
class JsonReadContext;
class JsonWriteContext;

/// Writes and reads one C++ type (JsonCodec.h).
template <class T, class Enable = void>
struct JsonCodec;

}  // namespace engine
