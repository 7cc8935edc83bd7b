/*
 * Loads the manager's QML window in process and records when its frames are swapped; a benchmark
 * clears the record, runs the event loop, then copies the times out.
 */
#include "BenchWindow.h"

#include "BenchReport.h"
#include "QmlCppBridge.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>

namespace bench {

void useManagerFonts(QGuiApplication& app) {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Bold.ttf"));
    app.setFont(QFont(QStringLiteral("Open Sans"), 10));
}

ManagerWindow::ManagerWindow(QmlCppBridge& bridge) {
    // Both properties are set before load(), so main.qml's bindings find them when first
    // evaluated.
    engine_.rootContext()->setContextProperty(QStringLiteral("qmlCppBridge"), &bridge);
    engine_.rootContext()->setContextProperty(QStringLiteral("buildSettings"), &settings_);
    engine_.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (!engine_.rootObjects().isEmpty()) window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().first());
}

FrameTimes::FrameTimes(QQuickWindow* window) {
    // The direct connection runs this on the emitting thread, which may be the render thread,
    // hence the lock.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        times_.push_back(nowMs());
    }, Qt::DirectConnection);
}

void FrameTimes::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    times_.clear();
}

std::vector<double> FrameTimes::taken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return times_;
}

}  // namespace bench
