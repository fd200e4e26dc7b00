/*
 * Edits a document's satellites through the view's form: a satellite combo, the transponder list
 * of the chosen satellite, the LNB block of the current tuner, and two lists of the TV and radio
 * services on the chosen transponder. Choosing a satellite refills the transponder list, which
 * selects its first row and refills both service lists, and then redraws the LNB block. Each
 * handler writes to the document inside an EditScope and shows the result through a copy of the
 * view's FormValues. Combos set from code go through a QSignalBlocker so a refresh does not run
 * their handlers again. Commands run a dialog, change the document, refill and reselect the lists,
 * then report the outcome.
 */
#include "pages/satellitepage.h"

#include "dialogs/newsatellitedlg.h"
#include "dialogs/transponderdlg.h"
#include "dialogs/transponderimportdlg.h"
#include "platform/commandrouter.h"
#include "platform/dataexchange.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"
#include "widgets/colorlistbox.h"
#include "widgets/rowhelpers.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace tovanel::ui {

namespace {

// tunerLink is a signed 2-bit value.
int signed2(unsigned v) {
    // Only the low two bits count: 0 and 1 stay as they are, 2 gives -2 and 3 gives -1; a 6 is
    // masked to 2 and also gives -2.
    v &= 3u;
    return v >= 2 ? static_cast<int>(v) - 4 : static_cast<int>(v);
}

// An index past the end clears the selection (-1) rather than being passed on; the blocker stops
// the combo's own signals, so no selection-change handler runs.
void selectQuietly(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

// The widest row the TP list shows, for choosing a font that fits it.
QString widestTransponderRow() {
    // The row is built from fixed values so the font check does not depend on the document loaded.
    return transponderRowText(16383, 45000, 1);
}

} // namespace

// A dual-LO block is type 5 when its high LO is 10600 and type 6 otherwise; a single-LO block
// takes the first of the types 0 to 4 whose low LO matches, so a low LO equal to that of choice 2
// gives 2; anything else is the user type.
int recogniseLnbType(bool dualLo, unsigned loLow, unsigned loHigh) {
    if (dualLo)
        return loHigh == 10600 ? 5 : 6;
    for (int t = 0; t < 5; ++t)
        if (kLnbTypeChoices[t].loLow == loLow)
            return t;
    return kLnbTypeUser;
}

// Records the satellite row, the selected transponder row and the list's scroll position, for
// restorePlace to put back.
EditPlace SatellitePage::place() const {
    EditPlace p;
    p.satellite = m_view.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex();
    p.tpRow = m_view.tpList().selectedRow();
    p.topRow = m_view.tpList().verticalScrollBar()->value();
    return p;
}

// Order matters: the satellite comes first because choosing it refills the transponder list, and
// the scroll position comes last because that refill scrolls the list back to the top.
void SatellitePage::restorePlace(const EditPlace& place) {
    const auto inside = [](int row, int count) { return row >= 0 && row < count; };
    // Refilling already reselects the remembered row and runs the selection handler; the saved
    // satellite is applied on top only when it is still in range and differs.
    FillSatelliteCombo();
    auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo);
    if (inside(place.satellite, combo->count()) && place.satellite != combo->currentIndex()) {
        {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(place.satellite);
        }
        OnSatelliteSelChange();
    }
    CColorListBox& tps = m_view.tpList();
    if (inside(place.tpRow, tps.count())) {
        // As a click on the row: the services of that transponder show.
        tps.SetCurSel(place.tpRow);
        OnTpListSelChange();
    }
    // The saved value is not checked here; a scroll bar keeps its value within its own range.
    tps.verticalScrollBar()->setValue(place.topRow);
}

// Maps the menu and toolbar command ids to the page's handlers.
void SatellitePage::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdAddSatellite, [this] { OnAddSatellite(); });
    router.setHandler(res::kCmdDeleteSatellite, [this] { OnDeleteSatellite(); });
    router.setHandler(res::kCmdAddTransponder, [this] { OnAddTransponder(); });
    router.setHandler(res::kCmdDeleteTransponder, [this] { OnDeleteTransponder(); });
    router.setHandler(res::kCmdImportTransponders, [this] { OnImportTransponders(); });
    router.setHandler(res::kCmdNewSatelliteFromTable, [this] { OnNewSatelliteFromTable(); });
}

