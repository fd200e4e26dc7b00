// The commands around the two transfers, shared by the editor and the
// command line: clear the causes, transfer, tell the failure they select.
#include "serial/seriallink.h"

#include "database/tovaneldoc.h"

namespace tovanel {

using namespace link;

std::vector<std::string_view> SerialLink::UploadFailureTexts() const {
    std::vector<std::string_view> texts;
    if (m_outOfMemory)
        texts.push_back(kReadFailMemory);
    texts.push_back(m_timedOut ? kReadFailTimeOut : m_crcError ? kReadFailCrc : kReadFailPort);
    return texts;
}

bool SerialLink::UploadCommand() {
    m_crcError = m_outOfMemory = m_timedOut = false;
    if (UploadInfo())
        return true;
    for (const std::string_view text : UploadFailureTexts())
        m_doc.prompter().message(text, kErrorCaption, PromptIcon::Error);
    return false;
}

bool SerialLink::DownloadCommand() {
    if (!m_doc.hasData()) {
        m_doc.prompter().message(kNoStbInformation, kErrorCaption, PromptIcon::Error);
        return false;
    }
    // All three, not only the CRC flag: a download sets any of them, and a
    // caller must not read a cause left from an earlier upload.
    m_crcError = m_outOfMemory = m_timedOut = false;
    if (!DownloadInfo()) {
        m_doc.prompter().message(kWriteFailPort, kErrorCaption, PromptIcon::Error);
        return false;
    }
    return m_receiverAccepted;
}

} // namespace tovanel
