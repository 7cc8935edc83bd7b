/*
 * Runs one piece of card work at a time on a thread of its own and reports back on this object's
 * thread. thread_ doubles as the busy flag: start sets it, and the finished handler clears it
 * before calling `done`, so `done` may start the next piece.
 */
#include "CardWork.h"

#include "CardConnection.h"
#include "PcscApi.h"

#include <QThread>

#include <memory>

#include <utility>

CardWork::CardWork(PcscApi& pcsc, QObject* parent) : QObject(parent), pcsc_(pcsc) {}

CardWork::~CardWork() {
    if (thread_ != nullptr) {
        // The finished handler cannot run once this object is gone, so the thread is deleted here
        // and `done` is not called.
        thread_->wait();
        delete thread_;
    }
}

bool CardWork::start(const std::string& reader, std::function<void(CardConnection*)> work,
                     std::function<void()> done, CardConnection::KeyCheck check) {
    if (thread_ != nullptr) return false;
    PcscApi& pcsc = pcsc_;
    // Written by the worker, read here once it has finished.
    auto otherKey = std::make_shared<bool>(false);
    thread_ = QThread::create([&pcsc, reader, work = std::move(work), check = std::move(check), otherKey] {
        SCARDCONTEXT context = 0;
        if (reader.empty() || pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context) != SCARD_S_SUCCESS) {
            work(nullptr);
            return;
        }
        {
            // The block ends the connection before its context is released.
            CardConnection card(pcsc, context, reader);
            card.setKeyCheck(check);
            work(&card);
            *otherKey = card.otherKey();
        }
        pcsc.releaseContext(context);
    });
    // The thread object lives here: its end is told on this thread, after the work.
    connect(thread_, &QThread::finished, this, [this, done = std::move(done), otherKey] {
        thread_->deleteLater();
        thread_ = nullptr;
        if (*otherKey) emit keyNotChosen();
        done();
        emit busyChanged();
    });
    thread_->start();
    emit busyChanged();
    return true;
}