// Ties each control's notification to its handler: a row change in the transponder list refills
// the service lists, and a double click opens the transponder for editing.
void SatellitePage::connectControls() {
    using namespace res;
    m_view.onNotify(kIdcSpecialTvList, Notify::SetFocus, [this] { OnSpecialListFocus(ServiceKind::Tv); });
    m_view.onNotify(kIdcSpecialRadioList, Notify::SetFocus,
                    [this] { OnSpecialListFocus(ServiceKind::Radio); });
    m_view.onNotify(kIdcSatelliteCombo, Notify::SelChange, [this] { OnSatelliteSelChange(); });
    m_view.onNotify(kIdcLnbType, Notify::SelChange, [this] { OnLnbTypeSelChange(); });
    m_view.onNotify(kIdcDiseqc, Notify::SelChange, [this] { OnDiseqcSelChange(); });
    m_view.onNotify(kIdcLowerLnb, Notify::Change, [this] { OnLowerLnbChange(); });
    m_view.onNotify(kIdcLnbPower, Notify::Clicked, [this] { OnLnbPowerClicked(); });
    m_view.onNotify(kIdcSw12V, Notify::Clicked, [this] { OnSw12VClicked(); });
    m_view.onNotify(kIdcTone22k, Notify::Clicked, [this] { OnTone22kClicked(); });
    m_view.onNotify(kIdcTunerNumber, Notify::SelChange, [this] { OnTunerSelChange(); });
    m_view.onNotify(kIdcLoopMode, Notify::SelChange, [this] { OnLoopModeSelChange(); });
    m_view.onNotify(kIdcTpList, Notify::SelChange, [this] { OnTpListSelChange(); });
    m_view.onNotify(kIdcTpList, Notify::DblClk, [this] { OnEditTransponder(); });

    // The row format lines its columns up only in a fixed-pitch font; take
    // the largest size up to the form's that fits the list's width.
    CColorListBox& list = m_view.tpList();
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Some platforms (offscreen among them) name no fixed font of their own.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    // The room left for text: list width less the scroll bar, both frame edges and a few pixels of
    // margin.
    const int room = list.width() - list.verticalScrollBar()->sizeHint().width() - 2 * list.frameWidth() - 4;
    // Starting from the form's size, but never below 6 points (a font sized in pixels reports -1),
    // each smaller size is tried until the widest row fits; with a form at 9 points whose row fits
    // only at 8, the list gets 8. If nothing fits, 6 points is used anyway.
    int points = std::max(m_view.font().pointSize(), 6);
    for (; points > 6; --points) {
        fixed.setPointSize(points);
        if (QFontMetrics(fixed).horizontalAdvance(widestTransponderRow()) <= room)
            break;
    }
    fixed.setPointSize(points);
    list.setFont(fixed);
}

// Empty when the combo is missing, nothing is chosen, or the chosen row names no satellite in the
// document.
std::optional<std::size_t> SatellitePage::selectedSatellite() const {
    const auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo);
    const int sel = combo ? combo->currentIndex() : -1;
    if (sel < 0 || !satelliteAt(m_view.GetDocument(), static_cast<std::size_t>(sel)))
        return std::nullopt;
    return static_cast<std::size_t>(sel);
}

