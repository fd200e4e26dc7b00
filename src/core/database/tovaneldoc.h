#pragma once

#include "common/prompter.h"
#include "database/clipboardflags.h"
#include "database/layout.h"
#include "database/model.h"
#include "database/records.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovanel {

class SerialLink;

// The document's own clipboard: one service of each kind with its NVOD entry.
struct ServiceClipboard {
    std::array<std::uint8_t, layout::kTvServiceSize> tv{};
    std::array<std::uint8_t, layout::kRadioServiceSize> radio{};
    std::array<std::uint8_t, layout::kNvodSize> tvNvod{};
    std::array<std::uint8_t, layout::kNvodSize> radioNvod{};
};

// The one document of a run: the receiver's database image with its counts,
// model flags and clipboard. The image lives inline (about 350 KiB), so create
// documents on the heap.
class CTovanelDoc final {
  public:
    using Image = std::array<std::uint8_t, layout::kImageSize>;

    CTovanelDoc();
    ~CTovanelDoc();
    CTovanelDoc(const CTovanelDoc&) = delete;
    CTovanelDoc& operator=(const CTovanelDoc&) = delete;

    // ---- Messages and questions ------------------------------------------
    void setPrompter(Prompter* prompter) { m_prompter = prompter ? prompter : &m_silent; }
    Prompter& prompter() const { return *m_prompter; }

    // ---- The image and its records ---------------------------------------
    Image& image() { return m_image; }
    const Image& image() const { return m_image; }
    std::span<std::uint8_t> region(std::size_t offset, std::size_t size);
    std::span<const std::uint8_t> region(std::size_t offset, std::size_t size) const;

    Satellite satellite(std::size_t i);
    ConstSatellite satellite(std::size_t i) const;
    Service service(ServiceKind kind, std::size_t i);
    ConstService service(ServiceKind kind, std::size_t i) const;
    Nvod nvod(ServiceKind kind, std::size_t i);
    ConstNvod nvod(ServiceKind kind, std::size_t i) const;
    FavoriteGroup favoriteGroup(std::size_t i);
    ConstFavoriteGroup favoriteGroup(std::size_t i) const;
    SystemSettings systemSettings();
    ConstSystemSettings systemSettings() const;
    ExtraSettings extraSettings();
    ConstExtraSettings extraSettings() const;
    Positioner positioner();
    ConstPositioner positioner() const;

    static std::size_t serviceCapacity(ServiceKind kind) {
        return kind == ServiceKind::Tv ? layout::kTvSlots : layout::kRadioSlots;
    }
    // The used part of each table. A setter refuses a count beyond its
    // table's capacity (false, nothing changed), so every reader may index
    // up to a count without clamping it again.
    std::uint8_t satelliteCount() const { return m_satelliteCount; }
    std::uint16_t tvCount() const { return m_tvCount; }
    std::uint16_t radioCount() const { return m_radioCount; }
    std::uint16_t serviceCount(ServiceKind kind) const {
        return kind == ServiceKind::Tv ? m_tvCount : m_radioCount;
    }
    bool setSatelliteCount(std::size_t n);
    bool setTvCount(std::size_t n) { return setServiceCount(ServiceKind::Tv, n); }
    bool setRadioCount(std::size_t n) { return setServiceCount(ServiceKind::Radio, n); }
    bool setServiceCount(ServiceKind kind, std::size_t n);

    // Sets m_modelCode and both model flags from it.
    void setModelCode(std::uint16_t modelCode);
    ModelClass modelClass() const { return ClassifyModel(m_modelCode).modelClass; }

    // Leading satellite slots with a non-zero tpCount, at most 70.
    std::uint8_t CountLeadingSatellites() const;
    static std::uint8_t CountLeadingSatellites(std::span<const std::uint8_t> satelliteTable);

    // Takes another document's database: the image, the counts, the model
    // with its flags and whether a database is present. The way every load
    // (a file, a transfer, an import) puts what it read into the document;
    // the clipboard, the prompter and the link stay.
    void CopyDatabaseFrom(const CTovanelDoc& from);

