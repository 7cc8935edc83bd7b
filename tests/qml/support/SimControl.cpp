#include "SimControl.h"

#include "QmlCppBridge.h"
#include "SettingsObject.h"
#include "SimOtpApplet.h"

#include <QQmlContext>

namespace {
std::string readerName(int index) {
    return "Halvorn Ombrel FIDO2 Security Key 0" + std::to_string(index) + " 00";
}
}  // namespace

SimControl::SimControl(QQmlContext* context, QObject* parent)
    : QObject(parent), context_(context), settings_(std::make_unique<SettingsObject>()) {
    context_->setContextProperty(QStringLiteral("buildSettings"), settings_.get());
    context_->setContextProperty(QStringLiteral("simKeys"), this);
    reset();
}

SimControl::~SimControl() = default;

void SimControl::reset() {
    auto pcsc = std::make_unique<sim::SimulatedPcsc>();
    auto bridge = std::make_unique<QmlCppBridge>(*pcsc);
    context_->setContextProperty(QStringLiteral("qmlCppBridge"), bridge.get());
    bridge_ = std::move(bridge);
    pcsc_ = std::move(pcsc);
    keys_[0].reset();
    keys_[1].reset();
}

QString SimControl::plugKey(int index, const QString& serialHex, const QString& version, int modelType) {
    if (index < 0 || index > 1) return {};
    sim::KeyIdentity id;
    id.icSerial = serialHex.toUInt(nullptr, 16);
    id.version = version.toStdString();
    id.modelType = static_cast<std::uint8_t>(modelType);
    keys_[index] = std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey(id));
    pcsc_->addReader(readerName(index), keys_[index]);
    return QString::fromStdString(readerName(index));
}

void SimControl::unplugKey(int index) {
    if (index < 0 || index > 1) return;
    pcsc_->removeReader(readerName(index));
    keys_[index].reset();
}

void SimControl::addOtherReader(const QString& name) { pcsc_->addReader(name.toStdString()); }
void SimControl::stopService() { pcsc_->stopService(); }
void SimControl::startService() { pcsc_->startService(); }

sim::SimulatedKey* SimControl::key(int index) const {
    return index >= 0 && index <= 1 ? keys_[index].get() : nullptr;
}

QString SimControl::keyState(int index, const QString& name) const {
    const sim::SimulatedKey* k = key(index);
    if (!k) return {};
    const sim::StateMap state = k->state();
    const auto it = state.find(name.toStdString());
    return it == state.end() ? QString() : QString::fromStdString(it->second);
}

void SimControl::setKeyState(int index, const QString& name, const QString& value) {
    sim::SimulatedKey* k = key(index);
    if (!k) return;
    sim::StateMap state = k->state();
    state[name.toStdString()] = value.toStdString();
    k->setState(state);
}

void SimControl::forceOtpStatus(int index, int ins, int statusWord) {
    sim::SimulatedKey* k = key(index);
    if (!k) return;
    if (auto* otp = k->applet<sim::SimOtpApplet>())
        otp->forceStatus(static_cast<std::uint8_t>(ins), static_cast<std::uint16_t>(statusWord));
}
