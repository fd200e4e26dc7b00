#pragma once

#include "database/tovaneldoc.h"
#include "emulator/ptyreceiver.h"
#include "emulator/receiver.h"
#include "fakeprompter.h"
#include "serial/seriallink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace tovanel::test {

// Short enough to keep silent-line cases quick, long enough for a loaded
// machine under the sanitizers to answer within it.
inline constexpr int kTestReadTimeoutMs = 400;

// The program's document on COM 1, which is the slave side of a
// pseudo-terminal whose master an emulated receiver serves on its thread.
struct PtyLink {
    explicit PtyLink(emulator::Options options = {}, std::unique_ptr<CTovanelDoc> db = nullptr,
                     emulator::RunnerOptions runnerOptions = {})
        : receiver(db ? std::move(db) : emulator::makeSampleDatabase(options.modelCode.value_or(10)),
                   options) {
        std::string error;
        runner = emulator::PtyReceiver::createPty(receiver, std::move(runnerOptions), error);
        if (!runner) {
            ADD_FAILURE() << error;
            return;
        }
        runner->start();
        connect();
    }
    ~PtyLink() {
        if (runner)
            runner->stop();
    }
    // A fresh program-side document on the same line.
    void connect() {
        doc = std::make_unique<CTovanelDoc>();
        prompter.shown.clear();
        doc->setPrompter(&prompter);
        serialLink(*doc).m_serialPort.setDevicePath(1, runner->devicePath());
        serialLink(*doc).m_serialPort.setReadTimeout(kTestReadTimeoutMs);
    }
    // Ends the receiver's thread, after which its state may be read, once it
    // has taken in everything the program sent (the final 0xFF of an upload
    // may still be on its way when the program's side returns).
    void stopAfter(int uploads, int downloads) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((receiver.uploadsDone() < uploads || receiver.downloadsDone() < downloads) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner->stop();
    }

    SerialLink& serial() { return serialLink(*doc); }

    emulator::ReceiverEmulator receiver;
    std::unique_ptr<emulator::PtyReceiver> runner;
    std::unique_ptr<CTovanelDoc> doc;
    FakePrompter prompter;
};

} // namespace tovanel::test
