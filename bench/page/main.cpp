// Opening the window's certificates page: the time from its push (the PIV page's
// Certificates button) to the first frame drawn with it and to the end of its entry, and the process's resident memory before the push and with the page open. The
// window is the manager's own (main.qml, the bridge), its key simulated in process with a
// 2 KB certificate in each of the four slots. Every figure comes from a process of its own,
// started for it, so that no page was ever built before in it.
//
//   ombrel_bench_page run [--runs N] [--baseline PATH]
//       N processes of this program, and as many of PATH (the same benchmark built from
//       another tree: its window is the baseline) started in turn with them, summarised
//   ombrel_bench_page once
//       one opening, its figures on one line
#include "BenchCertificates.h"
#include "BenchReport.h"
#include "BenchWindow.h"
#include "EventLoopWait.h"
#include "PivSlots.h"
#include "QmlCppBridge.h"
#include "sim/KeyFactory.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/hid/SoftFidoIo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int kDefaultRuns = 10;
constexpr int kConditionLimitMs = 30000;
constexpr int kChildLimitMs = 120000;
// Before the push the PIV page settles (its count, its first frames); with the page open,
// whatever it starts on its own (a slot's details, its marks) has its time too.
constexpr int kSettleMs = 500;
constexpr char kReader[] = "Halvorn Ombrel FIDO2 Security Key 00 00";
constexpr char kFiguresMark[] = "page-figures";
constexpr double kKiBPerMiB = 1024.0;
constexpr int kExitFailed = 1;

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "ombrel_bench_page: " << why << "\n";
    std::exit(kExitFailed);
}

// Runs the event loop until `done` holds; fails the benchmark when it does not in time.
void waitUntil(const std::function<bool()>& done, const std::string& what) {
    if (!bench::waitUntil(done, kConditionLimitMs)) fail("gave up waiting: " + what);
}


// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it is not there.
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// The first of `frames` after `since`; 0 when none was.
double firstAfter(const std::vector<double>& frames, double since) {
    for (double t : frames)
        if (t > since) return t;
    return 0;
}

QQuickItem* find(QObject* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }

QObject* currentPage(QObject* stack) { return stack->property("currentItem").value<QObject*>(); }

// One opening of the certificates page in this process; prints its figures.
int once(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // The figures are the output: the manager's own debug lines are left out, and so is the
    // font size note Qt gives for each page's fonts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("Both point size")))
            std::cerr << message.toStdString() << "\n";
    });
    useManagerFonts(app);

    // The key of scripts/bench: a 2 KB certificate in each of the four slots.
    std::shared_ptr<sim::SimulatedKey> key(sim::makeSimulatedKey());
    sim::StateMap state = key->state();
    for (std::size_t i = 0; i < piv::kMainSlotCount; ++i) {
        const piv::ObjectTag& tag = piv::kSlots[i].objectTag;
        const QByteArray name = "piv.object." + QByteArray(reinterpret_cast<const char*>(tag.data()), 3).toHex().toUpper();
        state[name.toStdString()] = certificateObject(certificateOfSize(kBenchCertificateSize)).toHex().toUpper().toStdString();
    }
    key->setState(state);
    sim::SimulatedPcsc pcsc;
    pcsc.addReader(kReader, key);
    sim::SoftAuthenticator authenticator;
    sim::SoftFidoPort port(authenticator);
    const MemoryHidDiscovery discovery({MemoryHidDiscovery::fidoInterface(port.path(), keyUsbIds().vendor, keyUsbIds().product)});
    const auto bridge = std::make_unique<QmlCppBridge>(pcsc, discovery, sim::softFidoIoFor);

    ManagerWindow manager(*bridge);
    QQuickWindow* window = manager.window();
    if (window == nullptr) fail("the window did not load");
    FrameTimes frameTimes(window);

    QObject* stack = window->findChild<QObject*>(QStringLiteral("stackView"));
    if (stack == nullptr) fail("no page stack");
    waitUntil([&] { return stack->property("depth").toInt() == 2; }, "the key's home page");
    QMetaObject::invokeMethod(window, "processPiv");
    waitUntil([&] { return !stack->property("busy").toBool() && currentPage(stack)->objectName() == "piv"; },
              "the PIV page");
    runFor(kSettleMs);
    QQuickItem* button = find(currentPage(stack), "configureCertificatesButton");
    if (button == nullptr) fail("no Certificates button");

    const long rssBefore = statusKiB("VmRSS");
    const double pushed = nowMs();
    QMetaObject::invokeMethod(button, "clicked");
    const double built = nowMs();   // the push returns with the page made
    if (currentPage(stack)->objectName() != "pivCertificates") fail("the certificates page was not pushed");
    double drawn = 0;
    waitUntil([&] { return (drawn = firstAfter(frameTimes.taken(), built)) > 0; }, "the page's first frame");
    waitUntil([&] { return !stack->property("busy").toBool(); }, "the page's entry");
    const double entered = nowMs();
    runFor(kSettleMs);
    const long rssOpen = statusKiB("VmRSS");
    const long peak = statusKiB("VmHWM");
    if (rssBefore == 0 || rssOpen == 0 || peak == 0) fail("no resident memory figures in /proc/self/status");

    std::cout << kFiguresMark << ' ' << built - pushed << ' ' << drawn - pushed << ' ' << entered - pushed << ' '
              << rssBefore << ' ' << rssOpen << ' ' << peak << std::endl;
    return 0;
}