    // Zeroes the four clipboard records; the reset every load and failed load runs.
    void ClearClipboard();
    ServiceClipboard& clipboard() { return m_clipboard; }
    const ServiceClipboard& clipboard() const { return m_clipboard; }
    std::span<std::uint8_t> clipboardService(ServiceKind kind);
    std::span<std::uint8_t> clipboardNvod(ServiceKind kind);

    // ---- Satellite data file (datafile/satellitefile.cpp) ----------------
    void ReadSatelliteFile(const std::string& path);
    bool WriteSatelliteFile(std::string path) const;
    std::string ApplyModelTag(std::string_view path) const;

    // ---- Service list operations (database/serviceops.cpp) --------------
    // Positions are 0-based and must lie below the kind's count; an operation
    // given a position outside the table changes nothing and returns false.
    // Every operation keeps the NVOD entries, favourite entries, current
    // indices and tvServiceNumber naming the same services.
    bool MoveService(ServiceKind kind, std::size_t from, std::size_t to);
    bool SwapServices(ServiceKind kind, std::size_t a, std::size_t b);
    void SwapFavoriteRefs(ServiceKind kind, std::size_t a, std::size_t b);
    bool InsertFromClipboard(ServiceKind kind, std::size_t at);
    bool MarkDeleted(ServiceKind kind, std::size_t i);
    void PurgeDeletedServices();
    // Sorts (database/servicesort.cpp).
    void SortAlphabetical(ServiceKind kind);
    void SortScrambledFirst(ServiceKind kind);
    void SortFavoritesFirst(ServiceKind kind);
    void SortBySatellite(ServiceKind kind);
    // Difference of the first differing characters, blanks and control bytes
    // skipped, ASCII letters folded to upper case.
    static std::int16_t CompareServiceNames(std::string_view a, std::string_view b);
    // Negative, zero or positive; compares at most 15 characters.
    static int CompareSatelliteNames(std::string_view a, std::string_view b);
    // The satellite name a service sorts by: empty for a satellite index
    // outside the used table, which files and receivers may hold.
    std::string_view satelliteNameForSort(std::uint8_t satelliteIndex) const;
    // Page commands on the selected row (none: nothing happens).
    bool DeleteService(ServiceKind kind, std::optional<std::size_t> selected);
    bool CopyService(ServiceKind kind, std::optional<std::size_t> selected, ClipboardFlags& flags);
    bool CutService(ServiceKind kind, std::optional<std::size_t> selected, ClipboardFlags& flags);
    bool PasteService(ServiceKind kind, std::optional<std::size_t> selected, const ClipboardFlags& flags);

    // ---- Operations on a selection (database/servicemany.cpp) ------------
    // Positions and rows are 0-based, strictly ascending and below the count;
    // otherwise nothing changes and the result is false (or none). Each
    // operation gives the result of the single-service operations done one by
    // one, with every reference following its service.
    // The services at `positions`, in their table order, are taken out and put
    // back so that the first stands at `to` of the result
    // (to + positions.size() <= count).
    bool MoveServicesTo(ServiceKind kind, std::span<const std::size_t> positions, std::size_t to);
    // The block first..last (inclusive) so that `first` lands at `to`.
    bool MoveServiceBlock(ServiceKind kind, std::size_t first, std::size_t last, std::size_t to);
    // Every service at `positions` one place up (step -1) or down (+1),
    // keeping their order; false when one of them is at that end already.
    bool MoveServicesBy(ServiceKind kind, std::span<const std::size_t> positions, int step);
    // Rearranges the whole used table so that position k holds the service
    // that stood at order[k]; `order` must name every position once.
    bool ApplyServiceOrder(ServiceKind kind, std::span<const std::size_t> order);
    // Deletes them all with their favourite entries, in one purge.
    bool DeleteServices(ServiceKind kind, std::span<const std::size_t> positions);
    enum class ServiceFlag { Scrambled, Locked, Skip };
    bool SetServiceFlag(ServiceKind kind, std::span<const std::size_t> positions, ServiceFlag flag, bool on);
    // The kind of a group in use that has entries (the kind of its first
    // entry); none for an empty group or one not in use.
    std::optional<ServiceKind> favoriteGroupKind(std::size_t group) const;
    // Appends the services at `positions` that the group does not hold yet,
    // in order, until the group has 50 entries; the number appended. None
    // (nothing changed) for a group not in use or one of the other kind.
    std::optional<std::size_t> AddToFavoriteGroup(std::size_t group, ServiceKind kind,
                                                  std::span<const std::size_t> positions);
    // A group's entries reordered or removed; rows as positions above.
    bool MoveFavoriteEntriesTo(std::size_t group, std::span<const std::size_t> rows, std::size_t to);
    bool MoveFavoriteEntriesBy(std::size_t group, std::span<const std::size_t> rows, int step);
    bool RemoveFavoriteEntries(std::size_t group, std::span<const std::size_t> rows);

