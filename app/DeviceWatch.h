#pragma once
#include "ReaderWatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class HidrawWatcher;

// Makes the main window's key check run at once when a reader, a card or a FIDO
// interface comes or goes, or the smart-card service stops or returns, by firing the
// check's timer out of turn; the timer's own 2-second period goes on as the safety net.
// The smart-card service is watched from a thread of its own; the check itself runs on
// the user-interface thread, as every firing of the timer does.
class DeviceWatch : public QObject {
public:
    struct Options {
        ReaderWatcher::Options readers;
        QString hidrawDirectory = QStringLiteral("/dev");
    };

    // `keyCheckTimer`: the window's Timer whose `triggered` runs the check.
    DeviceWatch(PcscApi& pcsc, QObject* keyCheckTimer, Options options, QObject* parent = nullptr);
    DeviceWatch(PcscApi& pcsc, QObject* keyCheckTimer, QObject* parent = nullptr)
        : DeviceWatch(pcsc, keyCheckTimer, Options{}, parent) {}
    ~DeviceWatch() override;

    void start();
    // Ends the service watch (cancelling its wait) and releases its context.
    void stop();

    const ReaderWatcher& readerWatcher() const { return readers_; }

private:
    void wake();

    QPointer<QObject> timer_;
    ReaderWatcher readers_;
    Options options_;
    std::unique_ptr<HidrawWatcher> hidraw_;
};
