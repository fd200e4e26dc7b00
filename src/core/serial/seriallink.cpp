/*
 * Creates the document's single SerialLink on first request and returns the same one afterwards.
 * It also gives the link a progress sink that is never null and raw text writes to the port.
 */
#include "serial/seriallink.h"

#include "database/tovaneldoc.h"
#include "serial/systemline.h"

namespace tovanel {

namespace {
// Handed to the document as the deleter, so the document frees the link it adopts.
void destroyLink(SerialLink* link) {
    delete link;
}
} // namespace

SerialLink::SerialLink(CTovanelDoc& doc, std::unique_ptr<SerialLine> line)
    : m_serialPort(std::move(line)), m_doc(doc) {}

SerialLink::~SerialLink() = default;

Progress& SerialLink::progress() const {
    static NullProgress none;
    // With no progress set, every caller shares one do-nothing sink instead of checking for null.
    return m_progress ? *m_progress : none;
}

void SerialLink::writeText(std::string_view text) {
    m_serialPort.Write(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));
}

SerialLink& attachSerialLink(CTovanelDoc& doc, std::unique_ptr<SerialLine> line) {
    // A link already made is returned as it is; the line passed in goes unused and is freed here.
    if (SerialLink* made = doc.existingSerialLink())
        return *made;
    return *doc.adoptSerialLink(new SerialLink(doc, std::move(line)), destroyLink);
}

SerialLink& serialLink(CTovanelDoc& doc) {
    if (SerialLink* made = doc.existingSerialLink())
        return *made;
    // A system line is built only when no link exists yet.
    return attachSerialLink(doc, makeSystemSerialLine());
}

} // namespace tovanel
