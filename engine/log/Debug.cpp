/*
 * Fans each log line out to one process-wide list of sinks guarded by a mutex. The public logging
 * calls only choose a level and end in Debug::Write, which holds that mutex while it calls the
 * sinks. ScopedLogCapture swaps the whole list for a single CaptureSink and puts the saved list
 * back when destroyed. CaptureSink locks a mutex of its own, so its lines can be read while other
 * threads log.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks{std::make_shared<StderrSink>()};
};

// Built on first use, so logging also works from the static initialisers of other files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Unknown";
}

void StderrSink::Write(LogLevel level, std::string_view text) {
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
}

void CaptureSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<CaptureSink::Line> CaptureSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> CaptureSink::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

size_t CaptureSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const Line& l) { return l.level == level; }));
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Debug::LogException(const std::exception& e) {
    Write(LogLevel::Exception, e.what());
}
void Debug::LogException(std::string_view text) {
    Write(LogLevel::Exception, text);
}

void Debug::AddSink(std::shared_ptr<ILogSink> sink) {
    // Write calls through each entry without a check, so a null must not enter the list.
    if (!sink) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Removes each entry holding this pointer, so a sink added twice goes in one call; an unknown
    // sink changes nothing.
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Debug::ResetSinks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
    s.sinks.push_back(std::make_shared<StderrSink>());
}

void Debug::ClearSinks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
}

void Debug::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The mutex is not recursive and stays locked here, so a sink must not log through Debug from
    // its own Write.
    for (auto& sink : s.sinks) sink->Write(level, text);
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    saved_ = std::move(s.sinks);
    s.sinks.clear();
    s.sinks.push_back(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Replaces the list as it stands, so sinks added during the capture are dropped. Nested
    // captures must end in reverse order.
    s.sinks = std::move(saved_);
}

}  // namespace engine
