/*
 * Edits a copy of one favourite-group record: its name, whether it holds TV or radio services, and
 * its ordered list of service indexes. Each change in the name edit is written into the record.
 * Double-clicking a row of the all-services list appends that index, and double-clicking a chosen
 * row removes it. The kind buttons switch which service table names the rows. OnInitDialog loads
 * the values into the controls and fills both lists, and the caller reads values() after OK.
 */
#include "dialogs/favoritegroupdlg.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "widgets/rowhelpers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cstdio>
#include <utility>

namespace tovanel::ui {

namespace {
// The longest name that can be typed, one byte less than the record's name field.
constexpr int kNameBytes = static_cast<int>(layout::kFavoriteNameSize) - 1;

// "%3d. %s" of a 1-based number and a name, filtered as every row is.
QString chosenRowText(int number, std::string_view name) {
    // Holds "%3d. " for any int; for example, 7 gives "  7. ". The name is cut at its first NUL
    // before it is sanitized and converted.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d. ", number);
    std::string row(buf);
    row.append(name.substr(0, name.find('\0')));
    return fromReceiverName(SanitizeRowText(row));
}
} // namespace

// Every slot gets entry 255 and kind 0xFF, with a count of 0. The name bytes stay zero from the
// array's value initialization, and serviceKind stays 0 (TV).
FavoriteGroupValues newFavoriteGroup() {
    FavoriteGroupValues v;
    FavoriteGroup g{std::span<std::uint8_t>(v.group)};
    for (std::size_t i = 0; i < layout::kFavoriteEntrySlots; ++i) {
        g.setEntry(i, 255);
        g.setKind(i, 0xFF);
    }
    g.setEntryCount(0);
    return v;
}

CFavoriteGroupDlg::CFavoriteGroupDlg(Prompter& prompter, FavoriteServiceTables tables,
                                     FavoriteGroupValues values, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 330, 200, parent), m_prompter(prompter),
      m_tables(std::move(tables)), m_values(std::move(values)) {
    setWindowTitle(uiText("Dialog", res::kFavoriteDlgCaption));

    auto* label = new QLabel(uiText("Dialog", res::kFavoriteDlgNameLabel), this);
    label->setGeometry(dluRect(7, 9, 60, 10));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("idc1041"));
    m_name->setGeometry(dluRect(70, 7, 90, 14));
    m_name->setValidator(new ReceiverNameValidator(kNameBytes, m_name));
    m_name->setToolTip(uiText("Tooltip", res::kTipFavoriteName));
    connect(m_name, &QLineEdit::textChanged, this, [this] { onNameChanged(); });
    connect(m_name, &QLineEdit::inputRejected, this, [this] { onNameRejected(); });

    auto* kindBox = new QGroupBox(uiText("Dialog", res::kFavoriteDlgKindGroup), this);
    kindBox->setGeometry(dluRect(175, 0, 148, 26));
    m_tv = new QRadioButton(uiText("Dialog", res::kFavoriteDlgTv), this);
    m_tv->setObjectName(QStringLiteral("idc1049"));
    m_tv->setGeometry(dluRect(185, 11, 50, 10));
    m_radio = new QRadioButton(uiText("Dialog", res::kFavoriteDlgRadio), this);
    m_radio->setObjectName(QStringLiteral("idc1050"));
    m_radio->setGeometry(dluRect(250, 11, 50, 10));
    m_tv->setToolTip(uiText("Tooltip", res::kTipFavoriteTv));
    m_radio->setToolTip(uiText("Tooltip", res::kTipFavoriteRadio));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_tv, 0);
    kinds->addButton(m_radio, 1);
    connect(m_tv, &QRadioButton::clicked, this, [this] { OnKindTv(); });
    connect(m_radio, &QRadioButton::clicked, this, [this] { OnKindRadio(); });

    auto* allBox = new QGroupBox(uiText("Dialog", res::kFavoriteDlgAllServices), this);
    allBox->setGeometry(dluRect(7, 30, 155, 145));
    m_all = new QListWidget(this);
    m_all->setObjectName(QStringLiteral("idc1051"));
    m_all->setGeometry(dluRect(12, 42, 145, 128));
    auto* chosenBox = new QGroupBox(uiText("Dialog", res::kFavoriteDlgChosen), this);
    chosenBox->setGeometry(dluRect(168, 30, 155, 145));
    m_chosen = new QListWidget(this);
    m_chosen->setObjectName(QStringLiteral("idc1054"));
    m_chosen->setGeometry(dluRect(173, 42, 145, 128));
    m_all->setToolTip(uiText("Tooltip", res::kTipFavoriteAll));
    m_chosen->setToolTip(uiText("Tooltip", res::kTipFavoriteChosen));
    for (QListWidget* l : {m_all, m_chosen}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->setUniformItemSizes(true);
    }
    connect(m_all, &QListWidget::itemDoubleClicked, this, [this] { OnAllDblClk(); });
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, [this] { OnChosenDblClk(); });

    addOkButton(205, 180, 55, 14);
    addCancelButton(268, 180, 55, 14);
}

