#include "DeviceWatch.h"

#include "HidrawWatcher.h"

#include <QMetaObject>

DeviceWatch::DeviceWatch(PcscApi& pcsc, QObject* keyCheckTimer, Options options, QObject* parent)
    : QObject(parent), timer_(keyCheckTimer),
      // Called on the watcher's thread: the check runs on this object's thread.
      readers_(pcsc, [this] { QMetaObject::invokeMethod(this, [this] { wake(); }, Qt::QueuedConnection); },
               options.readers),
      options_(std::move(options)) {}

DeviceWatch::~DeviceWatch() { stop(); }

void DeviceWatch::start() {
    readers_.start();
    if (!hidraw_) hidraw_ = std::make_unique<HidrawWatcher>([this] { wake(); }, options_.hidrawDirectory);
}

void DeviceWatch::stop() {
    readers_.stop();
    hidraw_.reset();
}

void DeviceWatch::wake() {
    // Each change gets a check of its own: a service that stopped and came back needs one
    // check to drop the old reader list and one to list the readers anew.
    if (timer_) QMetaObject::invokeMethod(timer_, "triggered");
}
