/*
 * Finds moments in a Qt program's log by searching its lines for fixed texts, and looks up
 * command-line options. The program has to be started with the environment defined here for its
 * frame lines to be logged. A wait that times out or an unusable option ends the whole benchmark
 * through fail(), so callers need no error path.
 */
#include "QtWatch.h"

#include "BenchReport.h"

#include <cstdlib>
#include <iostream>

namespace bench {

namespace {
// Printed once the scene graph has its OpenGL context, before its first real frame.
constexpr char kContextReady[] = "GL_RENDERER";
constexpr char kVersionRead[] = "tokenVersionString: ";
}  // namespace

const ChildProcess::Environment kQtEnvironment = {
    {"QT_LOGGING_RULES", "default.debug=true;qt.scenegraph.general.debug=true;qt.scenegraph.time.renderloop.debug=true"},
    {"QT_MESSAGE_PATTERN", "[%{time boot}] %{category}: %{message}"},
};
// The trailing space lets callers append the count they wait for, such as "0".
const char kKeyCounted[] = "cppbridge fidoTokenCount ";
const char kFrameSwapped[] = "Frame rendered with";

bool contains(const LogLine& line, const std::string& text) { return line.text.find(text) != std::string::npos; }

void fail(const std::string& why) {
    std::cerr << "ombrel_bench_watch: " << why << "\n";
    std::exit(1);
}

double firstFrame(ChildProcess& child, const std::string& name) {
    bool contextReady = false;
    const auto frame = child.waitFor(
        [&contextReady](const LogLine& line) {
            // The flag outlives the single line, so frames logged before the context line are
            // passed over and the first one after it matches.
            if (contains(line, kContextReady)) contextReady = true;
            return contextReady && contains(line, kFrameSwapped);
        },
        nowMs() + kFrameTimeoutMs);
    if (!frame) fail(name + " showed no frame (is DISPLAY an X server with GLX?)");
    return frame->atMs;
}

LogLine homePageFrame(ChildProcess& app, double deadlineMs) {
    const auto version = app.waitFor([](const LogLine& l) { return contains(l, kVersionRead); }, deadlineMs);
    if (!version) fail("the manager did not read the key's version in time");
    // Shares the deadline with the wait above, so both steps together must fit in it.
    const auto frame = app.waitFor([](const LogLine& l) { return contains(l, kFrameSwapped); }, deadlineMs);
    if (!frame) fail("the manager showed no frame after reading the key");
    return *frame;
}

std::string Options::get(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end() || it->second.empty()) fail("missing --" + name);
    return it->second;
}

int Options::number(const std::string& name, int fallback) const {
    const auto it = values.find(name);
    if (it == values.end()) return fallback;
    // Text without leading digits becomes 0 and is refused below. The fallback returns earlier
    // without this check, which lets a caller pass -1 to detect an absent option.
    const int n = std::atoi(it->second.c_str());
    if (n <= 0) fail("--" + name + " must be a positive number");
    return n;
}

}  // namespace bench
