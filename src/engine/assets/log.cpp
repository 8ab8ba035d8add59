// The only source that includes spdlog: its headers are slow to compile.
#include "engine/assets/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {

// The terminal sink is the first in the logger's list, and OpenFile relies on that position when
// it replaces the file sink behind it.
struct Log {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::string> errors;

    Log() {
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        terminal->set_level(spdlog::level::err);
        terminal->set_pattern("%v");
        logger = std::make_shared<spdlog::logger>("skarnvale", terminal);
        logger->set_level(spdlog::level::info);
        // Flushing at info level puts each message in the file at once, so the last lines before a
        // crash are kept.
        logger->flush_on(spdlog::level::info);
    }
};

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

// The text is passed as a finished message and not as a format string, so braces in it are printed
// as they are.
void Info(std::string_view message) { TheLog().logger->info(message); }
void Warning(std::string_view message) { TheLog().logger->warn(message); }

void Error(std::string_view message) {
    Log& l = TheLog();
    l.errors.emplace_back(message);
    l.logger->error(message);
}

void OpenFile(const std::string& path) {
    Log& l = TheLog();
    try {
        // The flag true empties an existing file. The constructor throws if the file cannot be
        // opened, before the sink list is touched, so the earlier sinks stay in use.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        file->set_level(spdlog::level::info);
        auto& sinks = l.logger->sinks();
        // A second call moves the log to the new file.
        if (sinks.size() > 1) sinks.resize(1);
        sinks.push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& e) {
        Error(std::string("Could not open the log file ") + path + ": " + e.what());
    }
}

const std::vector<std::string>& Errors() { return TheLog().errors; }
void ClearErrors() { TheLog().errors.clear(); }

}  // namespace engine::log
