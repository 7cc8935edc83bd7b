#pragma once
#include <functional>
#include <string_view>

// The platform debug-output channel in plain text (UTF-8), for the layers built without Qt:
// card traces and the chosen HID path go here, apart from the Qt debug log. Lines carry no
// terminator of their own. DebugChannel.h gives the same channel for Qt's strings.
void debugChannelText(std::string_view line);

// Replaces where the lines go (tests capture them); an empty function restores stderr.
using DebugChannelTextSink = std::function<void(std::string_view)>;
void setDebugChannelTextSink(DebugChannelTextSink sink);
