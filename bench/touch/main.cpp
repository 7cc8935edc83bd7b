// The manager's window while a FIDO2 reset waits for the touch: the longest gap between two
// frames over a few seconds of waiting, against the same window drawing the same busy
// indicator with no key work, and the time from Cancel to "Nothing was reset" on the screen.
// The window is the manager's own (main.qml, the bridge), its key simulated in process: the
// card side on a simulated PC/SC service, the FIDO2 side a software authenticator that is
// never touched.
//
//   ombrel_bench_touch [--runs N] [--seconds S]
#include "BenchReport.h"
#include "BenchWindow.h"
#include "EventLoopWait.h"
#include "QmlCppBridge.h"
#include "sim/KeyFactory.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/hid/SoftFidoIo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int kDefaultRuns = 10;
constexpr int kDefaultSeconds = 2;
constexpr int kConditionLimitMs = 20000;
constexpr double kGoalMs = 50;   // no frame later than this while the window waits
constexpr char kReader[] = "Halvorn Ombrel FIDO2 Security Key 00 00";
constexpr int kExitFailed = 1;

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "ombrel_bench_touch: " << why << "\n";
    std::exit(kExitFailed);
}

// Runs the event loop until `done` holds; fails the benchmark when it does not in time.
void waitUntil(const std::function<bool()>& done, const std::string& what) {
    if (!bench::waitUntil(done, kConditionLimitMs)) fail("gave up waiting: " + what);
}


// The longest gap between two of `frames`, from `start` to the first and from the last to
// `end` included; -1 when there were none.
double longestGap(const std::vector<double>& frames, double start, double end) {
    if (frames.empty()) return -1;
    double longest = std::max(frames.front() - start, end - frames.back());
    for (std::size_t i = 1; i < frames.size(); ++i) longest = std::max(longest, frames[i] - frames[i - 1]);
    return longest;
}

QQuickItem* find(QObject* root, const char* name) {
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
}
QObject* findObject(QObject* root, const char* name) { return root->findChild<QObject*>(QString::fromLatin1(name)); }

void click(QObject* control, const char* name) {
    if (control == nullptr) fail(std::string("no ") + name);
    QMetaObject::invokeMethod(control, "clicked");
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = kDefaultRuns;
    int seconds = kDefaultSeconds;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (value <= 0) fail("bad value for " + name);
        if (name == "--runs") runs = value;
        else if (name == "--seconds") seconds = value;
        else fail("unknown option " + name);
    }

    QGuiApplication app(argc, argv);
    useManagerFonts(app);

    sim::SimulatedPcsc pcsc;
    pcsc.addReader(kReader, std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey()));
    // A key whose plug time the platform does not tell: however long the benchmark runs,
    // the reset is sent at once.
    sim::SoftAuthenticator authenticator;
    authenticator.setTouch({sim::SoftAuthenticator::Touch::When::Never, {}});
    sim::SoftFidoPort port(authenticator);
    const MemoryHidDiscovery discovery({MemoryHidDiscovery::fidoInterface(port.path(), keyUsbIds().vendor, keyUsbIds().product)});
    // The bridge outlives the window, as the manager's does.
    const auto bridge = std::make_unique<QmlCppBridge>(pcsc, discovery, sim::softFidoIoFor);

    ManagerWindow manager(*bridge);
    QQuickWindow* window = manager.window();
    if (window == nullptr) fail("the window did not load");
    FrameTimes frameTimes(window);
    // The longest gap between frames over `ms` of the event loop, and the frames drawn.
    const auto watchFrames = [&frameTimes](int ms, std::size_t& frames) {
        frameTimes.clear();
        const double start = nowMs();
        runFor(ms);
        const std::vector<double> taken = frameTimes.taken();
        frames = taken.size();
        return longestGap(taken, start, nowMs());
    };

    QObject* stack = findObject(window, "stackView");
    if (stack == nullptr) fail("no page stack");
    waitUntil([&] { return stack->property("depth").toInt() == 2; }, "the key's home page");
    QMetaObject::invokeMethod(window, "processFido2");
    waitUntil([&] { return !stack->property("busy").toBool() && find(window, "resetFidoButton") != nullptr; },
              "the FIDO2 page");
    QObject* page = stack->property("currentItem").value<QObject*>();

    // The baseline: the same busy indicator, in the same window, with no key work.
    QQmlComponent indicator(&manager.engine());
    indicator.setData("import QtQuick.Controls 2.15\nBusyIndicator { x: 120; y: 170; width: 48; height: 48; running: true }\n",
                      QUrl());

    std::vector<double> waiting, idle, cancelMs;
    std::size_t waitingFrames = 0, idleFrames = 0;
    for (int run = 0; run < runs; ++run) {
        {
            QObject* made = indicator.create();
            auto* item = qobject_cast<QQuickItem*>(made);
            if (item == nullptr) fail("the baseline's indicator did not load");
            item->setParentItem(window->contentItem());
            runFor(200);   // under way
            std::size_t frames = 0;
            idle.push_back(watchFrames(seconds * 1000, frames));
            idleFrames += frames;
            delete made;
        }

        click(find(page, "resetFidoButton"), "reset button");
        waitUntil([&] { return findObject(page, "resetConfirmDialog")->property("opened").toBool(); }, "the question");
        click(find(page, "resetConfirmButton"), "confirm button");
        waitUntil([&] { return authenticator.awaitTouchRequest(std::chrono::milliseconds(0)); },
                  "the key waiting for the touch");
        std::size_t frames = 0;
        waiting.push_back(watchFrames(seconds * 1000, frames));
        waitingFrames += frames;

        QObject* cancelled = findObject(page, "resetCancelled");
        const double cancelPressed = nowMs();
        click(find(page, "touchKeyCancelButton"), "Cancel");
        waitUntil([&] { return cancelled->property("visible").toBool(); }, "Nothing was reset");
        cancelMs.push_back(nowMs() - cancelPressed);
        QMetaObject::invokeMethod(cancelled, "close");
        waitUntil([&] {
            return !cancelled->property("visible").toBool() && !findObject(page, "touchKeyPopup")->property("visible").toBool();
        }, "the message closed");
    }

    const Summary w = summarize(waiting);
    const Summary b = summarize(idle);
    const Summary c = summarize(cancelMs);
    Table table({"Figure", "Manager", "Baseline, same run", "Ratio"});
    table.add({"Longest gap between frames while the key waits for the touch (" + std::to_string(seconds) + " s, " +
                   fixed(double(waitingFrames) / runs, 0) + " frames each)",
               fixed(w.median, 1) + " ms (runs " + spread(w, 1) + ")",
               "the same window drawing the same busy indicator, no key work: " + fixed(b.median, 1) + " ms (runs " +
                   spread(b, 1) + ", " + fixed(double(idleFrames) / runs, 0) + " frames)",
               fixed(summarize(ratios(waiting, idle)).median, 2)});
    table.add({"Cancel pressed → \"Nothing was reset\" on the screen", fixed(c.median, 1) + " ms (runs " + spread(c, 1) + ")",
               "-", "-"});
    std::cout << "\n" << table.render();
    std::cout << "\nGoal: no frame later than " << fixed(kGoalMs, 0) << " ms while the key waits: "
              << (w.max <= kGoalMs ? "met" : "not met") << " (longest of all runs " << fixed(w.max, 1)
              << " ms; with no key work " << fixed(b.max, 1) << " ms).\n";
    return 0;
}
