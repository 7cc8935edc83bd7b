#pragma once
// What the benchmark reads in the programs' Qt log: their own lines, stamped by Qt on the
// monotonic clock, and the scene graph's lines when a frame is swapped. The programs run
// unchanged; only Qt's logging rules are set for them.
#include "ChildProcess.h"

#include <map>
#include <string>

namespace bench {

constexpr double kPollIntervalMs = 2000;   // the main window's key poll
constexpr double kFrameTimeoutMs = 60000;  // a first frame under a loaded Xvfb

// The environment that makes a Qt Quick program print those lines.
extern const ChildProcess::Environment kQtEnvironment;
// "cppbridge fidoTokenCount N": the manager counted the keys (each poll).
extern const char kKeyCounted[];
// "Frame rendered with ...": one line per frame swapped.
extern const char kFrameSwapped[];

bool contains(const LogLine& line, const std::string& text);
[[noreturn]] void fail(const std::string& why);

// The time of the first frame swapped once the scene graph has its context.
double firstFrame(ChildProcess& child, const std::string& name);
// The frame that shows the key's home page: the first one after the version was read.
LogLine homePageFrame(ChildProcess& app, double deadlineMs);

// "--name value" pairs after the mode.
struct Options {
    std::map<std::string, std::string> values;
    std::string get(const std::string& name) const;
    int number(const std::string& name, int fallback) const;
};

int runStartup(const Options& o);
int runIdle(const Options& o);
int runDetection(const Options& o);

}  // namespace bench
