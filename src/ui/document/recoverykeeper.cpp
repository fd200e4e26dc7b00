/*
 * Keeps a crash recovery of the edited list current from two threads. On the user-interface
 * thread, each history change asks the owner whether the list is modified: if so, the scheduler
 * notes the change and a single-shot timer is armed for its next write; if not, a discard is
 * queued. When the timer fires and a write is due, the document is encoded and queued with its
 * identity, page and file stamp. A writer thread drains the queue into the store, sharing the
 * queue, busy flag and counter with the user-interface thread under one mutex.
 */
#include "document/recoverykeeper.h"

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "document/listowner.h"
#include "safety/recoverystore.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tovanel::ui {

using Clock = safety::RecoveryScheduler::Clock;

RecoveryKeeper::RecoveryKeeper(ListOwner& owner, const CTovanelDoc& doc,
                               std::unique_ptr<safety::RecoveryStore> store,
                               safety::RecoveryScheduler scheduler)
    : m_owner(owner), m_doc(doc), m_store(std::move(store)), m_scheduler(scheduler) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::onTimer);
    connect(&m_owner, &ListOwner::historyChanged, this, &RecoveryKeeper::onListChanged);
    m_writer = std::thread([this] { run(); });
    // A list restored at start-up is unsaved before any edit.
    onListChanged();
}

RecoveryKeeper::~RecoveryKeeper() {
    {
        // m_stop is set under the lock so run() cannot miss it between its check and its wait.
        std::lock_guard held(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    // run() returns only once the queue is empty, so the join waits for every queued write and
    // discard.
    m_writer.join();
    // The store's own end removes the recovery and its lock.
    m_store.reset();
}

void RecoveryKeeper::flush() {
    std::unique_lock held(m_lock);
    // run() notifies after each job, so this wakes once the last job has left the queue and
    // finished in the store.
    m_wake.wait(held, [this] { return m_jobs.empty() && !m_busy; });
}

int RecoveryKeeper::writesDone() const {
    std::lock_guard held(m_lock);
    return m_done;
}

const std::string& RecoveryKeeper::key() const {
    return m_store->key();
}

void RecoveryKeeper::onListChanged() {
    if (m_owner.isModified()) {
        m_scheduler.changed(Clock::now());
    } else {
        m_scheduler.clean();
        // A discard is queued only after a write was queued, so a list that is clean and never
        // written costs no disk work.
        if (m_written) {
            m_written = false;
            enqueue(Job{true, {}, {}, 0, std::nullopt});
        }
    }
    arm();
}

void RecoveryKeeper::arm() {
    const auto at = m_scheduler.nextWrite();
    if (!at) {
        m_timer.stop();
        return;
    }
    // A write time already past gives a negative wait, clamped to 0 so the timer fires at once;
    // 1500 ms left starts a 1500 ms timer.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*at - Clock::now()).count();
    m_timer.start(static_cast<int>(std::max<long long>(0, wait)));
}

void RecoveryKeeper::onTimer() {
    const auto now = Clock::now();
    // A list saved since the timer was armed takes the clean path, which queues a discard when a
    // recovery was written.
    if (!m_owner.isModified()) {
        onListChanged();
        return;
    }
    if (m_scheduler.due(now)) {
        DocumentFile file = m_owner.file();
        // A restart may run in another folder: paths are kept whole. The
        // list's number is this session's own and means nothing then.
        for (QString* path : {&file.path, &file.lastFile})
            if (!path->isEmpty())
                *path = QFileInfo(*path).absoluteFilePath();
        FileIdentity identity = file.identity();
        identity.list = 0;
        enqueue(Job{false, datafile::encodeSatelliteFile(m_doc), std::move(identity),
                    m_owner.currentPlace().page, m_owner.lastFileStamp()});
        // Set when the write is queued, not when it lands, so a later clean state still queues the
        // discard.
        m_written = true;
        m_scheduler.written(now);
    }
    arm();
}

void RecoveryKeeper::enqueue(Job job) {
    {
        std::lock_guard held(m_lock);
        // Only the newest list matters: a write still waiting is replaced.
        if (!job.discard)
            m_jobs.erase(
                std::remove_if(m_jobs.begin(), m_jobs.end(), [](const Job& j) { return !j.discard; }),
                m_jobs.end());
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void RecoveryKeeper::run() {
    std::unique_lock held(m_lock);
    for (;;) {
        // Even after m_stop is set, the loop keeps taking jobs until the queue is empty.
        m_wake.wait(held, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, nothing left
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // The lock is released during the store call so the user-interface thread can queue jobs
        // meanwhile; m_busy tells flush() a job is still in progress.
        held.unlock();
        const Status s = job.discard ? m_store->discard() : m_store->write(job.bytes, job.identity, job.page, job.lastFileStamp);
        // A failure is only printed; the job still counts as done and the loop goes on.
        if (!s)
            std::fprintf(stderr, "tovanel: recovery: %s\n", s.message().c_str());
        held.lock();
        m_busy = false;
        if (!job.discard) {
            ++m_done;
            // Queued so that recoveryWritten is emitted on this object's thread, not the writer's;
            // discards are neither counted nor signalled.
            QMetaObject::invokeMethod(this, &RecoveryKeeper::recoveryWritten, Qt::QueuedConnection);
        }
        m_wake.notify_all();
    }
}

} // namespace tovanel::ui
