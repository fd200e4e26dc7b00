/*
 * Previews and prepares an import of transponders from a scan table, either into an existing
 * satellite or into a new one. fillTables lists the installed tables, and picking one of them or
 * choosing a file leads to readTable. readTable parses the file into m_table, fills the XML
 * satellite combo and suggests a name. Any change of source, XML satellite, name or the two
 * options runs updatePreview again, which asks planTransponderImport for a fresh m_plan and shows
 * each row's outcome, the counts and any blocking problem. OK is enabled only for a plan that can
 * apply and changes something, and accept checks this again.
 */
#include "dialogs/transponderimportdlg.h"

#include "database/tovaneldoc.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "widgets/rowhelpers.h"
#include "widgets/wrappedlabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace tovanel::ui {

namespace {

// The context under which uiText looks up every text in this file.
constexpr char kImportContext[] = "Import";

QString importText(std::string_view source) {
    return uiText(kImportContext, source);
}

// A path for the standard library's file calls and back: wide on Windows,
// where a narrow one is read in the ANSI code page, not as UTF-8.
std::filesystem::path filePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

// The reverse of filePath, used to keep an installed table's path in its list item as a QString.
QString fromFilePath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromStdString(path.string());
#endif
}

QString problemText(const scantable::Failure& f) {
    using P = scantable::Problem;
    std::string_view what;
    switch (f.problem) {
    case P::Unreadable:
        what = TOVANEL_TR("Import", "dosya okunamıyor");
        break;
    case P::TooLarge:
        what = TOVANEL_TR("Import", "dosya bir transponder tablosu için çok büyük");
        break;
    case P::Binary:
        what = TOVANEL_TR("Import", "metin değil, ikili veri içeriyor");
        break;
    case P::UnknownFormat:
        what =
            TOVANEL_TR("Import", "ne DVBv5 kanal dosyası, ne tek satırlık tarama tablosu, ne satellites.xml");
        break;
    case P::NotSatellite:
        what = TOVANEL_TR("Import", "uydu tablosu değil");
        break;
    case P::Malformed:
        what = TOVANEL_TR("Import", "bozuk ya da yarıda kesilmiş");
        break;
    case P::BadNumber:
        what = TOVANEL_TR("Import", "geçersiz bir sayı içeriyor");
        break;
    case P::DoctypeRefused:
        what = TOVANEL_TR("Import", "varlık (entity) ya da dış belge türü bildiriyor; böyle dosya okunmaz");
        break;
    case P::XmlError:
        what = TOVANEL_TR("Import", "geçerli XML değil");
        break;
    case P::Empty:
        what = TOVANEL_TR("Import", "transponder içermiyor");
        break;
    case P::XmlNotBuilt:
        what = TOVANEL_TR("Import", "bu sürüm satellites.xml okuyamaz");
        break;
    }
    QString s = importText(what);
    if (f.line > 0)
        s += importText(TOVANEL_TR("Import", " (satır %1)")).arg(f.line);
    return s;
}

