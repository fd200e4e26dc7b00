// Reading the database from the receiver (its "uploadinfo" command).
#include "serial/seriallink.h"

#include "database/tovaneldoc.h"
#include "serial/dbstream.h"

#include <cstring>

namespace tovanel {

using namespace link;

void SerialLink::ReceiveDatabase() {
    std::memset(m_doc.image().data(), 0, 4);
    std::vector<std::uint8_t> stream;
    bool received = ReceiveImage(stream);
    if (received && !ParseDatabaseStream(m_doc, stream)) {
        // Counts or length that do not fit the tables: a damaged stream.
        m_crcError = true;
        received = false;
    }
    m_doc.setHasData(received);
    if (!received)
        m_doc.ClearClipboard();
    m_serialPort.WriteByte(0xFF);
}

bool SerialLink::UploadInfo() {
    if (!PortCheck())
        return false;
    writeText(kUploadCommand);
    m_serialPort.Purge(CSerialPort::kPurgeRxClear);
    ReceiveDatabase();
    m_serialPort.Close();
    return m_doc.hasData();
}

} // namespace tovanel
