/*
 * Converts between QString and UTF-8 on the way to and from the plain text channel.
 */
#include "DebugChannel.h"

void debugChannel(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    debugChannelText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void setDebugChannelSink(DebugChannelSink s) {
    // Wrapped in the lambda below, an empty s would count as a set sink and throw when called.
    if (!s) {
        setDebugChannelTextSink({});
        return;
    }
    setDebugChannelTextSink([s = std::move(s)](std::string_view line) {
        s(QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    });
}