struct Opening {
    double builtMs = 0;     // push to page made (the push returned)
    double drawnMs = 0;     // push to the first frame with it
    double enteredMs = 0;   // push to the end of its entry (the stack no longer busy)
    double growthMiB = 0;   // resident memory with the page open less before the push
    double openMiB = 0;     // resident memory with the page open
    double peakMiB = 0;     // the process's peak resident memory
};

Opening openOnce(const QString& program) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("once")});
    if (!child.waitForFinished(kChildLimitMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail("the run of " + program.toStdString() + " failed");
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(kFiguresMark)) continue;
        std::istringstream in(line.mid(static_cast<int>(sizeof kFiguresMark)).toStdString());
        Opening o;
        double rssBefore = 0, rssOpen = 0, peak = 0;
        if (!(in >> o.builtMs >> o.drawnMs >> o.enteredMs >> rssBefore >> rssOpen >> peak)) break;
        o.growthMiB = (rssOpen - rssBefore) / kKiBPerMiB;
        o.openMiB = rssOpen / kKiBPerMiB;
        o.peakMiB = peak / kKiBPerMiB;
        return o;
    }
    fail(program.toStdString() + " gave no figures");
}

int run(const QString& self, const QString& baseline, int runs) {
    std::vector<Opening> mine, theirs;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always finds warm caches.
        if (!baseline.isEmpty() && i % 2 == 1) theirs.push_back(openOnce(baseline));
        mine.push_back(openOnce(self));
        if (!baseline.isEmpty() && i % 2 == 0) theirs.push_back(openOnce(baseline));
        std::cerr << "  certificates page run " << i + 1 << "/" << runs << ": drawn after " << fixed(mine.back().drawnMs, 0)
                  << " ms" << (baseline.isEmpty() ? "" : ", baseline " + fixed(theirs.back().drawnMs, 0) + " ms") << "\n";
    }
    struct Figure {
        const char* name;
        double Opening::*field;
        int decimals;
    };
    const Figure figures[] = {
        {"push to the page made (the push returned), ms", &Opening::builtMs, 1},
        {"push to the first frame with the page, ms", &Opening::drawnMs, 1},
        {"push to the end of its entry (stack no longer busy), ms", &Opening::enteredMs, 1},
        {"resident memory growth, push to page open, MiB", &Opening::growthMiB, 2},
        {"resident memory with the page open, MiB", &Opening::openMiB, 1},
        {"peak resident memory of the process, MiB", &Opening::peakMiB, 1},
    };
    const auto values = [](const std::vector<Opening>& openings, double Opening::*field) {
        std::vector<double> v;
        for (const Opening& o : openings) v.push_back(o.*field);
        return v;
    };
    std::vector<std::string> header = {"Certificates page (" + std::to_string(runs) + " processes each)",
                                       "this build (min / median / max)"};
    if (!baseline.isEmpty()) {
        header.push_back("baseline build (min / median / max)");
        header.push_back("ratio of medians");
        header.push_back("ratio per run (min / median / max)");
    }
    Table table(header);
    for (const Figure& f : figures) {
        const std::vector<double> a = values(mine, f.field);
        const Summary s = summarize(a);
        std::vector<std::string> row = {f.name, spread(s, f.decimals)};
        if (!baseline.isEmpty()) {
            const std::vector<double> b = values(theirs, f.field);
            const Summary t = summarize(b);
            row.push_back(spread(t, f.decimals));
            row.push_back(t.median != 0 ? fixed(s.median / t.median, 3) : "-");
            row.push_back(spread(summarize(ratios(a, b)), 3));
        }
        table.add(row);
    }
    std::cout << "\n" << table.render();
    if (!baseline.isEmpty()) std::cout << "(baseline: " << baseline.toStdString() << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (mode == "once" && argc == 2) return once(argc, argv);
    if (mode != "run") fail("usage: ombrel_bench_page run [--runs N] [--baseline PATH] | once");
    int runs = kDefaultRuns;
    QString baseline;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) fail("no value for " + name);
        if (name == "--runs") runs = std::atoi(argv[i + 1]);
        else if (name == "--baseline") baseline = QString::fromLocal8Bit(argv[i + 1]);
        else fail("unknown option " + name);
    }
    if (runs <= 0) fail("bad value for --runs");
    QCoreApplication app(argc, argv);
    return run(QCoreApplication::applicationFilePath(), baseline, runs);
}
