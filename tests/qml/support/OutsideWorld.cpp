/*
 * Gives tests a controlled outside world: a web server on a loopback port that records requested
 * paths and answers 404, and child processes carrying a chosen name. Requests are handled from the
 * event loop, so paths are recorded only while it runs. Started processes are kept in children_,
 * through which stopProcess() and the destructor kill and reap them.
 */
#include "OutsideWorld.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kLongestProcessName = 15;        // TASK_COMM_LEN less its terminating zero
constexpr int kLongestRequestLine = 4096;
constexpr int kProcessNameWaitMs = 5000;
constexpr int kProcessNamePollMs = 5;

// Empty when the process is gone. The limit leaves room for 15 characters and the newline, which
// trimmed() removes.
QByteArray procName(pid_t pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readLine(kLongestProcessName + 2).trimmed() : QByteArray();
}
}  // namespace

OutsideWorld::OutsideWorld(QObject* parent) : QObject(parent) {
    // Port 0 lets the system pick a free one; webPort() reports it, or 0 if listening failed.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &OutsideWorld::answer);
}

OutsideWorld::~OutsideWorld() {
    for (const pid_t pid : children_) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

int OutsideWorld::webPort() const { return server_.isListening() ? server_.serverPort() : 0; }

// Each request is noted by its path and answered "not found", so that nothing waits.
void OutsideWorld::answer() {
    // One signal can stand for several waiting connections, so all are taken.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Data may arrive in parts: wait for a whole first line, then ignore the headers that
            // follow it.
            if (!socket->canReadLine() || socket->property("noted").toBool()) return;
            socket->setProperty("noted", true);
            // "GET /path HTTP/1.1"
            const QList<QByteArray> words = socket->readLine(kLongestRequestLine).trimmed().split(' ');
            // A line without a second word is recorded as an empty path.
            fetched_ << QString::fromLatin1(words.value(1));
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
    }
}

int OutsideWorld::startProcessNamed(const QString& name) {
    const QByteArray wanted = name.toUtf8();
    // The kernel would cut a longer name, and the wait below would never see a match.
    if (wanted.isEmpty() || wanted.size() > kLongestProcessName) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Only calls that are safe after a fork of a program with threads. The child ends
        // with this process, even when the test stops short.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
        // The parent may have died before the death signal was set, and then it would never come.
        if (::getppid() == 1) ::_exit(0);
        ::prctl(PR_SET_NAME, wanted.constData(), 0, 0, 0);
        for (;;) ::pause();
    }
    // Recorded before the wait, because stopProcess() acts only on listed processes.
    children_.push_back(pid);
    const QDeadlineTimer deadline(kProcessNameWaitMs);
    // Until the child has renamed itself, it still shows the name inherited from this process.
    while (procName(pid) != wanted) {
        if (deadline.hasExpired()) {
            stopProcess(pid);
            return -1;
        }
        QThread::msleep(kProcessNamePollMs);
    }
    return pid;
}

void OutsideWorld::stopProcess(int pid) {
    const auto it = std::find(children_.begin(), children_.end(), static_cast<pid_t>(pid));
    if (it == children_.end()) return;   // only processes started here
    ::kill(*it, SIGKILL);
    ::waitpid(*it, nullptr, 0);
    // Once reaped, the number may be reused, so it must not be signalled again.
    children_.erase(it);
}