// Needs both a valid satellite and a list row that names one of its transponders.
std::optional<std::size_t> SatellitePage::selectedTransponder() const {
    const auto sat = selectedSatellite();
    const int row = m_view.tpList().selectedRow();
    if (!sat || row < 0 || !transponderAt(m_view.GetDocument(), *sat, static_cast<std::size_t>(row)))
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

// The second tuner's block (1) is used only when the model has a second tuner and the view's tuner
// choice is 1; in every other case the first block (0).
std::size_t SatellitePage::tuner() const {
    const CTovanelDoc& doc = m_view.GetDocument();
    return ClassifyModel(doc.m_modelCode).hasSecondTuner && m_view.tunerIndex() == 1 ? 1 : 0;
}

// ---- Fills ----------------------------------------------------------------------

void SatellitePage::FillSatelliteCombo() {
    // The old row is kept to reselect after the refill; no selection counts as row 0.
    auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo);
    const int remembered = std::max(combo->currentIndex(), 0);
    const CTovanelDoc& doc = m_view.GetDocument();
    const std::size_t count = usedSatellites(doc);
    {
        // Filling under the blocker keeps each clear and add from running the selection handler on
        // a half-built list.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (std::size_t s = 0; s < count; ++s)
            combo->addItem(fromReceiverName(doc.satellite(s).name()));
    }
    // A row the new list does not have becomes its last row.
    selectSatelliteRow(count == 0 ? -1 : std::min(remembered, static_cast<int>(count) - 1));
}

// The handler is run even when the row is unchanged, so the transponder list and the LNB block
// always follow a refill.
void SatellitePage::selectSatelliteRow(int row) {
    selectQuietly(m_view.item<QComboBox>(res::kIdcSatelliteCombo), row);
    OnSatelliteSelChange();
}

// A negative index, or one the document has no satellite for, leaves the list empty; the details
// pane is cleared in either case.
void SatellitePage::FillTransponderList(int s) {
    CColorListBox& list = m_view.tpList();
    list.ResetContent();
    m_view.ClearDetails();
    if (s >= 0)
        if (const auto sat = satelliteAt(m_view.GetDocument(), static_cast<std::size_t>(s))) {
            const std::size_t n = usedTransponders(*sat);
            for (std::size_t i = 0; i < n; ++i) {
                const ConstTransponder tp = sat->transponder(i);
                list.AddString(transponderRowText(tp.frequency(), tp.symbolRate(), tp.polarity()));
            }
        }
    // With the list empty, no row is selected and the service lists show every service of the
    // chosen satellite.
    list.scrollToTop();
    // The services listed beside are those of a transponder the list shows
    // as selected, from the first look at the page.
    if (list.GetCount() > 0)
        list.SetCurSel(0);
    FillSpecialLists();
}

// The 22 kHz tone control is shown when no satellite is chosen or the current tuner's block has a
// single LO.
bool SatellitePage::toneShown() const {
    const auto s = selectedSatellite();
    return !s || !m_view.GetDocument().satellite(*s).lnb(tuner()).dualLo();
}

void SatellitePage::showModelText() {
    FormValues values = m_view.values();
    values.modelText = uiText("Model", ClassifyModel(m_view.GetDocument().m_modelCode).text);
    m_view.showValues(values);
}

// The model text is redrawn only while this page is the one shown; the row texts are redrawn
// whichever page is shown.
void SatellitePage::languageChanged(int shown) {
    if (shown == kPageSatellite)
        showModelText();
    retranslateRows();
}

void SatellitePage::retranslateRows() {
    // A service list whose only row is the placeholder (no real rows, one row) gets the
    // placeholder's text in the new language.
    for (CColorListBox* special : {&m_view.specialTvList(), &m_view.specialRadioList()})
        if (special->realRows() == 0 && special->GetCount() == 1)
            special->SetStrings(0, 0, [](int) {
                return ServiceRow{uiText("Form", kNoServiceRow), kColorPlaceholder};
            });
    const auto s = selectedSatellite();
    CColorListBox& list = m_view.tpList();
    if (!s)
        return;
    const CTovanelDoc& doc = m_view.GetDocument();
    // Each transponder row is rebuilt from the document; a row that no longer names a transponder
    // gets an empty text.
    list.SetStrings(0, list.GetCount() - 1, [&](int r) {
        const auto tp = transponderAt(doc, *s, static_cast<std::size_t>(r));
        return ServiceRow{
            tp ? transponderRowText(tp->frequency(), tp->symbolRate(), tp->polarity()) : QString(), 0};
    });
}

// The lower LNB edit is open only for the user type and not while looping through; the tone,
// power, type and DiSEqC controls are closed while looping through.
void SatellitePage::showLnbControls(bool loopThrough, bool userEditable) {
    using namespace res;
    m_view.GetDlgItem(kIdcLowerLnb)->setEnabled(userEditable && !loopThrough);
    m_view.GetDlgItem(kIdcTone22k)->setVisible(toneShown());
    for (int id : {kIdcTone22k, kIdcLnbPower, kIdcLnbType, kIdcDiseqc})
        m_view.GetDlgItem(id)->setEnabled(!loopThrough);
}