    // ---- Satellite and transponder operations (database/satelliteops.cpp)
    // Each takes the values its dialog returns and asks its questions through
    // prompter(); a refusal or a No changes nothing and returns false/none.
    // Refuses (with its message) when no further satellite may be added; run
    // before asking for a name.
    bool CanAddSatellite();
    // Refuses (with its message) a name that is taken or shorter than two
    // bytes once cut as AddSatellite cuts it; lets a dialog keep the name.
    bool CheckSatelliteName(std::string_view name);
    // Appends a satellite; the name is cut at 15 bytes. Returns its index.
    std::optional<std::size_t> AddSatellite(std::string_view name);
    bool DeleteSatellite(std::optional<std::size_t> selected);
    // Adds a transponder to satellite s or updates the first one it matches
    // (same polarity, tpMode 0, within 3 MHz). Returns the row to select.
    std::optional<std::size_t> AddTransponder(std::optional<std::size_t> satellite, std::uint16_t frequency,
                                              std::uint16_t symbolRate, unsigned polarity);
    bool EditTransponder(std::optional<std::size_t> satellite, std::optional<std::size_t> row,
                         std::uint16_t frequency, std::uint16_t symbolRate, unsigned polarity);
    bool DeleteTransponder(std::optional<std::size_t> satellite, std::optional<std::size_t> row);

    // ---- Receiver link -----------------------------------------------------
    // The document owns its link to the receiver: the serial settings
    // (m_portIndex, m_speedMode), the port, the transfer cause flags and
    // UploadInfo, DownloadInfo, PortCheck. The link's own library defines it
    // and makes it on first use (serialLink(doc)), so that what only reads
    // and writes files carries no serial code.
    // The link once made, else nullptr; serialLink(doc) is the way to use it.
    SerialLink* existingSerialLink() { return m_serialLink.get(); }
    const SerialLink* existingSerialLink() const { return m_serialLink.get(); }
    // Takes ownership of a link made by that library, which says how it goes.
    SerialLink* adoptSerialLink(SerialLink* link, void (*destroy)(SerialLink*));

    // ---- Members that travel with the image ------------------------------
    // The counts are private, behind satelliteCount()/setSatelliteCount() and
    // the like above.
    std::uint16_t m_modelCode = 0;
    bool m_isPositioner = false;
    bool m_isTwinTuner = false;

    // Whether the document holds a list (loaded, received or made); set by
    // whatever fills or empties the image.
    bool hasData() const { return m_hasData; }
    void setHasData(bool hasData) { m_hasData = hasData; }

  private:
    bool m_hasData = false;
    std::uint8_t m_satelliteCount = 0;
    std::uint16_t m_tvCount = 0;
    std::uint16_t m_radioCount = 0;
    Image m_image{};
    ServiceClipboard m_clipboard;
    SilentPrompter m_silent;
    Prompter* m_prompter = &m_silent;
    // Last, so that the link goes before the image it reads.
    std::unique_ptr<SerialLink, void (*)(SerialLink*)> m_serialLink{nullptr, nullptr};
};

} // namespace tovanel
