#pragma once
// Out-of-line error reports for the inline math types, so their headers need
// not include the log.

namespace engine::detail {

/// Logs "Invalid <type> index!"; the caller then falls back to component 0.
void ReportBadIndex(const char* type);

}  // namespace engine::detail