// Reads the current tuner's block of the chosen satellite into the form; with no satellite, every
// value is cleared and all the controls are closed.
void SatellitePage::ShowLnbSettings() {
    using namespace res;
    CTovanelView& v = m_view;
    FormValues f = v.values();
    auto* typeList = v.item<QComboBox>(kIdcLnbType);
    auto* diseqcList = v.item<QComboBox>(kIdcDiseqc);
    const auto s = selectedSatellite();
    if (!s) {
        f.lnbPower = f.sw12V = f.tone22k = f.lowerLnb = 0;
        f.upperLnbText.clear();
        selectQuietly(typeList, -1);
        selectQuietly(diseqcList, -1);
        showLnbControls(false, false);
        v.showValues(f);
        return;
    }
    const CTovanelDoc& doc = v.GetDocument();
    const ConstSatellite sat = doc.satellite(*s);
    const ConstLnb b = sat.lnb(tuner());
    const bool twin = doc.m_isTwinTuner;
    // The tuner link is stored in two signed bits and read through signed2.
    if (twin)
        f.loopMode = signed2(b.tunerLink());
    f.lnbPower = b.lnbPower();
    f.sw12V = b.switch12V();
    f.tone22k = b.tone22k();
    // The DiSEqC combo row is the stored value itself.
    selectQuietly(diseqcList, static_cast<int>(b.diseqc()));
    f.lowerLnb = static_cast<int>(b.loLow());
    const int type = recogniseLnbType(b.dualLo(), b.loLow(), b.loHigh());
    // A single-LO block shows "0" as its upper LO.
    f.upperLnbText = b.dualLo() ? QString::number(b.loHigh()) : QStringLiteral("0");
    selectQuietly(typeList, type);
    bool loopThrough = false;
    if (twin) {
        // The first tuner cannot loop through, so its mode is forced to 0 and the loop combo is
        // disabled for it.
        if (f.tunerIndex == 0)
            f.loopMode = 0;
        v.GetDlgItem(kIdcLoopMode)->setEnabled(f.tunerIndex != 0);
        // Mode 1 on the second tuner means the first tuner's block is what the receiver uses, so
        // its values replace the ones read above.
        if (f.loopMode == 1 && tuner() == 1) {
            // The second tuner loops through the first: show the first's block.
            loopThrough = true;
            const ConstLnb first = sat.lnb(0);
            f.lnbPower = first.lnbPower();
            f.sw12V = first.switch12V();
            f.tone22k = first.tone22k();
            f.lowerLnb = static_cast<int>(first.loLow());
            selectQuietly(diseqcList, static_cast<int>(first.diseqc()));
            f.upperLnbText = QString::number(first.loHigh());
            selectQuietly(typeList, recogniseLnbType(first.dualLo(), first.loLow(), first.loHigh()));
        }
    }
    // The user-type test uses the current tuner's own block; while looping through, the lower edit
    // is closed in any case.
    showLnbControls(loopThrough, type == kLnbTypeUser);
    v.showValues(f);
}

// ---- Control notifications -----------------------------------------------------

void SatellitePage::OnSatelliteSelChange() {
    // No satellite passes -1, which empties the transponder list.
    const auto s = selectedSatellite();
    FillTransponderList(s ? static_cast<int>(*s) : -1);
    ShowLnbSettings();
}

