#pragma once
#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <sys/types.h>

#include <vector>

// What lies outside the manager for the tests of names chosen by others: a web server on
// the loopback address that notes every request it gets (so that a test sees whether a
// name's markup made the window fetch something), and processes named by the test, as
// other programs on the machine would be. Published as "outside".
class OutsideWorld : public QObject {
    Q_OBJECT
public:
    explicit OutsideWorld(QObject* parent = nullptr);
    ~OutsideWorld() override;

    // Port of the web server on 127.0.0.1; 0 when it could not listen.
    Q_INVOKABLE int webPort() const;
    // Paths asked for since the start, in the order the requests came.
    Q_INVOKABLE QStringList fetched() const { return fetched_; }

    // A child process of this one, so that it maps the same libraries (the PC/SC library
    // among them), whose name in /proc is `name` (at most 15 bytes). Waits until /proc
    // shows that name; the result is its process id, -1 on failure.
    Q_INVOKABLE int startProcessNamed(const QString& name);
    // Ends a process started above, by its id.
    Q_INVOKABLE void stopProcess(int pid);

private:
    void answer();

    QTcpServer server_;
    QStringList fetched_;
    std::vector<pid_t> children_;
};
