/*
 * Builds the form view's controls from the kForm101 table, places each one in dialog units and
 * indexes it by control id. Control signals pass through notify to handlers registered with
 * onNotify, and they are muted while UpdateData moves values between the controls and the member
 * fields. LayoutPage shows, hides and enables controls for each page from kPageTable, and
 * OnUpdateCommand derives command states from the loaded flag and the page flags. OnInitialUpdate
 * runs once after construction: it records the minimum size, captures the children for resizing
 * and fills the fixed drop-down lists.
 */
#include "tovanelview.h"

#include "platform/dataexchange.h"
#include "platform/qtprompter.h"
#include "platform/windowgeometry.h"
#include "resources/commandrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

namespace tovanel::ui {

namespace {
// The same family list goes to pickFont both for the dialog-unit measurements and for the view's
// own font.
std::array<const char*, 1> formFontFamilies() {
    return {res::kFormFont};
}
} // namespace

CTovanelView::CTovanelView(CTovanelDoc& doc, CommandRouter& router, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_router(router),
      m_units(pickFont(formFontFamilies(), res::kFormFontPoints)) {
    setFont(pickFont(formFontFamilies(), res::kFormFontPoints));
    setObjectName(QStringLiteral("tovanelView"));
    // Each control is named idc<id> and tagged with a controlId property. It is placed through
    // moveWindow, so combo boxes record their full height, and it is kept both in creation order
    // and by id.
    for (const res::FormControl& c : res::kForm101) {
        QWidget* w = createControl(c);
        w->setObjectName(QStringLiteral("idc%1").arg(c.id));
        w->setProperty("controlId", c.id);
        moveWindow(w, m_units.rect(c.x, c.y, c.w, c.h));
        m_controls.push_back(w);
        m_byId.emplace(c.id, w);
    }
    resize(formSize());
    // The page commands are consecutive ids starting at kCmdPageSatellite; each lambda captures
    // its page index.
    for (int page = 0; page < 4; ++page)
        m_router.setHandler(res::kCmdPageSatellite + page, [this, page] { OnPageCommand(page); });
}

CTovanelView::~CTovanelView() = default;

QSize CTovanelView::formSize() const {
    return QSize(m_units.x(res::kFormWidth), m_units.y(res::kFormHeight));
}

QWidget* CTovanelView::createControl(const res::FormControl& c) {
    const QString text = QString::fromUtf8(c.text);
    const int id = c.id;
    switch (c.kind) {
    case res::ControlKind::DropDown:
    case res::ControlKind::DropDownHScroll: {
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        // The items come as one newline-separated string, and no item is selected afterwards, so
        // the box starts blank.
        if (c.items)
            combo->addItems(QString::fromUtf8(c.items).split(QLatin1Char('\n')));
        combo->setCurrentIndex(-1);
        if (c.kind == res::ControlKind::DropDownHScroll)
            combo->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // activated is emitted only when the user chooses an item, not when the code calls
        // setCurrentIndex.
        connect(combo, &QComboBox::activated, this, [this, id] { notify(id, Notify::SelChange); });
        return combo;
    }
    case res::ControlKind::GroupBox: {
        auto* box = new QGroupBox(text, this);
        // A frame drawn around other controls; clicks go to what lies under it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case res::ControlKind::Label: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        // Plain text format shows the resource text literally. Like group boxes, labels let mouse
        // clicks through.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case res::ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        // textChanged also fires on programmatic changes, which is why notify checks
        // m_exchangeDepth.
        connect(edit, &QLineEdit::textChanged, this, [this, id] { notify(id, Notify::Change); });
        return edit;
    }
    case res::ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        // clicked fires on user clicks, not on setChecked.
        connect(box, &QCheckBox::clicked, this, [this, id] { notify(id, Notify::Clicked); });
        return box;
    }
    case res::ControlKind::ListBoxService:
    case res::ControlKind::ListBoxColor:
    case res::ControlKind::ListBoxPlain: {
        // The flag is true for the service and colour lists and false for the plain list. Only the
        // service list is given StrongFocus.
        auto* list = new CColorListBox(c.kind != res::ControlKind::ListBoxPlain, this);
        if (c.kind == res::ControlKind::ListBoxService)
            list->setFocusPolicy(Qt::StrongFocus);
        connect(list, &QListWidget::currentRowChanged, this, [this, id] { notify(id, Notify::SelChange); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { notify(id, Notify::DblClk); });
        return list;
    }
    }
    // An unknown kind still gets a plain widget, so every table entry can be sized and looked up.
    return new QWidget(this);
}

QWidget* CTovanelView::GetDlgItem(int id) const {
    auto it = m_byId.find(id);
    // Ids missing from the form table give nullptr. item<T> also gives nullptr when the control is
    // of another type.
    return it == m_byId.end() ? nullptr : it->second;
}

void CTovanelView::onNotify(int id, Notify code, std::function<void()> handler) {
    // Registering the same id and notification again replaces the earlier handler.
    m_handlers[{id, code}] = std::move(handler);
}

void CTovanelView::notify(int id, Notify code) {
    // Signals raised while controls are being written are dropped, so handlers do not react to
    // values the view set itself.
    if (m_exchangeDepth > 0)
        return;
    auto it = m_handlers.find({id, code});
    if (it != m_handlers.end() && it->second)
        it->second();
}

bool CTovanelView::UpdateData(bool save) {
    // Every exchange step runs before the depth is lowered again. A failing step is recorded in dx
    // and reported at the end.
    ++m_exchangeDepth;
    DataExchange dx(save, m_doc.prompter());
    using namespace res;
    dx.check(item<QCheckBox>(kIdcLnbPower), lnbPower);
    dx.check(item<QCheckBox>(kIdcSw12V), sw12V);
    dx.check(item<QCheckBox>(kIdcTone22k), tone22k);
    dx.signedInt(item<QLineEdit>(kIdcLowerLnb), lowerLnb);
    dx.text(GetDlgItem(kIdcUpperLnbText), upperLnbText);
    dx.text(GetDlgItem(kIdcDetailSatellite), satelliteNameText);
    dx.text(GetDlgItem(kIdcDetailTransponder), transponderText);
    dx.text(GetDlgItem(kIdcFavoriteText), favoriteText);
    dx.check(item<QCheckBox>(kIdcScrambled), scrambled);
    dx.check(item<QCheckBox>(kIdcLocked), locked);
    dx.check(item<QCheckBox>(kIdcSkip), skip);
    dx.text(GetDlgItem(kIdcModelText), modelText);
    // Each identifier is read as unsigned and then range-checked: the four PIDs against 0..8191,
    // the service id against 0..65535.
    const auto pid = [&](int id, unsigned& value, unsigned high) {
        dx.unsignedInt(item<QLineEdit>(id), value);
        dx.range(item<QLineEdit>(id), value, 0, high);
    };
    pid(kIdcPcrPid, pcrPid, 8191);
    pid(kIdcPmtPid, pmtPid, 8191);
    pid(kIdcVideoPid, videoPid, 8191);
    pid(kIdcAudioPid, audioPid, 8191);
    pid(kIdcServiceId, serviceId, 65535);
    // Combo values are indices; -1 means no selection, which is the starting value of loopMode and
    // tunerIndex.
    dx.comboIndex(item<QComboBox>(kIdcLoopMode), loopMode);
    dx.comboIndex(item<QComboBox>(kIdcTunerNumber), tunerIndex);
    --m_exchangeDepth;
    return !dx.failed();
}

void CTovanelView::ClearDetails() {
    satelliteNameText.clear();
    transponderText.clear();
    // Only the entry details are reset. The LNB, favourite and model fields keep their values when
    // the controls are reloaded.
    serviceId = pmtPid = pcrPid = audioPid = videoPid = 0;
    scrambled = locked = skip = 0;
    UpdateData(false);
}

void CTovanelView::OnInitialUpdate() {
    // The form's size at first layout becomes the minimum, and the resizer scales the children
    // relative to it.
    m_minTrack = size();
    setMinimumSize(m_minTrack);
    m_resizer.Capture(this);
    // Edit fields keep their captured height as the window grows vertically, but still scale
    // horizontally.
    m_resizer.SetClassFlags(QStringLiteral("Edit"), 0, CChildResizer::kKeepExtent);
    UpdateData(false);
    LayoutPage(m_viewPage);
    auto* lnb = item<QComboBox>(res::kIdcLnbType);
    for (const char* t : res::kLnbTypes)
        lnb->addItem(QString::fromUtf8(t));
    auto* diseqc = item<QComboBox>(res::kIdcDiseqc);
    for (const char* t : res::kDiseqcChoices)
        diseqc->addItem(QString::fromUtf8(t));
    lnb->setCurrentIndex(-1);
    diseqc->setCurrentIndex(-1);
    // The first tuner is chosen and the satellite page is flagged as current before the router
    // refreshes command states.
    tunerIndex = 0;
    m_pageFlags[kPageSatellite] = 1;
    m_router.updateUI();
}

void CTovanelView::OnPageCommand(int page) {
    // Out-of-range pages are ignored. Afterwards exactly one page flag is set, and OnUpdateCommand
    // reads it.
    if (page < 0 || page > 3)
        return;
    m_viewPage = static_cast<std::uint8_t>(page);
    for (int p = 0; p < 4; ++p)
        m_pageFlags[p] = p == page ? 1 : 0;
    LayoutPage(page);
    // Focus target for each page; the TV and radio pages share the service list.
    static constexpr int kFocus[] = {res::kIdcTpList, res::kIdcServiceList, res::kIdcServiceList,
                                     res::kIdcFavoriteList};
    if (QWidget* w = GetDlgItem(kFocus[page]))
        w->setFocus(Qt::OtherFocusReason);
}

void CTovanelView::applyPageRows(int page, std::size_t first, std::size_t last) {
    for (std::size_t r = first; r < last; ++r) {
        // Each row has one show code per page. S shows the control, H hides it, E shows and
        // enables it, D shows and disables it. T shows it only for models with a second tuner, and
        // W hides it while tuner 1 of a twin-tuner model is selected. Other codes leave the
        // control unchanged.
        const res::PageRow& row = res::kPageTable[r];
        QWidget* w = GetDlgItem(row.id);
        if (!w)
            continue;
        switch (row.show[page]) {
        case 'S':
            w->setVisible(true);
            break;
        case 'H':
            w->setVisible(false);
            break;
        case 'E':
            w->setVisible(true);
            w->setEnabled(true);
            break;
        case 'D':
            w->setVisible(true);
            w->setEnabled(false);
            break;
        case 'T':
            w->setVisible(ClassifyModel(m_doc.m_modelCode).hasSecondTuner);
            break;
        case 'W':
            w->setVisible(!(m_doc.m_isTwinTuner && tunerIndex == 1));
            break;
        default:
            break;
        }
    }
}

void CTovanelView::LayoutPage(int page) {
    // When nothing is loaded, the details are cleared and every control is hidden, whatever the
    // page.
    if (!m_doc.m_hasData) {
        ClearDetails();
        for (QWidget* w : m_controls)
            w->setVisible(false);
        return;
    }
    if (page < 0 || page > 3)
        return;
    constexpr std::size_t kRows = std::size(res::kPageTable);
    switch (page) {
    case kPageSatellite:
        // First the rows before kModelDependentRows are applied, then the controls are reloaded
        // with the model text, and only then are the later rows applied. This page returns early
        // and skips the full pass below.
        applyPageRows(page, 0, res::kModelDependentRows);
        modelText = toQString(ClassifyModel(m_doc.m_modelCode).text);
        UpdateData(false);
        applyPageRows(page, res::kModelDependentRows, kRows);
        FillSpecialLists();
        return;
    case kPageTv:
        // The other pages clear the entry details and fill their list, then apply all rows in one
        // pass.
        ClearDetails();
        FillServiceList(ServiceKind::Tv);
        break;
    case kPageRadio:
        ClearDetails();
        FillServiceList(ServiceKind::Radio);
        break;
    case kPageFavorite:
        ClearDetails();
        FillFavoritePage();
        break;
    }
    applyPageRows(page, 0, kRows);
}

// The first member enables the command. The second is set only for PageSwitch rules, from that
// page's flag. Example: on the TV page, the TV switch gives {true, true} and the radio switch
// gives {true, false}.
CmdUI CTovanelView::OnUpdateCommand(int id) const {
    const res::CommandRule rule = res::commandRule(id);
    const bool loaded = m_doc.m_hasData;
    switch (rule.rule) {
    case res::UpdateRule::Always:
        return {true, false};
    case res::UpdateRule::Loaded:
        return {loaded, false};
    case res::UpdateRule::SatellitePage:
        return {loaded && m_pageFlags[kPageSatellite] == 1, false};
    case res::UpdateRule::TvPage:
        return {loaded && m_pageFlags[kPageTv] == 1, false};
    case res::UpdateRule::RadioPage:
        return {loaded && m_pageFlags[kPageRadio] == 1, false};
    case res::UpdateRule::FavoritePage:
        return {loaded && m_pageFlags[kPageFavorite] == 1, false};
    case res::UpdateRule::PageSwitch:
        return {loaded, m_pageFlags[static_cast<std::size_t>(rule.page)] == 1};
    }
    // An unknown rule gives a value-initialised result.
    return {};
}

void CTovanelView::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first; then the resizer lays the children out for the new
    // size.
    QWidget::resizeEvent(event);
    m_resizer.OnSize();
}

// The service lists, the favourite page and the special-service lists are
// filled from the image by their pages; until those exist the lists stay empty.
void CTovanelView::FillServiceList(ServiceKind) {}
void CTovanelView::FillFavoritePage() {}
void CTovanelView::FillSpecialLists() {}

} // namespace tovanel::ui