void SatellitePage::OnLnbTypeSelChange() {
    using namespace res;
    // Only indexes from 0 up to the user type are acted on; -1 or a row past it leaves the
    // document untouched.
    const int t = m_view.item<QComboBox>(kIdcLnbType)->currentIndex();
    const auto s = selectedSatellite();
    if (!s || t < 0 || t > kLnbTypeUser)
        return;
    auto* lower = m_view.GetDlgItem(kIdcLowerLnb);
    // The lower edit stays closed while the form is updated, so the values written here do not
    // come back through its change handler.
    lower->setEnabled(false);
    FormValues f = m_view.values();
    {
        EditScope edit(m_view);
        const Lnb b = m_view.GetDocument().satellite(*s).lnb(tuner());
        const LnbTypeChoice& c = kLnbTypeChoices[t];
        // The user type keeps the stored low LO and turns dual LO off; any other type writes its
        // own low LO, and its high LO only if it is dual.
        if (t == kLnbTypeUser) {
            b.setDualLo(false);
            f.lowerLnb = static_cast<int>(b.loLow());
            f.upperLnbText = QStringLiteral("0");
        } else {
            b.setLoLow(c.loLow);
            b.setDualLo(c.dualLo);
            if (c.dualLo)
                b.setLoHigh(static_cast<std::uint16_t>(c.loHigh));
            f.lowerLnb = static_cast<int>(c.loLow);
            f.upperLnbText = c.dualLo ? QString::number(c.loHigh) : QStringLiteral("0");
        }
    }
    // Redone after the write, since the type may have switched dual LO on or off.
    m_view.GetDlgItem(kIdcTone22k)->setVisible(toneShown());
    // Only for the user type is the lower edit opened again and given focus for typing.
    if (t == kLnbTypeUser) {
        lower->setEnabled(true);
        lower->setFocus(Qt::OtherFocusReason);
    }
    m_view.showValues(f);
}

void SatellitePage::OnLowerLnbChange() {
    auto* edit = m_view.item<QLineEdit>(res::kIdcLowerLnb);
    const auto s = selectedSatellite();
    // While the edit is closed the block's LO comes from its type or from the first tuner, so
    // nothing typed is written.
    if (!s || !edit->isEnabled())
        return;
    // The form is read into the view's values first; if that fails, nothing is written.
    if (!m_view.UpdateData(true))
        return;
    // The field holds 14 bits: a larger value would reach the receiver cut.
    DataExchange dx(true, m_view.GetDocument().prompter());
    const unsigned lowerLnb = static_cast<unsigned>(m_view.values().lowerLnb);
    // A value outside 0 to kLowerLnbHigh is reported through the prompter and nothing is written.
    dx.range(edit, lowerLnb, 0, kLowerLnbHigh);
    if (dx.failed())
        return;
    EditScope scope(m_view);
    const Lnb b = m_view.GetDocument().satellite(*s).lnb(tuner());
    // A typed low LO makes the block single-LO.
    b.setDualLo(false);
    b.setLoLow(lowerLnb);
}

void SatellitePage::OnDiseqcSelChange() {
    const int d = m_view.item<QComboBox>(res::kIdcDiseqc)->currentIndex();
    const auto s = selectedSatellite();
    // An empty selection (-1) writes nothing.
    if (!s || d < 0)
        return;
    EditScope scope(m_view);
    m_view.GetDocument().satellite(*s).lnb(tuner()).setDiseqc(static_cast<unsigned>(d));
}

namespace {
// Shared by the three check boxes: the box's state goes into the given FormValues member as 0 or 1
// and, with a satellite chosen, into the current tuner's block through set. The form is shown
// again in either case.
template <typename Set>
void writeCheck(CTovanelView& view, SatellitePage& page, int id, int FormValues::*value, Set set) {
    const auto s = page.selectedSatellite();
    FormValues f = view.values();
    f.*value = view.item<QCheckBox>(id)->isChecked() ? 1 : 0;
    if (s) {
        EditScope scope(view);
        set(view.GetDocument().satellite(*s).lnb(page.tuner()), f.*value != 0);
    }
    view.showValues(f);
}
} // namespace

void SatellitePage::OnLnbPowerClicked() {
    writeCheck(m_view, *this, res::kIdcLnbPower, &FormValues::lnbPower,
               [](const Lnb& b, bool v) { b.setLnbPower(v); });
}

void SatellitePage::OnSw12VClicked() {
    writeCheck(m_view, *this, res::kIdcSw12V, &FormValues::sw12V,
               [](const Lnb& b, bool v) { b.setSwitch12V(v); });
}

