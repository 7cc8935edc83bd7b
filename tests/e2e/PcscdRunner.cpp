/*
 * Forks a child that runs the pcscd-sim script under bash, then polls until the PC/SC service
 * reports the wanted readers. The child's pid is the shared state: start() sets it, childExited()
 * clears it once the process is reaped, and stop() relies on it to decide whether there is
 * anything to signal. Key state files and the log live in one temporary directory that lasts as
 * long as the runner, so they carry over a restart. Failures leave their reason in error_.
 */
#include "PcscdRunner.h"

#include "sim/ifd/ReaderReadiness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {
constexpr int kReadyTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 10000;
constexpr int kPollMs = 10;
constexpr int kLogTailLines = 20;
constexpr char kReaderName[] = "Halvorn Ombrel FIDO2 Security Key";
}  // namespace

// OMBREL_E2E_KEEP_DIRS=1 keeps each runner's directory (state files, pcscd.log) for a look.
PcscdRunner::PcscdRunner() {
    if (qEnvironmentVariableIntValue("OMBREL_E2E_KEEP_DIRS") != 0) {
        dir_.setAutoRemove(false);
        qInfo("pcscd directory kept: %s", qPrintable(dir_.path()));
    }
}

PcscdRunner::~PcscdRunner() { stop(); }

QString PcscdRunner::readerName(int index) {
    // The index is zero-padded to two digits, so key 1 gives a name ending in "01 00".
    return QStringLiteral("%1 %2 00").arg(QLatin1String(kReaderName)).arg(index, 2, 10, QLatin1Char('0'));
}

QString PcscdRunner::statePath(int index) const {
    return dir_.filePath(QStringLiteral("key%1.state").arg(index));
}

QMap<QString, QString> PcscdRunner::readState(int index) const {
    QMap<QString, QString> state;
    QFile file(statePath(index));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return state;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int space = line.indexOf(QLatin1Char(' '));
        // Splits at the first space only, so a value may hold further spaces: "piv.pinTries 3"
        // gives the name piv.pinTries and the value 3. Lines without a space or with an empty name
        // are skipped, and a repeated name keeps its last value.
        if (space > 0) state.insert(line.left(space), line.mid(space + 1));
    }
    return state;
}

bool PcscdRunner::start(int keys, const QStringList& serials) {
    error_.clear();
    if (isRunning()) {
        error_ = QStringLiteral("this runner's pcscd is already running");
        return false;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return false;
    }

    // Everything the child needs is made before fork: after it only exec-safe calls.
    std::vector<std::string> args = {"bash", OMBREL_PCSCD_SIM_SCRIPT, "start", "--foreground",
                                     "--driver", OMBREL_SIM_IFD_PATH,
                                     dir_.path().toStdString(), std::to_string(keys)};
    for (const QString& s : serials) args.push_back(s.toStdString());
    std::vector<char*> argv;
    // These pointers refer into the strings of args, so args must not change from here until
    // execv; the list must end in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = dir_.filePath(QStringLiteral("pcscd.log")).toStdString();
    const pid_t parent = ::getpid();

    const pid_t child = ::fork();
    if (child < 0) {
        error_ = QStringLiteral("fork failed");
        return false;
    }
    if (child == 0) {
        // pcscd must not outlive a test that crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl. If it died between fork and
        // prctl, the parent pid has already changed, so the child leaves here.
        if (::getppid() != parent) ::_exit(127);
        // O_TRUNC makes the log cover this start only. The dup2 copies survive the exec, while
        // O_CLOEXEC closes the original descriptors.
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        if (in >= 0) ::dup2(in, STDIN_FILENO);
        ::execv("/bin/bash", argv.data());
        ::_exit(127);
    }
    pid_ = child;
    if (waitUntilReady(keys)) return true;
    // stop() may overwrite error_, so the reason is saved first; the log is read after the child
    // has ended, so its last output is included.
    const QString why = error_;
    stop();
    error_ = why + QStringLiteral("\n--- pcscd log ---\n") + logTail();
    return false;
}

bool PcscdRunner::restart(int keys, const QStringList& serials) {
    if (!stop()) return false;
    return start(keys, serials);
}

bool PcscdRunner::childExited() {
    int status = 0;
    // WNOHANG returns 0 while the child still runs. Callers must make sure pid_ is positive, since
    // waitpid with -1 would reap any child of the test process.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
}

bool PcscdRunner::waitUntilReady(int keys) {
    QElapsedTimer timer;
    timer.start();
    ifd::ReadinessReport report;
    while (timer.elapsed() < kReadyTimeoutMs) {
        // Checked on each round so that an early exit fails at once instead of using up the 15
        // seconds.
        if (childExited()) {
            error_ = QStringLiteral("pcscd-sim / pcscd exited before the service was ready");
            return false;
        }
        report = ifd::checkReaders(keys);
        if (report.readiness == ifd::Readiness::Ready) return true;
        QThread::msleep(kPollMs);
    }
    QStringList listed;
    for (const auto& r : report.readers) listed << QString::fromStdString(r);
    error_ = QStringLiteral("pcscd did not list %1 key reader(s) with cards in time; listed: [%2]")
                 .arg(keys)
                 .arg(listed.join(QStringLiteral(", ")));
    return false;
}

bool PcscdRunner::stop() {
    if (!isRunning()) return true;
    // Reaps a child that ended by itself, so no signal goes to a finished process.
    if (childExited()) return true;
    ::kill(pid_, SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStopTimeoutMs) {
        if (childExited()) return true;
        QThread::msleep(kPollMs);
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // Still a success, as nothing runs any more; the text only records that SIGTERM was not
    // enough.
    error_ = QStringLiteral("pcscd ignored SIGTERM and was killed");
    return true;
}

QString PcscdRunner::logTail() const {
    QFile file(dir_.filePath(QStringLiteral("pcscd.log")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.size() > kLogTailLines) lines = lines.mid(lines.size() - kLogTailLines);
    return lines.join(QLatin1Char('\n'));
}
