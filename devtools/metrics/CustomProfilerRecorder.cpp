/*
 * Feeds an engine counter into the sample queue; the same capacity sizes the queue and the
 * engine's recorder.
 */
#include "devtools/metrics/CustomProfilerRecorder.h"

#include "engine/log/Debug.h"

namespace Module::General::Analytics::Performance {

CustomProfilerRecorder::CustomProfilerRecorder(engine::ProfilerCategory category,
                                               const std::string& statName, int capacity)
    : CustomPerformanceRecorder<int64_t>(capacity, statName),
      recorder_(engine::ProfilerRecorder::StartNew(category, statName, capacity)) {}

void CustomProfilerRecorder::SampleValue(int64_t value) {
    if (value != 0)
        engine::Debug::LogWarning(
            "You don't need to pass the value to SampleValue() of CustomProfilerRecorder.");
    // The qualified call reaches the base's queueing code; an unqualified one would recurse. The
    // argument is replaced by the recorder's figure even after the warning.
    CustomPerformanceRecorder<int64_t>::SampleValue(recorder_.LastValue());
}

}  // namespace Module::General::Analytics::Performance
