#include "DebugChannel.h"

#include <cstdio>

namespace {
DebugChannelSink& sink() {
    static DebugChannelSink s;
    return s;
}
}  // namespace

void debugChannel(const QString& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray utf8 = line.toUtf8();
    std::fprintf(stderr, "%s\n", utf8.constData());
}

void setDebugChannelSink(DebugChannelSink s) { sink() = std::move(s); }