void SatellitePage::OnTone22kClicked() {
    writeCheck(m_view, *this, res::kIdcTone22k, &FormValues::tone22k,
               [](const Lnb& b, bool v) { b.setTone22k(v); });
}

void SatellitePage::OnTunerSelChange() {
    // Only the tuner is read: a bad value in another edit must not keep the
    // list and the block it names apart.
    m_view.setTunerIndex(m_view.item<QComboBox>(res::kIdcTunerNumber)->currentIndex());
    // The 12 V switch is hidden while the second tuner of a twin-tuner model is shown.
    const bool second = m_view.GetDocument().m_isTwinTuner && m_view.tunerIndex() == 1;
    m_view.GetDlgItem(res::kIdcSw12V)->setVisible(!second);
    ShowLnbSettings();
}

void SatellitePage::OnLoopModeSelChange() {
    // The loop mode applies only to the second tuner of a twin-tuner model.
    if (!m_view.GetDocument().m_isTwinTuner || m_view.tunerIndex() != 1)
        return;
    FormValues f = m_view.values();
    f.loopMode = m_view.item<QComboBox>(res::kIdcLoopMode)->currentIndex();
    m_view.showValues(f);
    // Stored only when a satellite is chosen, the model really has a second tuner and a mode is
    // selected; two bits are kept.
    if (const auto s = selectedSatellite(); s && tuner() == 1 && f.loopMode >= 0) {
        EditScope scope(m_view);
        m_view.GetDocument().satellite(*s).lnb(1).setTunerLink(static_cast<unsigned>(f.loopMode) & 3u);
    }
    // Redrawn so that choosing loop through shows the first tuner's values at once.
    ShowLnbSettings();
}

void SatellitePage::OnTpListSelChange() {
    FillSpecialLists();
}

// ---- Commands ------------------------------------------------------------------

