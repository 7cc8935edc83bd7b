#pragma once
#include "QmlCppBridge.h"

// Polls as the main window does, and initialises the device once exactly one key is seen.
inline int poll(QmlCppBridge& bridge) {
    const int count = bridge.checkFidoTokenCount();
    if (count == 1) bridge.initializeDevice(bridge.getFidoTokenDeviceName());
    return count;
}
