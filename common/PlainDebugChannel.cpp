/*
 * Hands each line to one process-wide sink, or to stderr when none is set.
 */
#include "PlainDebugChannel.h"

#include <cstdio>

namespace {
DebugChannelTextSink& sink() {
    static DebugChannelTextSink s;
    return s;
}
}  // namespace

void debugChannelText(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    // The explicit length is needed because a string_view may lack a terminating zero.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setDebugChannelTextSink(DebugChannelTextSink s) { sink() = std::move(s); }
