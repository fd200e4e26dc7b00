#pragma once

#include "imagebuilder.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// Builds a loaded document byte by byte: satellites with their LNB blocks,
// services with flags, favourite groups, and indices outside the used tables
// as files and receivers hold them. Counts are set from what was laid.
namespace tovanel::test {

class LoadedDocBuilder {
  public:
    explicit LoadedDocBuilder(std::uint16_t modelCode = 1000) : m_doc(makeDoc()), m_model(modelCode) {}

    // Satellite `name` with `tps` transponders (see laySatellite).
    LoadedDocBuilder& satellite(std::string_view name, std::uint16_t tps) {
        laySatellite(*m_doc, m_satellites++, name, tps);
        return *this;
    }
    // LNB block of tuner `tuner` of satellite `sat`: byte 0 (power bit 0,
    // 12 V bit 1, DiSEqC bits 2-7), the word at 2 (dualLo bit 0, 22 kHz bit
    // 1, loLow bits 2-15), loHigh at 4, byte 10 (tunerLink bits 6-7).
    LoadedDocBuilder& lnb(std::size_t sat, std::size_t tuner, std::uint8_t byte0, std::uint16_t word2,
                          std::uint16_t loHigh, std::uint8_t byte10 = 0) {
        std::uint8_t* b = satelliteBytes(*m_doc, sat) + (tuner == 0 ? layout::kSatLnb0 : layout::kSatLnb1);
        b[0] = byte0;
        putU16(b + 2, word2);
        putU16(b + 4, loHigh);
        b[10] = byte10;
        return *this;
    }
    static std::uint16_t loWord(unsigned loLow, bool dualLo, bool tone22k) {
        return static_cast<std::uint16_t>((loLow << 2) | (tone22k ? 2u : 0u) | (dualLo ? 1u : 0u));
    }
    // A service; `sat` and `tp` may lie outside the used tables on purpose.
    LoadedDocBuilder& tv(std::string_view name, std::uint8_t sat = 0, std::uint16_t tp = 0,
                         std::uint16_t flags = 0) {
        layService(*m_doc, ServiceKind::Tv, m_tv++, name, sat, tp, flags);
        return *this;
    }
    LoadedDocBuilder& radio(std::string_view name, std::uint8_t sat = 0, std::uint16_t tp = 0,
                            std::uint16_t flags = 0) {
        layService(*m_doc, ServiceKind::Radio, m_radio++, name, sat, tp, flags);
        return *this;
    }
    // Raw name bytes (24, no terminator needed) of a service already laid.
    LoadedDocBuilder& rawName(ServiceKind kind, std::size_t i, const std::vector<std::uint8_t>& bytes) {
        std::uint8_t* p = serviceBytes(*m_doc, kind, i) + (kind == ServiceKind::Tv ? 14 : 12);
        for (std::size_t k = 0; k < bytes.size() && k < layout::kServiceNameSize; ++k)
            p[k] = bytes[k];
        return *this;
    }
    // A favourite group; entries may name services outside the used tables.
    LoadedDocBuilder& group(std::string_view name,
                            const std::vector<std::pair<ServiceKind, std::int16_t>>& entries) {
        layGroup(*m_doc, m_groups++, name, entries);
        return *this;
    }

    std::unique_ptr<CTovanelDoc> build() {
        m_doc->setSatelliteCount(m_satellites);
        m_doc->setServiceCount(ServiceKind::Tv, static_cast<std::uint16_t>(m_tv));
        m_doc->setServiceCount(ServiceKind::Radio, static_cast<std::uint16_t>(m_radio));
        // favoriteGroupCount lives in the system settings record.
        m_doc->image()[layout::kSystemSettingsOffset + 13] = static_cast<std::uint8_t>(m_groups);
        m_doc->setModelCode(m_model);
        m_doc->setHasData(true);
        return std::move(m_doc);
    }

  private:
    std::unique_ptr<CTovanelDoc> m_doc;
    std::uint16_t m_model;
    std::size_t m_satellites = 0;
    std::size_t m_tv = 0;
    std::size_t m_radio = 0;
    std::size_t m_groups = 0;
};

} // namespace tovanel::test
