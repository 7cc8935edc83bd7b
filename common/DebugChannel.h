#pragma once
#include "PlainDebugChannel.h"

#include <QString>
#include <functional>

// The platform debug-output channel (PlainDebugChannel.h) for Qt's strings: card traces and
// the chosen HID path go here, apart from the Qt debug log. Lines carry no terminator of
// their own.
void debugChannel(const QString& line);

// Replaces where the lines go (tests capture them); an empty function restores stderr.
using DebugChannelSink = std::function<void(const QString&)>;
void setDebugChannelSink(DebugChannelSink sink);
