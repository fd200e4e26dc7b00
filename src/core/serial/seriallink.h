#pragma once

#include "common/progress.h"
#include "serial/protocol.h"
#include "serial/serialport.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tovanel {

class CTovanelDoc;

// The document's receiver link: the serial settings, the port, the cause of
// the last failed transfer and the transfer operations. The document owns it
// (CTovanelDoc::existingSerialLink); serialLink(doc) makes it on first use.
//
// The directions carry the receiver's names for them, from its own side:
// UploadInfo reads the database from the receiver into the document (the
// receiver uploads, "\ruploadinfo\r"), DownloadInfo writes the document's
// database into the receiver ("\rdownloadinfo\r").
//
// One class over several files, one phase each: seriallink.cpp (the link
// itself), seriallink_handshake.cpp (port check, identification),
// seriallink_blocks.cpp (sync pairs, header, blocks), seriallink_upload.cpp,
// seriallink_download.cpp and seriallink_report.cpp (the commands around the
// two transfers and the failure they report).
class SerialLink final {
  public:
    SerialLink(CTovanelDoc& doc, std::unique_ptr<SerialLine> line);
    ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    CTovanelDoc& document() const { return m_doc; }
    CSerialPort& serialPort() { return m_serialPort; }
    const CSerialPort& serialPort() const { return m_serialPort; }
    void setProgress(Progress* progress) { m_progress = progress; }
    Progress& progress() const;

    // The port is opened by PortCheck and closed when a transfer ends; the
    // cause of a failed transfer is left in m_timedOut, m_crcError and
    // m_outOfMemory for the command that reports it.
    // The transfer commands around UploadInfo and DownloadInfo: each clears
    // the cause flags, runs its transfer
    // and tells the failure the flags select through the document's
    // prompter, so that every caller reports alike. The editor asks its
    // "Delete Current information?" question and refreshes its pages around
    // them. True when the database came / the receiver accepted it.
    bool UploadCommand();
    bool DownloadCommand();
    // The texts a failed upload shows, in order: the memory text when
    // m_outOfMemory is set, then exactly one of time-out, CRC and the port text.
    std::vector<std::string_view> UploadFailureTexts() const;

    bool PortCheck();
    // Asks the receiver for its model; false after a refusal message (port closed).
    bool CheckIdentification();
    bool UploadInfo();
    // False only when the port check failed; every later failure has been
    // told through the document's prompter.
    bool DownloadInfo();
    void ReceiveDatabase();
    void SendDatabase();
    bool SendImage(const std::uint8_t* bytes, std::uint32_t length);
    // The received stream in `out`; false when none came.
    bool ReceiveImage(std::vector<std::uint8_t>& out);
    bool SendHeader(std::uint32_t length);
    bool ReceiveHeader(std::uint32_t& length);
    bool SendBlock(const link::BlockFrame& frame);
    bool ReceiveBlock(link::BlockFrame& frame);
    bool WaitSync();
    static std::uint16_t Crc16(const std::uint8_t* bytes, std::size_t count) {
        return link::crc16(bytes, count);
    }

    std::uint8_t m_portIndex = 0; // 0 COM1, 1 COM2
    std::uint8_t m_speedMode = 0; // 0 automatic, 1 57,600 bit/s, 2 115,200 bit/s
    bool m_timedOut = false;
    bool m_crcError = false;
    bool m_outOfMemory = false;
    // The receiver answered the last download with its "000" verdict.
    bool m_receiverAccepted = false;
    // While set, an accepted download says nothing: the caller reads the list
    // back first and announces the success only once the check passed.
    bool m_holdSuccessMessage = false;
    // Closed by its own destructor when the link goes.
    CSerialPort m_serialPort;

  private:
    void writeText(std::string_view text);

    CTovanelDoc& m_doc;
    Progress* m_progress = nullptr;
};

// The document's link, made on the first call over `line` (nullptr: an
// unconnected port that opens nothing until it is given a line).
SerialLink& attachSerialLink(CTovanelDoc& doc, std::unique_ptr<SerialLine> line);

// The document's link over the serial devices of this system, made on first
// use.
SerialLink& serialLink(CTovanelDoc& doc);

} // namespace tovanel
