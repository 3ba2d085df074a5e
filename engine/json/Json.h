#pragma once
// The engine's JSON layer in one include: codecs and field visitors, record
// registration and the saved-record adapters.

#include "engine/json/AnyRecord.h"
#include "engine/json/IJsonAdapter.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/json/JsonRecordAdapter.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonTypeName.h"
#include "engine/json/RegisterRecord.h"
#include "engine/json/TypeNamesAllAdapter.h"
#include "engine/json/TypeNamesAutoAdapter.h"
