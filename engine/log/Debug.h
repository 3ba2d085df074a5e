#pragma once
// Engine logging: info, warning, error and exception lines sent to pluggable
// sinks. Texts pass through unchanged (rich-text tags such as <b> stay in).
// The default sink writes to stderr; tests install a CaptureSink.

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

/// Receives every log line. Sinks are called on the logging thread, under the
/// log's lock, in the order they were added.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// Writes "[Level] text" to stderr.
class StderrSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

/// Records every line for tests to assert on.
class CaptureSink final : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view text);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    /// Back to the single default stderr sink.
    static void ResetSinks();
    /// Removes every sink, the default one included (quiet runs and tests).
    static void ClearSinks();

private:
    static void Write(LogLevel level, std::string_view text);
};

/// Installs a capture sink as the only sink for its lifetime; restores the
/// previous sinks afterwards.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureSink& sink() { return *sink_; }

private:
    std::shared_ptr<CaptureSink> sink_;
    std::vector<std::shared_ptr<ILogSink>> saved_;
    friend class Debug;
};

}  // namespace engine
