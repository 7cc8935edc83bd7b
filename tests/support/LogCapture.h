#pragma once
// Everything the manager writes while a capture lives: the Qt log (every category, every
// level), the debug channel (to a sink of the capture's own, left on stderr as the product
// has it, or both) and whatever reaches file descriptor 2.
#include "DebugChannel.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

class LogCapture {
public:
    enum class DebugChannelTo { Sink, Stderr, SinkAndStderr };

    explicit LogCapture(DebugChannelTo channel) {
        QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
        instance() = this;
        previousHandler_ = qInstallMessageHandler(keepLogLine);
        if (channel != DebugChannelTo::Stderr)
            setDebugChannelSink([this, channel](const QString& line) {
                {
                    QMutexLocker lock(&mutex_);
                    debugChannel_ << line;
                }
                if (channel == DebugChannelTo::SinkAndStderr) std::fprintf(stderr, "%s\n", line.toUtf8().constData());
            });
        std::fflush(stderr);
        stderrFile_ = std::tmpfile();
        savedStderr_ = dup(STDERR_FILENO);
        if (stderrFile_ != nullptr && savedStderr_ >= 0) redirected_ = dup2(fileno(stderrFile_), STDERR_FILENO) >= 0;
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    ~LogCapture() { finish(); }

    // Puts stderr, the debug channel and the log handler back; the texts stay readable.
    void finish() {
        if (finished_) return;
        finished_ = true;
        std::fflush(stderr);
        if (redirected_) dup2(savedStderr_, STDERR_FILENO);
        if (savedStderr_ >= 0) close(savedStderr_);
        if (stderrFile_ != nullptr) {
            std::rewind(stderrFile_);
            char chunk[4096];
            std::size_t n = 0;
            while ((n = std::fread(chunk, 1, sizeof chunk, stderrFile_)) > 0)
                stderr_.append(chunk, static_cast<int>(n));
            std::fclose(stderrFile_);
        }
        setDebugChannelSink({});
        qInstallMessageHandler(previousHandler_);
        instance() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    bool stderrRedirected() const { return redirected_; }
    bool active() const { return !finished_; }
    // Each Qt log line as "category: message".
    QString qtLog() const {
        QMutexLocker lock(&mutex_);
        return log_.join(QLatin1Char('\n'));
    }
    QString debugChannelLines() const {
        QMutexLocker lock(&mutex_);
        return debugChannel_.join(QLatin1Char('\n'));
    }
    // The bytes written to fd 2, as they were written.
    QByteArray stderrBytes() const { return stderr_; }

private:
    static LogCapture*& instance() {
        static LogCapture* current = nullptr;
        return current;
    }

    // Kept only: the test runner's own handler would print every line again.
    static void keepLogLine(QtMsgType, const QMessageLogContext& context, const QString& message) {
        LogCapture* capture = instance();
        if (capture == nullptr) return;
        QMutexLocker lock(&capture->mutex_);
        capture->log_ << QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") + message;
    }

    mutable QMutex mutex_;
    QStringList log_;
    QStringList debugChannel_;
    QByteArray stderr_;
    QtMessageHandler previousHandler_ = nullptr;
    std::FILE* stderrFile_ = nullptr;
    int savedStderr_ = -1;
    bool redirected_ = false;
    bool finished_ = false;
};
