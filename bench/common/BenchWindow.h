#pragma once
#include "SettingsObject.h"

#include <QQmlApplicationEngine>

#include <mutex>
#include <vector>

class QGuiApplication;
class QQuickWindow;
class QmlCppBridge;

// The manager's own window for the benchmarks that drive it in process.
namespace bench {

// The manager's fonts, as its main() sets them.
void useManagerFonts(QGuiApplication& app);

// main.qml on `bridge`, with the context the screens read (the bridge outlives it, as the
// manager's does).
class ManagerWindow {
public:
    explicit ManagerWindow(QmlCppBridge& bridge);
    // nullptr when main.qml did not load.
    QQuickWindow* window() const { return window_; }
    QQmlEngine& engine() { return engine_; }

private:
    SettingsObject settings_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

// The times (nowMs) the window's frames were swapped, taken on the thread that swaps them.
class FrameTimes {
public:
    explicit FrameTimes(QQuickWindow* window);
    void clear();
    std::vector<double> taken() const;

private:
    mutable std::mutex mutex_;
    std::vector<double> times_;
};

}  // namespace bench