// None gives an empty text, which makes showProblem hide the problem label.
QString blockText(const ImportPlan& plan) {
    switch (plan.block) {
    case ImportBlock::None:
        return {};
    case ImportBlock::NoSuchSatellite:
        return importText(TOVANEL_TR("Import", "Uydu listede yok."));
    // %2 is the free room, kTransponderSlots minus the transponders already listed. With 30 to add
    // and listBefore ten below kTransponderSlots, the text gives 30 and 10.
    case ImportBlock::TooManyTransponders:
        return importText(
                   TOVANEL_TR(
                       "Import",
                       "Sığmıyor: %1 transponder eklenecek, uyduda %2 yer var (uydu başına en çok %3)."))
            .arg(plan.added)
            .arg(layout::kTransponderSlots - plan.listBefore)
            .arg(layout::kTransponderSlots);
    // The limit shown is one less than kSatelliteSlots.
    case ImportBlock::TooManySatellites:
        return importText(TOVANEL_TR("Import", "Yeni uydu eklenemez: listede en çok %1 uydu olabilir."))
            .arg(layout::kSatelliteSlots - 1);
    case ImportBlock::NameInvalid:
        return importText(TOVANEL_TR("Import", "Ad, alıcının saklayamadığı bir karakter içeriyor."));
    case ImportBlock::NameTooLong:
        return importText(TOVANEL_TR("Import", "Ad en çok %1 karakter olabilir."))
            .arg(layout::kSatelliteNameLimit);
    case ImportBlock::NameTooShort:
        return importText(TOVANEL_TR("Import", "Ad en az 2 karakter olmalı."));
    case ImportBlock::NameTaken:
        return importText(TOVANEL_TR("Import", "Bu adda bir uydu zaten var."));
    case ImportBlock::NothingToAdd:
        return importText(
            TOVANEL_TR("Import", "Tablodan alınabilecek transponder yok; transpondersiz uydu kaydedilmez."));
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// As the satellite page says it; circular ones, which a table may hold but
// the receiver cannot, by their direction.
QString polarizationText(scantable::Polarization p) {
    // The indices match the dialog's polarity: 0 is vertical and 1 is horizontal.
    switch (p) {
    case scantable::Polarization::Horizontal:
        return polarisationText(1);
    case scantable::Polarization::Vertical:
        return polarisationText(0);
    case scantable::Polarization::Left:
        return importText(TOVANEL_TR("Import", "Sol"));
    case scantable::Polarization::Right:
        return importText(TOVANEL_TR("Import", "Sağ"));
    }
    return {};
}

// Positions are shown 1-based: matchedRow 4 appears as 5. A Present row names the satellite's
// transponder it matched when matchedRow is set, and otherwise the earlier table line it repeats.
QString fateText(const ImportRow& row) {
    QString s;
    switch (row.fate) {
    case ImportFate::New:
        s = importText(TOVANEL_TR("Import", "yeni"));
        break;
    case ImportFate::Present:
        s = row.matchedRow
                ? importText(TOVANEL_TR("Import", "zaten var (%1. transponder)")).arg(*row.matchedRow + 1)
                : importText(TOVANEL_TR("Import", "zaten var (tablonun %1. satırı)"))
                      .arg(*row.matchedEntry + 1);
        break;
    case ImportFate::SymbolRateUpdated:
        s = importText(TOVANEL_TR("Import", "zaten var (%1. transponder), sembol oranı %2 → %3"))
                .arg(*row.matchedRow + 1)
                .arg(row.oldSymbolRate)
                .arg(row.symbolRate);
        break;
    case ImportFate::NotTaken:
        s = importText(TOVANEL_TR("Import", "alınmadı: DVB-S2"));
        break;
    case ImportFate::Refused:
        s = row.refusal == ImportRefusal::FrequencyRange
                ? importText(TOVANEL_TR("Import", "reddedildi: frekans %1–%2 MHz dışında"))
                      .arg(kImportMinFrequency)
                      .arg(kImportMaxFrequency)
                : importText(TOVANEL_TR("Import", "reddedildi: sembol oranı %1–%2 kS/s dışında"))
                      .arg(kImportMinSymbolRate)
                      .arg(kImportMaxSymbolRate);
        break;
    }
    // The circular note goes only on rows that will be written, New or SymbolRateUpdated. A
    // non-zero row.polarity, which is the horizontal value, picks the first note.
    if (row.circular && (row.fate == ImportFate::New || row.fate == ImportFate::SymbolRateUpdated))
        s += row.polarity ? importText(TOVANEL_TR("Import", "; sol dairesel, yatay alındı"))
                          : importText(TOVANEL_TR("Import", "; sağ dairesel, dikey alındı"));
    return s;
}

} // namespace

// Updated transponders are counted with those already present, so 12 present and 3 updated are
// reported as 15.
QString importOutcomeText(const ImportPlan& plan) {
    return uiText("Status", res::kStatusTranspondersImported)
        .arg(plan.added)
        .arg(plan.present + plan.updated);
}

TransponderImportDialog::TransponderImportDialog(const CTovanelDoc& doc, std::optional<std::size_t> satellite,
                                                 PathChooser chooser, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_satellite(satellite), m_chooser(std::move(chooser)) {
    setObjectName(QStringLiteral("transponderImportDialog"));
    setWindowTitle(satellite ? importText(TOVANEL_TR("Import", "Transponderleri içe aktar"))
                             : importText(TOVANEL_TR("Import", "Tablodan yeni uydu")));
    auto* layout = new QVBoxLayout(this);
    if (satellite)
        layout->addWidget(new QLabel(importText(TOVANEL_TR("Import", "Uydu: %1"))
                                         .arg(fromReceiverName(doc.satellite(*satellite).name())),
                                     this));

    auto* source = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("importFilter"));
    m_filter->setPlaceholderText(importText(TOVANEL_TR("Import", "Süz")));
    // Each change of the filter lists the installed tables again.
    connect(m_filter, &QLineEdit::textChanged, this, [this] { fillTables(); });
    left->addWidget(new QLabel(importText(TOVANEL_TR("Import", "Kurulu tarama tabloları:")), this));
    left->addWidget(m_filter);
    m_tables = new QListWidget(this);
    m_tables->setObjectName(QStringLiteral("importTables"));
    m_tables->setMinimumWidth(200);
    // Picking an installed table reads it at once; no separate step is needed.
    connect(m_tables, &QListWidget::currentRowChanged, this, [this] { installedChosen(); });
    left->addWidget(m_tables, 1);
    auto* choose = new QPushButton(importText(TOVANEL_TR("Import", "Dosya seç…")), this);
    choose->setObjectName(QStringLiteral("importChooseFile"));
    connect(choose, &QPushButton::clicked, this, [this] {
        // Without a chooser the button does nothing, and an empty result, such as a cancelled
        // choice, reads nothing.
        if (!m_chooser)
            return;
        if (const auto path = m_chooser(this))
            openPath(*path);
    });
    left->addWidget(choose, 0, Qt::AlignLeft);
    source->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("importSource"));
    form->addRow(importText(TOVANEL_TR("Import", "Tablo:")), m_source);
    m_xmlSatellite = new QComboBox(this);
    m_xmlSatellite->setObjectName(QStringLiteral("importXmlSatellite"));
    // Stays disabled until an XML file with more than one satellite is read.
    m_xmlSatellite->setEnabled(false);
    connect(m_xmlSatellite, &QComboBox::currentIndexChanged, this, [this] { xmlSatelliteChosen(); });
    form->addRow(importText(TOVANEL_TR("Import", "XML dosyasındaki uydu:")), m_xmlSatellite);
    if (!satellite) {
        m_name = new QLineEdit(this);
        m_name->setObjectName(QStringLiteral("importName"));
        m_name->setValidator(
            new ReceiverNameValidator(static_cast<int>(layout::kSatelliteNameLimit), m_name));
        connect(m_name, &QLineEdit::textChanged, this, [this] { updatePreview(); });
        form->addRow(importText(TOVANEL_TR("Import", "Yeni uydunun adı:")), m_name);
    }
    right->addLayout(form);
    m_updateRates = new QCheckBox(importText(TOVANEL_TR("Import", "Sembol oranlarını güncelle")), this);
    m_updateRates->setObjectName(QStringLiteral("importUpdateRates"));
    // Only an existing satellite has rates to update, so the option is off for a new one.
    m_updateRates->setEnabled(satellite.has_value());
    connect(m_updateRates, &QCheckBox::toggled, this, [this] { updatePreview(); });
    right->addWidget(m_updateRates);
    m_includeS2 = new QCheckBox(importText(TOVANEL_TR("Import", "DVB-S2 transponderlerini de al")), this);
    m_includeS2->setObjectName(QStringLiteral("importIncludeS2"));
    m_includeS2->setToolTip(
        importText(TOVANEL_TR("Import", "Bu ailenin alıcıları DVB-S2 yayınları açamayabilir.")));
    connect(m_includeS2, &QCheckBox::toggled, this, [this] { updatePreview(); });
    right->addWidget(m_includeS2);

    m_preview = new QTableWidget(0, 5, this);
    m_preview->setObjectName(QStringLiteral("importPreview"));
    m_preview->setHorizontalHeaderLabels(
        {importText(TOVANEL_TR("Import", "Frekans (MHz)")), importText(TOVANEL_TR("Import", "Pol.")),
         importText(TOVANEL_TR("Import", "Sembol oranı (kS/s)")), importText(TOVANEL_TR("Import", "Sistem")),
         importText(TOVANEL_TR("Import", "Sonuç"))});
    m_preview->verticalHeader()->hide();
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    // One line a row: 170 rows must stay easy to scan.
    m_preview->setWordWrap(false);
    // Rows are the font's height plus 4 pixels, which keeps long tables compact.
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 4);
    m_preview->setMinimumSize(640, 300);
    right->addWidget(m_preview, 1);
    m_counts = new WrappedLabel(this);
    m_counts->setObjectName(QStringLiteral("importCounts"));
    right->addWidget(m_counts);
    m_problem = new WrappedLabel(this);
    m_problem->setObjectName(QStringLiteral("importProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(m_problem);
    source->addLayout(right, 1);
    layout->addLayout(source, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(uiText("Dialog", kOkText), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("importOk"));
    m_ok->setDefault(true);
    buttons->addButton(uiText("Dialog", kCancelText), QDialogButtonBox::RejectRole);
    // QDialog::accept is virtual, so this connection reaches the override at the end of this file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // No table is read yet, so the preview shows nothing and OK starts disabled.
    fillTables();
    updatePreview();
}

void TransponderImportDialog::fillTables() {
    // Without the blocker, clearing and refilling would fire currentRowChanged and read a table
    // the user never picked.
    const QSignalBlocker quiet(m_tables);
    m_tables->clear();
    const auto tables = scantable::installedTables(m_filter->text().toStdString());
    for (const auto& t : tables) {
        auto* item = new QListWidgetItem(QString::fromStdString(t.name), m_tables);
        item->setData(Qt::UserRole, fromFilePath(t.path));
    }
    // The placeholder appears only when nothing is installed and no filter is typed. It has no
    // path data, so installedChosen ignores it.
    if (tables.empty() && m_filter->text().isEmpty())
        m_tables->addItem(
            importText(TOVANEL_TR("Import", "(kurulu tablo yok: dtv-scan-tables paketi kurar)")));
}

void TransponderImportDialog::installedChosen() {
    const QListWidgetItem* item = m_tables->currentItem();
    // Skips the placeholder item and the case where no row is current.
    if (!item || item->data(Qt::UserRole).toString().isEmpty())
        return;
    readTable(item->data(Qt::UserRole).toString(), item->text());
}

void TransponderImportDialog::openPath(const QString& path) {
    readTable(path, QFileInfo(path).fileName());
}

void TransponderImportDialog::readTable(const QString& path, const QString& name) {
    m_source->setText(name);
    // The previous table is replaced even when this one fails; the failure is shown by
    // updatePreview.
    m_table = scantable::readTableFile(filePath(path));
    {
        // Blocked so that clearing and refilling does not run xmlSatelliteChosen. The single
        // updatePreview at the end covers it.
        const QSignalBlocker quiet(m_xmlSatellite);
        m_xmlSatellite->clear();
        if (m_table->ok() && m_table->format == scantable::Format::SatellitesXml)
            for (const auto& sat : m_table->satellites)
                m_xmlSatellite->addItem(
                    sat.position
                        ? QStringLiteral("%1 (%2)").arg(QString::fromStdString(sat.name)).arg(*sat.position)
                        : QString::fromStdString(sat.name));
        // With one satellite or none there is nothing to choose, so the combo stays disabled.
        m_xmlSatellite->setEnabled(m_xmlSatellite->count() > 1);
    }
    // A name is suggested only when making a new satellite from a readable table. It comes from
    // the first XML satellite, or else from the list entry's or file's name.
    if (m_table->ok() && m_name) {
        const std::string& tableName = m_table->format == scantable::Format::SatellitesXml
                                           ? m_table->satellites.front().name
                                           : name.toStdString();
        // Blocked so that setting the name does not run updatePreview before the call at the end.
        const QSignalBlocker quiet(m_name);
        m_name->setText(QString::fromStdString(scantable::shortSatelliteName(tableName)));
    }
    updatePreview();
}

void TransponderImportDialog::xmlSatelliteChosen() {
    const int i = m_xmlSatellite->currentIndex();
    // The combo lists m_table's satellites in the same order, so the index selects the same
    // satellite in both.
    if (m_table && m_table->ok() && i >= 0 && m_name) {
        const QSignalBlocker quiet(m_name);
        m_name->setText(QString::fromStdString(
            scantable::shortSatelliteName(m_table->satellites[static_cast<std::size_t>(i)].name)));
    }
    updatePreview();
}

void TransponderImportDialog::showProblem(const QString& problem) {
    m_problem->setWrappedText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

void TransponderImportDialog::updatePreview() {
    // Everything is cleared first, so any early return leaves no plan, an empty table and OK
    // disabled.
    m_plan.reset();
    m_preview->setRowCount(0);
    m_counts->setWrappedText({});
    m_ok->setEnabled(false);
    // No table has been read yet, so there is nothing to report.
    if (!m_table) {
        showProblem({});
        return;
    }
    if (!m_table->ok()) {
        showProblem(
            importText(TOVANEL_TR("Import", "Tablo okunamadı: %1")).arg(problemText(*m_table->failure)));
        return;
    }
    // A non-XML table leaves the combo empty with index -1, which is read as 0; std::min keeps the
    // index at or below the last satellite.
    const std::size_t chosen = static_cast<std::size_t>(std::max(0, m_xmlSatellite->currentIndex()));
    const auto& entries = m_table->satellites.at(std::min(chosen, m_table->satellites.size() - 1)).entries;
    // The name is passed only when making a new satellite; an existing satellite gets an empty
    // one.
    m_plan = planTransponderImport(m_doc, m_satellite, m_name ? m_name->text().toStdString() : std::string(),
                                   entries, {m_updateRates->isChecked(), m_includeS2->isChecked()});
    m_preview->setRowCount(static_cast<int>(m_plan->rows.size()));
    for (std::size_t i = 0; i < m_plan->rows.size(); ++i) {
        const ImportRow& row = m_plan->rows[i];
        const int r = static_cast<int>(i);
        m_preview->setItem(r, 0, new QTableWidgetItem(QString::number(row.frequency)));
        m_preview->setItem(r, 1, new QTableWidgetItem(polarizationText(row.entry.polarization)));
        m_preview->setItem(r, 2, new QTableWidgetItem(QString::number(row.symbolRate)));
        m_preview->setItem(r, 3,
                           new QTableWidgetItem(row.entry.system == scantable::System::DvbS2
                                                    ? QStringLiteral("DVB-S2")
                                                    : QStringLiteral("DVB-S")));
        m_preview->setItem(r, 4, new QTableWidgetItem(fateText(row)));
    }
    // %2 counts updated rows among those already present, and %3 repeats the updated rows on their
    // own.
    QString counts =
        importText(TOVANEL_TR("Import", "%1 yeni, %2 zaten var (%3 sembol oranı güncellenir), %4 DVB-S2 "
                                        "alınmadı, %5 reddedildi."))
            .arg(m_plan->added)
            .arg(m_plan->present + m_plan->updated)
            .arg(m_plan->updated)
            .arg(m_plan->notTaken)
            .arg(m_plan->refused);
    // Only an existing satellite can have transponders that the table lacks; they are kept and
    // counted here.
    if (m_satellite)
        counts += QLatin1Char(' ') +
                  importText(TOVANEL_TR("Import", "Uyduda olup tabloda olmayan %1 transponder korunur."))
                      .arg(m_plan->notInTable);
    m_counts->setWrappedText(counts);
    showProblem(blockText(*m_plan));
    // A plan that can apply but neither adds nor updates anything, for example a table that is
    // wholly present already, leaves OK disabled.
    m_ok->setEnabled(m_plan->canApply() && (m_plan->added > 0 || m_plan->updated > 0));
}

void TransponderImportDialog::accept() {
    // Closing with a result is refused while the current plan cannot apply, whatever calls accept.
    if (!m_ok->isEnabled())
        return;
    QDialog::accept();
}

} // namespace tovanel::ui
