// Writing the database into the receiver (its "downloadinfo" command).
#include "serial/seriallink.h"

#include "database/tovaneldoc.h"
#include "serial/dbstream.h"

#include <algorithm>

namespace tovanel {

using namespace link;

void SerialLink::SendDatabase() {
    m_receiverAccepted = false;
    std::vector<std::uint8_t> stream;
    if (!BuildDatabaseStream(m_doc, stream)) {
        // The receiver is told to leave its download mode; the user is told
        // that nothing was written, with the cause for the caller.
        for (int i = 0; i < 3; ++i)
            m_serialPort.WriteByte(0xFF);
        (DatabaseStreamFits(m_doc) ? m_outOfMemory : m_crcError) = true;
        m_doc.prompter().message(kDownloadFailed, kAppTitle, PromptIcon::Error);
        return;
    }
    if (!SendImage(stream.data(), static_cast<std::uint32_t>(stream.size()))) {
        m_doc.prompter().message(kDownloadFailed, kAppTitle, PromptIcon::Error);
        return;
    }
    m_serialPort.WriteByte(0xFF);
    for (std::size_t i = 0; i < kVerdictSkip; ++i)
        m_serialPort.ReadByte();
    std::uint8_t verdict[3];
    for (auto& b : verdict)
        b = m_serialPort.ReadByte();
    if (std::equal(kVerdictOk.begin(), kVerdictOk.end(), verdict,
                   [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; })) {
        m_receiverAccepted = true;
        if (!m_holdSuccessMessage)
            m_doc.prompter().message(kDownloadSucceeded, kAppTitle, PromptIcon::None);
    } else {
        m_doc.prompter().message(kDownloadFailed, kAppTitle, PromptIcon::Error);
    }
}

bool SerialLink::DownloadInfo() {
    m_receiverAccepted = false;
    if (!PortCheck())
        return false;
    if (!CheckIdentification())
        return true;
    writeText(kDownloadCommand);
    m_serialPort.Purge(CSerialPort::kPurgeRxClear);
    SendDatabase();
    m_serialPort.Close();
    return true;
}

} // namespace tovanel
