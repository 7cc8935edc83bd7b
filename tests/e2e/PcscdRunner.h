#pragma once
// Runs the real pcscd with 0, 1 or 2 simulated keys for a test, through
// scripts/pcscd-sim (in the foreground, so pcscd is this process's own child and ends
// with it). pcscd cannot add or remove readers while it runs: plugging or pulling a key
// is a restart with another number of keys; the keys' state files stay, so a key that
// comes back is the same key. Only one pcscd can run on the machine: tests using this
// hold the CTest resource lock "pcscd".
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

class PcscdRunner {
public:
    PcscdRunner();
    ~PcscdRunner();  // stops the pcscd it started
    PcscdRunner(const PcscdRunner&) = delete;
    PcscdRunner& operator=(const PcscdRunner&) = delete;

    // Starts pcscd with `keys` simulated keys, key i with serials[i] (8 hex digits) when
    // given, and waits until the service lists exactly their readers, each with its card.
    // False (see errorString) when pcscd is already running or does not come up.
    bool start(int keys, const QStringList& serials = {});
    // Stops this pcscd and starts it again with another number of keys.
    bool restart(int keys, const QStringList& serials = {});
    // Ends the pcscd started here and waits for its exit; true when none runs any more.
    bool stop();

    bool isRunning() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    QString errorString() const { return error_; }

    QString directory() const { return dir_.path(); }
    // Where key `index` (0 or 1) keeps its state, "name value" per line.
    QString statePath(int index) const;
    QMap<QString, QString> readState(int index) const;
    // The name pcscd gives the reader of key `index`.
    static QString readerName(int index);

private:
    bool waitUntilReady(int keys);
    bool childExited();
    QString logTail() const;

    QTemporaryDir dir_;
    pid_t pid_ = -1;
    QString error_;
};
