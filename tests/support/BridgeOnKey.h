#pragma once
#include "QmlCppBridge.h"
#include "SimKeyFixture.h"

#include <string>

// The bridge on one simulated key, initialised as the main window does it, with what the
// key received so far forgotten.
struct BridgeOnKey : SimKeyFixture {
    QmlCppBridge bridge{pcsc};
    BridgeOnKey() {
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(QString::fromLatin1(kReader));
        key->clearReceived();
    }
    // A slot's certificate object as the key holds it.
    std::string object(const char* tag) const { return state(std::string("piv.object.") + tag); }
};