void SatellitePage::OnAddSatellite() {
    CTovanelDoc& doc = m_view.GetDocument();
    // The document decides whether another satellite fits; if not, no dialog opens.
    if (!doc.CanAddSatellite())
        return;
    CNewSatelliteDlg dlg(doc, m_view.window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The dialog's validator lets only code-page characters through.
    const std::string name = toReceiverName(dlg.satelliteName()).value_or(std::string());
    std::optional<std::size_t> added;
    {
        EditScope scope(m_view);
        added = doc.AddSatellite(name);
    }
    if (!added)
        return;
    // The combo is refilled before the new row is chosen, so its index is one the combo has.
    FillSatelliteCombo();
    selectSatelliteRow(static_cast<int>(*added));
    reportOutcome(&m_view, uiText("Status", res::kStatusSatelliteAdded).arg(dlg.satelliteName()));
}

void SatellitePage::OnDeleteSatellite() {
    const auto s = selectedSatellite();
    if (!s)
        return;
    // The name is taken before deleting, while the index still names this satellite.
    const QString name = fromReceiverName(std::as_const(m_view.GetDocument()).satellite(*s).name());
    bool deleted = false;
    {
        EditScope scope(m_view);
        deleted = m_view.GetDocument().DeleteSatellite(s);
    }
    if (!deleted)
        return;
    // Refilling keeps the old row, clamped, so deleting the last satellite selects the new last
    // one.
    FillSatelliteCombo();
    reportOutcome(&m_view, uiText("Status", res::kStatusSatelliteDeleted).arg(name));
}

void SatellitePage::OnAddTransponder() {
    const auto s = selectedSatellite();
    if (!s)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    CTransponderDlg dlg(doc.prompter(), {.editable = true, .frequency = 0, .symbolRate = 0, .polarity = 1},
                        m_view.window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const TransponderValues& typed = dlg.values();
    std::optional<std::size_t> row;
    {
        EditScope scope(m_view);
        row = doc.AddTransponder(s, static_cast<std::uint16_t>(typed.frequency),
                                 static_cast<std::uint16_t>(typed.symbolRate),
                                 static_cast<unsigned>(typed.polarity));
    }
    if (!row)
        return;
    // The refill selects row 0, so the new row is selected afterwards and the service lists are
    // filled again for it.
    FillTransponderList(static_cast<int>(*s));
    m_view.tpList().SetCurSel(static_cast<int>(*row));
    FillSpecialLists();
    reportOutcome(&m_view, uiText("Status", res::kStatusTransponderStored).arg(typed.frequency));
}

void SatellitePage::OnImportTransponders() {
    if (const auto s = selectedSatellite())
        importTransponders(s);
}

void SatellitePage::OnNewSatelliteFromTable() {
    // No satellite means the import makes a new one from the table.
    importTransponders(std::nullopt);
}

void SatellitePage::importTransponders(std::optional<std::size_t> satellite) {
    CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.hasData())
        return;
    std::optional<ImportPlan> plan;
    // A cancelled file dialog returns an empty path, passed on as nothing.
    const auto choose = [](QWidget* parent) -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(parent);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    TransponderImportDialog dlg(doc, satellite, choose, m_view.window());
    if (dlg.exec() == QDialog::Accepted)
        plan = dlg.plan();
    // The plan is applied only if the dialog was accepted, the plan can be applied and it is for
    // the same satellite the dialog was opened with.
    if (!plan || !plan->canApply() || plan->satellite != satellite)
        return;
    std::optional<std::size_t> into;
    {
        EditScope scope(m_view);
        into = applyTransponderImport(doc, *plan);
    }
    if (!into)
        return;
    // The import returns the satellite it filled; the combo is refilled and that satellite chosen.
    FillSatelliteCombo();
    selectSatelliteRow(static_cast<int>(*into));
    reportOutcome(&m_view, importOutcomeText(*plan));
}

void SatellitePage::OnEditTransponder() {
    const auto s = selectedSatellite();
    const auto t = selectedTransponder();
    if (!s || !t)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    // The dialog starts from the stored values of the selected row.
    const ConstTransponder tp = std::as_const(doc).satellite(*s).transponder(*t);
    CTransponderDlg dlg(doc.prompter(),
                        {.editable = false,
                         .frequency = tp.frequency(),
                         .symbolRate = tp.symbolRate(),
                         .polarity = static_cast<int>(tp.polarity())},
                        m_view.window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const TransponderValues& typed = dlg.values();
    {
        EditScope scope(m_view);
        // If the document refuses the change, the scope ends and the list is left as it was.
        if (!doc.EditTransponder(s, t, static_cast<std::uint16_t>(typed.frequency),
                                 static_cast<std::uint16_t>(typed.symbolRate),
                                 static_cast<unsigned>(typed.polarity)))
            return;
    }
    // The row is redrawn from what the document stored, not from what was typed.
    const ConstTransponder edited = std::as_const(doc).satellite(*s).transponder(*t);
    const int row = static_cast<int>(*t);
    // Only this row is replaced, so the list keeps its other rows and scroll position.
    m_view.tpList().SetString(
        row, transponderRowText(edited.frequency(), edited.symbolRate(), edited.polarity()), 0);
    m_view.tpList().SetCurSel(row);
    FillSpecialLists();
    reportOutcome(&m_view, uiText("Status", res::kStatusTransponderStored).arg(edited.frequency()));
}

void SatellitePage::OnDeleteTransponder() {
    // Nothing to ask about without a selected row.
    const auto s = selectedSatellite();
    const auto t = selectedTransponder();
    if (!s || !t)
        return;
    // The frequency is read before deleting, for the status message.
    const unsigned frequency = std::as_const(m_view.GetDocument()).satellite(*s).transponder(*t).frequency();
    bool deleted = false;
    {
        EditScope scope(m_view);
        deleted = m_view.GetDocument().DeleteTransponder(s, t);
    }
    if (!deleted)
        return;
    reportOutcome(&m_view, uiText("Status", res::kStatusTransponderDeleted).arg(frequency));
    FillTransponderList(static_cast<int>(*s));
    CColorListBox& list = m_view.tpList();
    // The same index is reselected, clamped to the new last row: deleting index 5 of 6 leaves 5
    // rows and selects 4; an empty list gets -1, no selection.
    list.SetCurSel(std::min(static_cast<int>(*t), list.GetCount() - 1));
    FillSpecialLists();
}

// Entry point used from outside the page to delete the selected transponder.
void SatellitePage::dispatchTpDelete() {
    OnDeleteTransponder();
}

// ---- The services of the transponder shown (1091, 1092) ----------------------

void SatellitePage::fillSpecialList(ServiceKind kind, std::size_t satellite, int tp) {
    // Repaints are held off while the list is cleared and refilled.
    const CTovanelDoc& doc = m_view.GetDocument();
    CColorListBox& list = kind == ServiceKind::Tv ? m_view.specialTvList() : m_view.specialRadioList();
    list.setUpdatesEnabled(false);
    list.ResetContent();
    int rows = 0;
    const std::size_t n = usedServices(doc, kind);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstService s = *serviceAt(doc, kind, i);
        // Only services on this satellite are kept; a tp of -1 keeps all of them, any other value
        // keeps only that transponder's.
        if (s.satelliteIndex() != satellite || (tp != -1 && s.tpIndex() != static_cast<unsigned>(tp)))
            continue;
        // The row number is the service's 1-based place in its whole table, which the delete
        // relies on to find it again.
        list.AddString(serviceRowText(static_cast<int>(i) + 1, s.name()), RowColor(s.tpAndFlags()));
        ++rows;
    }
    // An empty result gets one placeholder row; the real row count recorded below tells it apart
    // from a service.
    if (rows == 0)
        list.AddString(uiText("Form", kNoServiceRow), kColorPlaceholder);
    list.setRealRows(rows);
    list.setUpdatesEnabled(true);
}

void SatellitePage::FillSpecialLists() {
    const int satSel = m_view.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex();
    // With no satellite chosen, satellite 0 is used.
    const std::size_t satellite = satSel < 0 ? 0 : static_cast<std::size_t>(satSel);
    // The row the user just chose: a click reports it before the selection
    // follows.
    const int tp = m_view.tpList().currentRow();
    fillSpecialList(ServiceKind::Tv, satellite, tp);
    fillSpecialList(ServiceKind::Radio, satellite, tp);
}

void SatellitePage::OnSpecialListFocus(ServiceKind kind) {
    CColorListBox& other = kind == ServiceKind::Tv ? m_view.specialRadioList() : m_view.specialTvList();
    // Clearing the other list's selection leaves at most one of the two lists with a selected row.
    other.SetCurSel(-1);
}

// Asks first; the answer is needed even before the selection is checked, and a refusal leaves
// everything as it was.
void SatellitePage::dispatchSpecialDelete(ServiceKind kind) {
    CColorListBox& list = kind == ServiceKind::Tv ? m_view.specialTvList() : m_view.specialRadioList();
    CTovanelDoc& doc = m_view.GetDocument();
    if (!res::ask(doc.prompter(),
                  kind == ServiceKind::Tv ? res::kAskDeleteSpecialTv : res::kAskDeleteSpecialRadio))
        return;
    const int sel = list.GetCurSel();
    if (sel < 0)
        return;
    // The row's number is the service's 1-based place in its whole table.
    const std::optional<int> n = leadingRowNumber(list.GetText(sel));
    // A number outside 1 to the table's used count is ignored; row 12 becomes service index 11.
    if (!n || *n <= 0 || static_cast<std::size_t>(*n) > usedServices(doc, kind))
        return;
    {
        EditScope scope(m_view);
        // Marking and purging share one edit scope, so they form a single change.
        doc.MarkDeleted(kind, static_cast<std::size_t>(*n - 1));
        doc.PurgeDeletedServices();
    }
    FillSpecialLists();
}

void SatellitePage::layOut(int page) {
    // The model's rows first: the model text they show is loaded before the rest.
    const bool tone = toneShown();
    m_view.applyPageRows(page, 0, res::kModelDependentRows, tone);
    showModelText();
    // The second pass lays out the remaining rows of the page table.
    m_view.applyPageRows(page, res::kModelDependentRows, std::size(res::kPageTable), tone);
    FillSpecialLists();
}

// The page number is not used; focus goes to the transponder list when the form has one.
void SatellitePage::takeFocus(int) {
    if (QWidget* w = m_view.GetDlgItem(res::kIdcTpList))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace tovanel::ui