int CFavoriteGroupDlg::entryCount() const {
    const int n = groupView().entryCount();
    // Clamps the stored count to the number of slots, so a record that claims more entries than
    // slots never makes the loops read past the last slot.
    return n < static_cast<int>(layout::kFavoriteEntrySlots) ? n
                                                             : static_cast<int>(layout::kFavoriteEntrySlots);
}

void CFavoriteGroupDlg::DoDataExchange(DataExchange& dx) {
    dx.maxChars(m_name, kNameBytes);
    dx.text(m_name, m_values.groupName);
    // Saving reads the kind from the radio button. Loading sets the buttons from serviceKind, so
    // any value other than 1 shows TV.
    if (dx.saving()) {
        m_values.serviceKind = m_radio->isChecked() ? 1 : 0;
    } else {
        setKindButtons();
    }
}

void CFavoriteGroupDlg::setKindButtons() {
    const QSignalBlocker a(m_tv), b(m_radio);
    (m_values.serviceKind == 1 ? m_radio : m_tv)->setChecked(true);
}

void CFavoriteGroupDlg::OnInitDialog() {
    // The controls are loaded first, so serviceKind, which both fills use to pick a table, matches
    // the buttons shown.
    UpdateData(false);
    fillAll();
    fillChosen();
}

std::string_view CFavoriteGroupDlg::serviceName(int kind, int index) const {
    const bool radio = kind == 1;
    const std::int32_t count = radio ? m_tables.radioCount : m_tables.tvCount;
    const std::vector<std::uint8_t>& table = radio ? m_tables.radioTable : m_tables.tvTable;
    const std::size_t size = radio ? layout::kRadioServiceSize : layout::kTvServiceSize;
    // Guards both the count and the bytes held: index 2 of a table with record size S needs at
    // least 3*S bytes. Anything outside gives an empty name.
    if (index < 0 || index >= count || (static_cast<std::size_t>(index) + 1) * size > table.size())
        return {};
    const auto bytes =
        std::span<const std::uint8_t>(table).subspan(static_cast<std::size_t>(index) * size, size);
    return ConstService(radio ? ServiceKind::Radio : ServiceKind::Tv, bytes).name();
}

void CFavoriteGroupDlg::fillAll() {
    // Lists every service of the current kind, numbered from 1, and selects the first row, with
    // the list's signals blocked throughout.
    const QSignalBlocker quiet(m_all);
    m_all->clear();
    const std::int32_t count = m_values.serviceKind == 1 ? m_tables.radioCount : m_tables.tvCount;
    for (int i = 0; i < count; ++i)
        m_all->addItem(serviceRowText(i + 1, serviceName(m_values.serviceKind, i)));
    if (m_all->count() > 0)
        m_all->setCurrentRow(0);
}

void CFavoriteGroupDlg::appendChosenRow(int entry) {
    const QSignalBlocker quiet(m_chosen);
    // Entries are named from the table of the current kind, so an index outside that table, such
    // as the 255 of an unused slot, shows only its number.
    m_chosen->addItem(chosenRowText(entry + 1, serviceName(m_values.serviceKind, entry)));
}

