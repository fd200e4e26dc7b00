/*
 * The form view builds every control of the form template, keeps a table of FormPage controllers
 * by page key, and routes each control signal through notify to the handler registered for its id
 * and notification code. A list reaches the view through its ListOwner (listArrived,
 * listRecovered), which calls back showArrivedList. That callback has pages write what they need,
 * forgets the old view state, lays out page 0 and then tells every page the list is shown. Edits
 * nest through beginEdit and endEdit, and only the outermost pair reaches the owner. UpdateData
 * moves values between m_values and the controls, and the notifications it raises are dropped.
 * Command enable and check states come from m_pageFlags, the document and the owner.
 */
#include "view/tovanelview.h"

#include "document/listowner.h"
#include "document/pageplace.h"
#include "platform/dataexchange.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "platform/statusreport.h"
#include "platform/windowgeometry.h"
#include "resources/commandrules.h"
#include "resources/translate.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace tovanel::ui {

namespace {
// A one-entry family list for pickFont, the same list for the widget font and for the dialog-unit
// converter.
std::array<const char*, 1> formFontFamilies() {
    return {res::kFormFont};
}
} // namespace

CTovanelView::CTovanelView(CTovanelDoc& doc, CommandRouter& router, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_router(router),
      m_units(pickFont(formFontFamilies(), res::kFormFontPoints)) {
    // The widget draws with the same font m_units measures, so controls placed in dialog units fit
    // the text they show.
    setFont(pickFont(formFontFamilies(), res::kFormFontPoints));
    setObjectName(QStringLiteral("tovanelView"));
    // Each template control gets the object name idc<id> and a controlId property. It is placed by
    // converting its dialog-unit rectangle to pixels and kept both in template order and by id.
    // emplace keeps the first widget if an id repeats.
    for (const res::FormControl& c : res::kForm101) {
        QWidget* w = createControl(c);
        w->setObjectName(QStringLiteral("idc%1").arg(c.id));
        w->setProperty("controlId", c.id);
        moveWindow(w, m_units.rect(c.x, c.y, c.w, c.h));
        m_controls.push_back(w);
        m_byId.emplace(c.id, w);
    }
    // Computed only after every control is placed, since it takes the union of their geometries.
    m_formSize = layoutFormSize();
    resize(formSize());
}

CTovanelView::~CTovanelView() = default;

// A key outside 0..kPageCount-1 is ignored together with its command. Adding a key again replaces
// its page, and two keys may hold one page, which distinctPages reduces to one entry.
void CTovanelView::addPage(int key, int command, FormPage& page) {
    if (key < 0 || key >= kPageCount)
        return;
    m_pages[static_cast<std::size_t>(key)] = &page;
    // The handler captures the key, not the page, so the command shows whatever page the key holds
    // when it runs.
    m_router.setHandler(command, [this, key] { OnPageCommand(key); });
}

void CTovanelView::attachList(ListOwner& owner) {
    m_owner = &owner;
    connect(m_owner, &ListOwner::fileChanged, this,
            [this](const QString& shown) { reportFileName(this, shown); });
    connect(m_owner, &ListOwner::historyChanged, this, &CTovanelView::historyChanged);
    // The bool tells undo (true) from redo (false) for the status message.
    connect(m_owner, &ListOwner::stepped, this, [this](bool undo) {
        reportOutcome(this, undo
                                ? uiText("Status", TOVANEL_TR("Status", "Son değişiklik geri alındı"))
                                : uiText("Status", TOVANEL_TR("Status", "Geri alınan değişiklik yinelendi")));
    });
}

// Every signal from the owner to this view is cut, and all page slots become null. With the
// handlers cleared, later control notifications find nothing to call, and request calls do nothing
// without m_requests.
void CTovanelView::detach() {
    if (m_owner)
        disconnect(m_owner, nullptr, this, nullptr);
    m_owner = nullptr;
    m_requests = nullptr;
    m_pages = {};
    m_handlers.clear();
}

// Keeps table order and drops repeats by a linear search. For example, TV and radio keys holding
// one page yield that page once.
std::vector<FormPage*> CTovanelView::distinctPages() const {
    std::vector<FormPage*> pages;
    for (FormPage* p : m_pages)
        if (p && std::find(pages.begin(), pages.end(), p) == pages.end())
            pages.push_back(p);
    return pages;
}

const DocumentFile& CTovanelView::documentFile() const {
    return m_owner->file();
}

// With no owner the list counts as unmodified, and discarding is always allowed.
bool CTovanelView::isModified() const {
    return m_owner && m_owner->isModified();
}

bool CTovanelView::confirmDiscardChanges() {
    return !m_owner || m_owner->confirmDiscardChanges();
}

CServiceListBox& CTovanelView::serviceList() const {
    return *item<CServiceListBox>(res::kIdcServiceList);
}
CFavoriteListBox& CTovanelView::favoriteList() const {
    return *item<CFavoriteListBox>(res::kIdcFavoriteList);
}
CColorListBox& CTovanelView::tpList() const {
    return *item<CColorListBox>(res::kIdcTpList);
}
CColorListBox& CTovanelView::specialTvList() const {
    return *item<CColorListBox>(res::kIdcSpecialTvList);
}
CColorListBox& CTovanelView::specialRadioList() const {
    return *item<CColorListBox>(res::kIdcSpecialRadioList);
}

// This and the next two calls forward to the dispatcher when one is set, and otherwise do nothing.
void CTovanelView::requestDispatch() {
    if (m_requests)
        m_requests->requestDispatch();
}

void CTovanelView::holdRequests() {
    if (m_requests)
        m_requests->hold();
}

void CTovanelView::releaseRequests() {
    if (m_requests)
        m_requests->release();
}

// Only turning the transfer off starts a dispatch, and only when something waits.
void CTovanelView::setTransferRunning(bool running) {
    m_transferRunning = running;
    // Requests left while the transfer ran wait for this.
    if (!running && m_requests && m_requests->anyPending())
        requestDispatch();
}

// Only the outermost begin picks the key and tells the owner. Key 0 falls back to m_changeKey,
// which notify sets to a control's id while its Change handler runs. For example, each keystroke
// in control 1005 opens a scope with key 0 that records key 1005, so consecutive keystrokes share
// one key.
void CTovanelView::beginEdit(std::uint32_t key) {
    if (m_editDepth++ == 0) {
        m_editKey = key ? key : m_changeKey;
        if (m_owner)
            m_owner->editBegins(m_editKey);
    }
}

void CTovanelView::endEdit() {
    // An end with no open scope does nothing. The outermost end tells the owner with the key
    // chosen at the begin, counts the edit and emits documentEdited.
    if (m_editDepth > 0 && --m_editDepth == 0) {
        if (m_owner)
            m_owner->editEnded(m_editKey);
        ++m_editCount;
        emit documentEdited();
    }
}

FileChooser& CTovanelView::fileChooser() const {
    // Without a test chooser, the Qt-backed instance is used.
    return m_fileChooser ? *m_fileChooser : QtFileChooser::instance();
}

void CTovanelView::setPopupChooser(PopupChooser* chooser) {
    // qobject_cast also matches the service and favourite subclasses, so every colour list box
    // gets the chooser.
    for (QWidget* w : m_controls)
        if (auto* list = qobject_cast<CColorListBox*>(w))
            list->setPopupChooser(chooser);
}

void CTovanelView::forgetDatabaseState() {
    // Requests are cleared first so none runs against the lists emptied below.
    if (m_requests)
        m_requests->clearAll();
    serviceList().forgetSelectionState();
    for (CColorListBox* l :
         {static_cast<CColorListBox*>(&serviceList()), static_cast<CColorListBox*>(&favoriteList()),
          &tpList(), &specialTvList(), &specialRadioList()}) {
        l->ResetContent();
        l->setRealRows(0);
    }
    for (int id : {res::kIdcSatelliteCombo, res::kIdcFavoriteCombo}) {
        // Blocked so clearing the combo sends no signal to the view.
        const QSignalBlocker quiet(GetDlgItem(id));
        item<QComboBox>(id)->clear();
    }
    for (FormPage* p : distinctPages())
        p->forgetState();
    // The tuner list shows the first tuner again; the new database may not
    // have a second one.
    m_values.tunerIndex = 0;
    // -1 is the no-selection index for the loop-mode combo.
    m_values.loopMode = -1;
}

// listArrives runs before the old state is forgotten and the satellite page laid out. listShown
// runs after that layout. Both are skipped when the document holds no data.
void CTovanelView::showArrivedList() {
    // What a list needs before any page shows it is written here, inside the
    // load's step: a fill only shows.
    if (m_doc.hasData())
        for (FormPage* p : distinctPages())
            p->listArrives();
    forgetDatabaseState();
    OnPageCommand(kPageSatellite);
    if (m_doc.hasData())
        for (FormPage* p : distinctPages())
            p->listShown();
}

void CTovanelView::OnDatabaseReplaced(DocumentFile arrived) {
    // The owner records the arrival and calls showArrivedList through the callback.
    m_owner->listArrived(std::move(arrived), [this] { showArrivedList(); });
}

void CTovanelView::OnDatabaseReplaced(DocumentFile arrived, int page) {
    m_owner->listArrived(std::move(arrived), [this, page] {
        showArrivedList();
        // showArrivedList has already shown page 0, so only pages 1..4 switch again. Any other
        // value stays on the satellite page.
        if (page > kPageSatellite && page <= kPageTable)
            OnPageCommand(page);
    });
}

void CTovanelView::OnDatabaseRecovered(DocumentFile file, int page,
                                       const std::optional<safety::FileStamp>& lastFileStamp) {
    m_owner->listRecovered(
        std::move(file),
        [this, page] {
            showArrivedList();
            // Recovery accepts only pages 1..3, so a list recovered on the table page opens on the
            // satellite page.
            if (page > kPageSatellite && page <= kPageFavorite)
                OnPageCommand(page);
        },
        lastFileStamp);
}

// The page's own PagePlace supplies the place, and the view adds the page number and the tuner.
EditPlace CTovanelView::currentPlace() const {
    const int page = m_viewPage;
    EditPlace p = pagePlace(page).place();
    p.page = page;
    p.tuner = m_values.tunerIndex;
    return p;
}

// Rebuilds the form from scratch before restoring the place. With no data, laying out the current
// page hides everything.
void CTovanelView::showPlace(const EditPlace& place) {
    forgetDatabaseState();
    if (!m_doc.hasData()) {
        LayoutPage(m_viewPage);
        return;
    }
    // A page outside 0..4 keeps the page now shown.
    const int page = place.page >= kPageSatellite && place.page <= kPageTable ? place.page : m_viewPage;
    // Tuner 1 is restored only when the model has a second tuner. Otherwise it stays at the 0 that
    // forgetDatabaseState set.
    if (place.tuner == 1 && ClassifyModel(m_doc.m_modelCode).hasSecondTuner)
        m_values.tunerIndex = 1;
    // Every page shows the document afterwards, whichever page the step was
    // made on: the satellite drop-down is filled as a load fills it.
    for (FormPage* p : distinctPages())
        p->listShown();
    OnPageCommand(page);
    // Runs last so the place lands in controls already filled and laid out.
    pagePlace(page).restorePlace(place);
}

PagePlace& CTovanelView::pagePlace(int page) const {
    // A page outside 0..4 falls back to the TV key's page.
    const int key = page >= 0 && page < kPageCount ? page : int(kPageTv);
    return *m_pages[static_cast<std::size_t>(key)];
}

bool CTovanelView::eventFilter(QObject* watched, QEvent* event) {
    // Only ColorListBox-kind lists have this filter installed, so their focus-in becomes a
    // SetFocus notification. The event still goes on.
    if (event->type() == QEvent::FocusIn) {
        const QVariant id = watched->property("controlId");
        if (id.isValid())
            notify(id.toInt(), Notify::SetFocus);
    }
    return QWidget::eventFilter(watched, event);
}

QSize CTovanelView::formSize() const {
    return m_formSize;
}

QSize CTovanelView::layoutFormSize() const {
    // The template's size in dialog units puts the right-hand group boxes on
    // its very edge; with the font's real metrics controls can also reach
    // past it. Keep the form's own 5-unit margin around every control.
    QRect used;
    for (const QWidget* w : m_controls)
        used |= w->geometry();
    const QSize margin(m_units.x(5), m_units.y(5));
    return QSize(m_units.x(res::kFormWidth), m_units.y(res::kFormHeight))
        .expandedTo(QSize(used.right() + 1 + margin.width(), used.bottom() + 1 + margin.height()));
}

QWidget* CTovanelView::createControl(const res::FormControl& c) {
    const QString text = QString::fromUtf8(c.text);
    const int id = c.id;
    // Each kind connects its user signal to notify with the control's id captured.
    switch (c.kind) {
    case res::ControlKind::DropDown:
    case res::ControlKind::DropDownHScroll: {
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        // Items are newline-separated, and index -1 leaves nothing selected until code picks one.
        if (c.items)
            combo->addItems(QString::fromUtf8(c.items).split(QLatin1Char('\n')));
        combo->setCurrentIndex(-1);
        // The dropped list is at least as wide as the box, which holds the
        // longest group name, so it needs no horizontal scroll bar. Asked
        // for one when needed, the box decides from the list's width before
        // it sizes the list, and the room it keeps for a bar that never
        // shows reads as a blank entry below the last.
        if (c.kind == res::ControlKind::DropDownHScroll)
            combo->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // activated fires only on a user choice, not on setCurrentIndex, so filling the combo
        // sends no SelChange.
        connect(combo, &QComboBox::activated, this, [this, id] { notify(id, Notify::SelChange); });
        return combo;
    }
    case res::ControlKind::GroupBox: {
        auto* box = new QGroupBox(text, this);
        // A frame drawn around other controls; clicks go to what lies under it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case res::ControlKind::Label:
    case res::ControlKind::LabelBeforeField: {
        auto* label = new QLabel(text, this);
        // Template text is never read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (c.kind == res::ControlKind::LabelBeforeField)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    case res::ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        // textChanged also fires when UpdateData loads the field, and notify drops those while the
        // exchange runs.
        connect(edit, &QLineEdit::textChanged, this, [this, id] { notify(id, Notify::Change); });
        return edit;
    }
    case res::ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        // clicked comes from the user, not from setChecked during an exchange.
        connect(box, &QCheckBox::clicked, this, [this, id] { notify(id, Notify::Clicked); });
        return box;
    }
    case res::ControlKind::ListBoxService:
    case res::ControlKind::ListBoxColor:
    case res::ControlKind::ListBoxPlain: {
        CColorListBox* list = nullptr;
        // The two special lists are chosen by id. Every other list kind is a CColorListBox.
        if (id == res::kIdcServiceList)
            list = new CServiceListBox(this);
        else if (id == res::kIdcFavoriteList)
            list = new CFavoriteListBox(this);
        else
            list = new CColorListBox(c.kind != res::ControlKind::ListBoxPlain, this);
        connect(list, &QListWidget::currentRowChanged, this, [this, id] { notify(id, Notify::SelChange); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { notify(id, Notify::DblClk); });
        connect(list, &CColorListBox::pendingRequest, this, &CTovanelView::requestDispatch);
        // A gesture on any list tells the owner, converted by ListOwner::gestureKey.
        connect(list, &CColorListBox::gestureStarted, this, [this](std::uint32_t gesture) {
            if (m_owner)
                m_owner->gestureStarts(ListOwner::gestureKey(gesture));
        });
        if (c.kind == res::ControlKind::ListBoxColor) {
            list->setProperty("controlId", id);
            list->installEventFilter(this);
        }
        return list;
    }
    }
    // An unknown kind still gets a plain widget, so every template row has a control.
    return new QWidget(this);
}

QWidget* CTovanelView::GetDlgItem(int id) const {
    auto it = m_byId.find(id);
    // Null for an unknown id. item<T> is also null when the widget is not a T.
    return it == m_byId.end() ? nullptr : it->second;
}

void CTovanelView::onNotify(int id, Notify code, std::function<void()> handler) {
    // One handler per id and code pair. Registering again replaces it.
    m_handlers[{id, code}] = std::move(handler);
}

void CTovanelView::notify(int id, Notify code) {
    // While an exchange runs, notifications are dropped entirely, including the selectionMoved
    // below.
    if (m_exchangeDepth > 0)
        return;
    auto it = m_handlers.find({id, code});
    if (it != m_handlers.end() && it->second) {
        // Typing in one field is one undo step, however many keys it takes.
        const std::uint32_t outer = m_changeKey;
        if (code == Notify::Change)
            m_changeKey = static_cast<std::uint32_t>(id);
        it->second();
        m_changeKey = outer;
    }
    // Another record selected: the typing on the last one is finished.
    if (code == Notify::SelChange && m_owner)
        m_owner->selectionMoved();
}

bool CTovanelView::UpdateData(bool save) {
    // The depth suppresses every notification that loading the controls raises.
    ++m_exchangeDepth;
    // One exchange serves both directions, and save chooses whether controls are read or written.
    DataExchange dx(save, m_doc.prompter());
    using namespace res;
    dx.check(item<QCheckBox>(kIdcLnbPower), m_values.lnbPower);
    dx.check(item<QCheckBox>(kIdcSw12V), m_values.sw12V);
    dx.check(item<QCheckBox>(kIdcTone22k), m_values.tone22k);
    dx.signedInt(item<QLineEdit>(kIdcLowerLnb), m_values.lowerLnb);
    dx.text(GetDlgItem(kIdcUpperLnbText), m_values.upperLnbText);
    dx.text(GetDlgItem(kIdcDetailSatellite), m_values.satelliteNameText);
    dx.text(GetDlgItem(kIdcDetailTransponder), m_values.transponderText);
    dx.text(GetDlgItem(kIdcFavoriteText), m_values.favoriteText);
    dx.check(item<QCheckBox>(kIdcScrambled), m_values.scrambled);
    dx.check(item<QCheckBox>(kIdcLocked), m_values.locked);
    dx.check(item<QCheckBox>(kIdcSkip), m_values.skip);
    dx.text(GetDlgItem(kIdcModelText), m_values.modelText);
    // Each id field is exchanged as unsigned and then range-checked. The four PIDs are limited to
    // 0..8191, the service id to 0..65535. A failure is kept in dx for the return value.
    const auto pid = [&](int id, unsigned& value, unsigned high) {
        dx.unsignedInt(item<QLineEdit>(id), value);
        dx.range(item<QLineEdit>(id), value, 0, high);
    };
    pid(kIdcPcrPid, m_values.pcrPid, 8191);
    pid(kIdcPmtPid, m_values.pmtPid, 8191);
    pid(kIdcVideoPid, m_values.videoPid, 8191);
    pid(kIdcAudioPid, m_values.audioPid, 8191);
    pid(kIdcServiceId, m_values.serviceId, 65535);
    dx.comboIndex(item<QComboBox>(kIdcLoopMode), m_values.loopMode);
    dx.comboIndex(item<QComboBox>(kIdcTunerNumber), m_values.tunerIndex);
    --m_exchangeDepth;
    return !dx.failed();
}

void CTovanelView::showValues(const FormValues& values) {
    // Replaces every value, tuner index and loop mode included.
    m_values = values;
    UpdateData(false);
}

void CTovanelView::ClearDetails() {
    // Only the service detail fields are cleared; the LNB, model, loop-mode and tuner values stay.
    m_values.satelliteNameText.clear();
    m_values.transponderText.clear();
    m_values.serviceId = m_values.pmtPid = m_values.pcrPid = m_values.audioPid = m_values.videoPid = 0;
    m_values.scrambled = m_values.locked = m_values.skip = 0;
    UpdateData(false);
}

void CTovanelView::OnInitialUpdate() {
    // The minimum size is the size the constructor gave, unless something resized the form before
    // this call.
    m_minTrack = size();
    setMinimumSize(m_minTrack);
    m_resizer.Capture(this);
    m_resizer.SetClassFlags(QStringLiteral("Edit"), 0, CChildResizer::kKeepExtent);
    UpdateData(false);
    // Controls are loaded before the first layout, which with no data hides them all.
    LayoutPage(m_viewPage);
    auto* lnb = item<QComboBox>(res::kIdcLnbType);
    for (const char* t : res::kLnbTypes)
        lnb->addItem(QString::fromUtf8(t));
    auto* diseqc = item<QComboBox>(res::kIdcDiseqc);
    for (const char* t : res::kDiseqcChoices)
        diseqc->addItem(QString::fromUtf8(t));
    // Both combos start with nothing selected.
    lnb->setCurrentIndex(-1);
    diseqc->setCurrentIndex(-1);
    m_values.tunerIndex = 0;
    // Marks page 0 shown directly, without running OnPageCommand.
    m_pageFlags[kPageSatellite] = 1;
    serviceList().EnableInPlaceEdit(true);
    m_router.updateUI();
}

void CTovanelView::OnPageCommand(int page) {
    if (page < 0 || page >= kPageCount)
        return;
    // Exactly one page flag is 1 afterwards, the one for m_viewPage.
    m_viewPage = static_cast<std::uint8_t>(page);
    for (int p = 0; p < kPageCount; ++p)
        m_pageFlags[static_cast<std::size_t>(p)] = p == page ? 1 : 0;
    // The in-place name editor would otherwise stay over a list the new page may hide.
    if (QWidget* editor = serviceList().nameEditor())
        editor->hide();
    LayoutPage(page);
    if (FormPage* shown = m_pages[static_cast<std::size_t>(page)])
        shown->takeFocus(page);
    if (m_owner)
        m_owner->selectionMoved();
    emit selectionChanged();
}

void CTovanelView::applyPageRows(int page, std::size_t first, std::size_t last, bool toneShown) {
    for (std::size_t r = first; r < last; ++r) {
        // Each row's show string is indexed by page. S shows and H hides. E and D show with
        // enabling on or off. T shows only for a model with a second tuner, W hides for a twin
        // tuner on tuner 1, and L follows toneShown. Any other letter leaves the widget as it is,
        // and rows without a control are skipped.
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
            w->setVisible(!(m_doc.m_isTwinTuner && m_values.tunerIndex == 1));
            break;
        case 'L':
            // The block decides, whichever way the page was reached.
            w->setVisible(toneShown);
            break;
        default:
            break;
        }
    }
}

void CTovanelView::LayoutPage(int page) {
    // With no data, every control hides, every page leaves, and -1 is signalled.
    if (!m_doc.hasData()) {
        ClearDetails();
        for (QWidget* w : m_controls)
            w->setVisible(false);
        for (FormPage* p : distinctPages())
            p->leave();
        emit pageLaidOut(-1);
        return;
    }
    if (page < 0 || page >= kPageCount)
        return;
    FormPage* shown = m_pages[static_cast<std::size_t>(page)];
    // Only pages other than the shown one leave, so switching between two keys of one page never
    // tells it to leave.
    for (FormPage* p : distinctPages())
        if (p != shown)
            p->leave();
    if (shown)
        shown->layOut(page);
    emit pageLaidOut(page);
}

void CTovanelView::retranslateRows() {
    // Nothing is rebuilt without a list.
    if (!m_doc.hasData())
        return;
    for (FormPage* p : distinctPages())
        p->languageChanged(m_viewPage);
}

QString CTovanelView::selectionStatusText() const {
    // m_viewPage is only stored after a range check, so the index stays within 0..4.
    const FormPage* shown = m_pages[m_viewPage];
    return shown ? shown->statusText() : QString();
}

CmdUI CTovanelView::OnUpdateCommand(int id) const {
    // The pair is enabled and checked; only PageSwitch sets checked, from the flag of the rule's
    // page.
    const res::CommandRule rule = res::commandRule(id);
    const bool loaded = m_doc.hasData();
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
    case res::UpdateRule::CanUndo:
        return {m_owner && m_owner->canUndo(), false};
    case res::UpdateRule::CanRedo:
        return {m_owner && m_owner->canRedo(), false};
    case res::UpdateRule::ServicePage:
        return {loaded && (m_pageFlags[kPageTv] == 1 || m_pageFlags[kPageRadio] == 1), false};
    case res::UpdateRule::SingleService:
        // The table page copies its rows as text; it cuts and pastes nothing.
        if (m_viewPage == kPageTable)
            return {loaded && id == res::kCmdEditCopy, false};
        // Outside the table page, this rule ignores whether a list is loaded. It disables only
        // when TV or radio shows with more than one service selected.
        return {!((m_viewPage == kPageTv || m_viewPage == kPageRadio) && serviceList().selectionCount() > 1),
                false};
    case res::UpdateRule::MoveSelection:
        // The shown page decides through movesRows.
        return {loaded && m_pageFlags[m_viewPage] == 1 && m_pages[m_viewPage] &&
                    m_pages[m_viewPage]->movesRows(),
                false};
    case res::UpdateRule::ServiceRows:
        return {loaded && (m_pageFlags[kPageTv] == 1 || m_pageFlags[kPageRadio] == 1 ||
                           m_pageFlags[kPageTable] == 1),
                false};
    case res::UpdateRule::OtherList:
        // Depends only on setOtherListOpen.
        return {m_otherListOpen, false};
    }
    return {};
}

void CTovanelView::resizeEvent(QResizeEvent* event) {
    // The resizer moves the children first, then each page gets the whole form rectangle.
    QWidget::resizeEvent(event);
    m_resizer.OnSize();
    for (FormPage* p : distinctPages())
        p->formResized(rect());
}

} // namespace tovanel::ui
