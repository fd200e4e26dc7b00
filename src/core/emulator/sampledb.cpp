/*
 * Builds a fixed demonstration database for a given model: three satellites with four transponders
 * each, twelve TV and five radio services spread over them, and one favourite group. Each table's
 * count is set after its entries are filled, and the document is marked as holding data.
 */
#include "emulator/receiver.h"

namespace tovanel::emulator {

namespace {

struct SampleSatellite {
    const char* name;
    std::uint16_t firstFrequency;
};

constexpr SampleSatellite kSatellites[] = {
    {"Turksat 42E", 10970},
    {"Astra 19.2E", 11244},
    {"Hotbird 13E", 10719},
};

constexpr const char* kTv[] = {"TRT 1",     "TRT Haber", "Kanal D", "Show TV",   "ATV",       "Star TV",
                               "Das Erste", "ZDF",       "Rai 1",   "TV5 Monde", "BBC World", "Euronews"};
constexpr const char* kRadio[] = {"TRT FM", "Radyo 1", "Bayern 3", "Rai Radio 1", "BBC WS"};

} // namespace

std::unique_ptr<CTovanelDoc> makeSampleDatabase(std::uint16_t modelCode) {
    auto doc = std::make_unique<CTovanelDoc>();
    doc->setModelCode(modelCode);
    // The satellite count comes from the table's length, so adding a row to kSatellites adds a
    // satellite.
    const std::uint8_t satellites = static_cast<std::uint8_t>(std::size(kSatellites));
    for (std::uint8_t s = 0; s < satellites; ++s) {
        auto sat = doc->satellite(s);
        sat.setName(kSatellites[s].name);
        sat.setTpCount(4);
        sat.setSatelliteNumber(static_cast<std::uint8_t>(s + 1));
        // The second tuner's block belongs to twin-tuner receivers only.
        for (unsigned tuner = 0; tuner < (doc->m_isTwinTuner ? 2u : 1u); ++tuner) {
            auto lnb = sat.lnb(tuner);
            lnb.setLnbPower(true);
            lnb.setDualLo(true);
            lnb.setLoLow(9750);
            lnb.setLoHigh(10600);
            // Each satellite's LNBs take its index as their DiSEqC value.
            lnb.setDiseqc(s);
            lnb.setExt8(127);
            lnb.setExt9(127);
        }
        // Frequencies step by 38 from each satellite's first: 10970, 11008, 11046 and 11084 for
        // the first. Polarity and symbol rate alternate with the transponder number.
        for (std::uint16_t t = 0; t < 4; ++t) {
            auto tp = sat.transponder(t);
            tp.setSatelliteIndex(s);
            tp.setPolarity(t % 2);
            tp.setFrequency(static_cast<std::uint16_t>(kSatellites[s].firstFrequency + 38 * t));
            tp.setSymbolRate(t % 2 ? 27500 : 30000);
        }
    }
    doc->setSatelliteCount(satellites);

    // Numbering restarts at 0 for each kind; satellite and transponder cycle as n % 3 and n % 4,
    // and the ids grow with n. TV service 7, for example, gets satellite 1, transponder 3, service
    // id 1119, PMT 263, PCR and video 519 and audio 647. Every fifth service (n = 4, 9, …) is
    // scrambled.
    auto addServices = [&](ServiceKind kind, auto& names) {
        std::uint16_t n = 0;
        for (const char* name : names) {
            auto svc = doc->service(kind, n);
            svc.setSatelliteIndex(static_cast<std::uint8_t>(n % satellites));
            svc.setTpIndex(n % 4);
            svc.setServiceId(static_cast<std::uint16_t>(1000 + 17 * n));
            svc.setPmtPid(static_cast<std::uint16_t>(256 + n));
            svc.setPcrPid(static_cast<std::uint16_t>(512 + n));
            svc.setVideoPid(static_cast<std::uint16_t>(512 + n));
            svc.setAudioPid(static_cast<std::uint16_t>(640 + n));
            svc.setScrambled(n % 5 == 4);
            svc.setName(name);
            ++n;
        }
        doc->setServiceCount(kind, n);
    };
    addServices(ServiceKind::Tv, kTv);
    addServices(ServiceKind::Radio, kRadio);

    // Three entries are set, each with its kind, before the entry count, and the system settings
    // report one group.
    auto news = doc->favoriteGroup(0);
    news.setName("Haber");
    news.setEntry(0, 1);
    news.setKind(0, 0);
    news.setEntry(1, 11);
    news.setKind(1, 0);
    news.setEntry(2, 0);
    news.setKind(2, 1);
    news.setEntryCount(3);
    auto settings = doc->systemSettings();
    settings.setFavoriteGroupCount(1);
    settings.setCurrentFavoriteGroup(255);
    settings.setAltTvIndex(0xFFFF);
    settings.setAltRadioIndex(0xFFFF);
    doc->extraSettings().setTvServiceNumber(1);
    doc->setHasData(true);
    return doc;
}

} // namespace tovanel::emulator