void CFavoriteGroupDlg::fillChosen() {
    {
        const QSignalBlocker quiet(m_chosen);
        // Only the clear runs with signals blocked; the later setCurrentRow(-1), which leaves no
        // row current, runs after every blocker has ended.
        m_chosen->clear();
    }
    const ConstFavoriteGroup g = std::as_const(*this).groupView();
    for (int i = 0; i < entryCount(); ++i)
        appendChosenRow(g.entry(static_cast<std::size_t>(i)));
    m_chosen->setCurrentRow(-1);
}

void CFavoriteGroupDlg::onNameChanged() {
    // Skips changes made by a data exchange itself, since the UpdateData(true) below would start
    // another one.
    if (exchanging())
        return;
    UpdateData(true);
    const auto bytes = toReceiverName(m_values.groupName);
    // The validator lets through only what the code page holds.
    groupView().setName(bytes ? *bytes : std::string());
}

void CFavoriteGroupDlg::onNameRejected() {
    const auto bytes = toReceiverName(m_name->text());
    // Only a rejection made once the name already fills kNameBytes gets a message; other rejected
    // input is dropped silently.
    if (bytes && static_cast<int>(bytes->size()) >= kNameBytes)
        res::tell(m_prompter, res::kFavoriteNameTooLong);
}

void CFavoriteGroupDlg::OnAllDblClk() {
    const int a = m_all->currentRow();
    if (a < 0 || m_all->selectedItems().isEmpty())
        return;
    const ConstFavoriteGroup g = std::as_const(*this).groupView();
    const int n = entryCount();
    // Adding a service already in the group does nothing, and a full group gets a message instead.
    for (int i = 0; i < n; ++i)
        if (g.entry(static_cast<std::size_t>(i)) == a)
            return;
    if (n >= static_cast<int>(layout::kFavoriteEntrySlots)) {
        res::tell(m_prompter, res::kFavoriteGroupFull);
        return;
    }
    // Appends at slot n with the current kind and raises the count. For example, with 3 entries,
    // service a goes to slot 3 and the count becomes 4; only the new row is added to the chosen
    // list.
    FavoriteGroup w = groupView();
    w.setEntry(static_cast<std::size_t>(n), static_cast<std::int16_t>(a));
    w.setKind(static_cast<std::size_t>(n), static_cast<std::uint8_t>(m_values.serviceKind));
    w.setEntryCount(static_cast<std::uint8_t>(n + 1));
    appendChosenRow(a);
}

void CFavoriteGroupDlg::OnChosenDblClk() {
    const int r = m_chosen->currentRow();
    const int n = entryCount();
    if (r >= 0 && r < n) {
        FavoriteGroup w = groupView();
        // Removes row r by moving each later entry and kind one slot left. For example, with 4
        // entries and r = 1, slots 2 and 3 move to 1 and 2, and the count becomes 3.
        for (int i = r; i + 1 < n; ++i) {
            w.setEntry(static_cast<std::size_t>(i), w.entry(static_cast<std::size_t>(i) + 1));
            w.setKind(static_cast<std::size_t>(i), w.kind(static_cast<std::size_t>(i) + 1));
        }
        w.setEntryCount(static_cast<std::uint8_t>(n - 1));
    }
    fillChosen();
}

void CFavoriteGroupDlg::OnKindTv() {
    // The group's kind is judged by its first entry only. When that entry holds another kind, the
    // switch is refused, and serviceKind and the buttons are put back to radio.
    if (entryCount() > 0 && groupView().kind(0) != 0) {
        res::tell(m_prompter, res::kFavoriteKindLocked);
        m_values.serviceKind = 1;
        setKindButtons();
        return;
    }
    m_values.serviceKind = 0;
    // Only the all-services list is refilled; the chosen list keeps its rows.
    fillAll();
}

void CFavoriteGroupDlg::OnKindRadio() {
    // Mirrors OnKindTv: the switch is refused when the first entry is not radio, and the kind goes
    // back to TV.
    if (entryCount() > 0 && groupView().kind(0) != 1) {
        res::tell(m_prompter, res::kFavoriteKindLocked);
        m_values.serviceKind = 0;
        setKindButtons();
        return;
    }
    m_values.serviceKind = 1;
    fillAll();
}

} // namespace tovanel::ui
