/*
 * Exports, prints and compares the list shown. Export picks CSV or PDF by the target's suffix and
 * writes the bytes in one atomic replace. Printing paints the list into a print preview.
 * Comparison reads a second list file and keeps the diff and its path in members, then shows them
 * in a single non-modal report window that each new comparison replaces. showReport fills that
 * window only from those members, so the event filter can re-run it on a language change and the
 * report comes out in the new language. The helpers in the anonymous namespace turn the diff's
 * field keys, flag values, notes and counts into lines in the interface's language.
 */
#include "commands/listoutputcommands.h"

#include "document/listfile.h"
#include "common/atomicfile.h"
#include "document/documentfile.h"
#include "export/csvwriter.h"
#include "export/listdiff.h"
#include "export/listrows.h"
#include "listprint.h"
#include "platform/commandrouter.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "view/tovanelview.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

namespace tovanel::ui {

namespace {

// chooseExportPath reads the selected filter back and tests whether it starts with "PDF" to pick a
// missing suffix.
constexpr char kExportFilter[] = "CSV (*.csv);;PDF (*.pdf)";
constexpr std::string_view kCaptionExport = TOVANEL_TR("ListOutput", "Dışa aktar");
constexpr std::string_view kCompareTitle = TOVANEL_TR("ListOutput", "Dosya ile karşılaştır");
constexpr std::string_view kUntitled = TOVANEL_TR("ListOutput", "Adsız liste");
constexpr std::string_view kCloseText = TOVANEL_TR("ListOutput", "Kapat");
// The comparison's two sides, named by what they are.
constexpr std::string_view kYourList = TOVANEL_TR("ListOutput", "Düzenlediğiniz liste");
constexpr std::string_view kFileOnDisk = TOVANEL_TR("ListOutput", "Diskteki dosya: %1");

using listexport::TableChoice;

// The comparison in the interface's language, from what the comparison found:
// a line per table with its counts, then a line per service.
constexpr const char* kFieldNames[][2] = {
    {"name", TOVANEL_TR("ListOutput", "ad")},
    {"satellite", TOVANEL_TR("ListOutput", "uydu")},
    {"frequency", TOVANEL_TR("ListOutput", "frekans")},
    {"polarisation", TOVANEL_TR("ListOutput", "polarizasyon")},
    {"symbol_rate", TOVANEL_TR("ListOutput", "sembol oranı")},
    {"service_id", TOVANEL_TR("ListOutput", "servis kimliği")},
    {"video_pid", TOVANEL_TR("ListOutput", "görüntü PID")},
    {"audio_pid", TOVANEL_TR("ListOutput", "ses PID")},
    {"pcr_pid", TOVANEL_TR("ListOutput", "PCR PID")},
    {"pmt_pid", TOVANEL_TR("ListOutput", "PMT PID")},
    {"scrambled", TOVANEL_TR("ListOutput", "şifreli")},
    {"locked", TOVANEL_TR("ListOutput", "kilitli")},
    {"skip", TOVANEL_TR("ListOutput", "atla")},
};

// Linear search over kFieldNames; an unknown key comes back unchanged.
QString fieldName(const std::string& field) {
    for (const auto& f : kFieldNames)
        if (field == f[0])
            return uiText("ListOutput", f[1]);
    return QString::fromStdString(field);
}

QString fieldValue(const std::string& field, const std::string& value) {
    // A side without a transponder.
    if (value == "none")
        return uiText("ListOutput", TOVANEL_TR("ListOutput", "yok"));
    // Flags read as words, not as the bits the file keeps.
    if (field == "scrambled" || field == "locked" || field == "skip") {
        if (value == "1")
            return uiText("ListOutput", TOVANEL_TR("ListOutput", "evet"));
        if (value == "0")
            return uiText("ListOutput", TOVANEL_TR("ListOutput", "hayır"));
    }
    return QString::fromStdString(value);
}

// A favourite group's entry note, worded: "added tv 3 "NAME"" and the like.
QString itemNote(const std::string& note) {
    // The prefixes keep their trailing space, so substr drops it too: "added tv 3 X" fills %1 with
    // "tv 3 X". A note with no known prefix is shown as it is.
    static const char* const kNotes[][2] = {
        {"added ", TOVANEL_TR("ListOutput", "eklendi: %1")},
        {"removed ", TOVANEL_TR("ListOutput", "çıkarıldı: %1")},
        {"reordered ", TOVANEL_TR("ListOutput", "sırası değişti: %1")},
    };
    for (const auto& n : kNotes) {
        const std::string_view prefix(n[0]);
        if (note.starts_with(prefix))
            return uiText("ListOutput", n[1]).arg(QString::fromStdString(note.substr(prefix.size())));
    }
    return QString::fromStdString(note);
}

// The favourite groups, satellites or transponders: a summary line, then a
// line for each that differs.
QString sectionReport(const listexport::SectionDiff& section) {
    using listexport::ItemDiff;
    QString word;
    // Any section word other than the two checked is labelled as transponders.
    if (section.word == "favourites")
        word = uiText("ListOutput", TOVANEL_TR("ListOutput", "Favori grupları"));
    else if (section.word == "satellites")
        word = uiText("ListOutput", TOVANEL_TR("ListOutput", "Uydular"));
    else
        word = uiText("ListOutput", TOVANEL_TR("ListOutput", "Transponderler"));
    // The summary line comes first, then one line per entry: "-" only in A, "+" only in B, "~"
    // changed with both places and its notes joined by commas.
    QString out = uiText("ListOutput", TOVANEL_TR("ListOutput", "%1: %2 ikisinde de, %3 yalnız A'da, %4 yalnız "
                                                                "B'de, %5 değişti"))
                      .arg(word)
                      .arg(section.inBoth)
                      .arg(section.onlyInA)
                      .arg(section.onlyInB)
                      .arg(section.changed) +
                  QLatin1Char('\n');
    for (const ItemDiff& e : section.entries) {
        const QString label = QString::fromStdString(e.label);
        switch (e.kind) {
        case ItemDiff::Kind::OnlyInA:
            // Places come from the diff as text and are printed as they stand.
            out += QStringLiteral("- %1 %2. %3\n").arg(word, QString::fromStdString(e.placeA), label);
            break;
        case ItemDiff::Kind::OnlyInB:
            out += QStringLiteral("+ %1 %2. %3\n").arg(word, QString::fromStdString(e.placeB), label);
            break;
        case ItemDiff::Kind::Changed: {
            QStringList notes;
            for (const std::string& note : e.notes)
                notes << itemNote(note);
            out += QStringLiteral("~ %1 %2 -> %3. %4: %5\n")
                       .arg(word, QString::fromStdString(e.placeA), QString::fromStdString(e.placeB), label,
                            notes.join(QLatin1String(", ")));
            break;
        }
        }
    }
    return out;
}

QString diffReport(const listexport::ListDiff& diff) {
    using listexport::DiffEntry;
    QString out;
    for (const listexport::TableDiff& t : diff.tables) {
        // Any kind other than Tv is labelled as radio.
        const QString table = t.kind == ServiceKind::Tv
                                  ? uiText("ListOutput", TOVANEL_TR("ListOutput", "TV"))
                                  : uiText("ListOutput", TOVANEL_TR("ListOutput", "Radyo"));
        out += uiText("ListOutput", TOVANEL_TR("ListOutput", "%1: %2 ikisinde de, %3 yalnız A'da, %4 yalnız "
                                                             "B'de, %5 yer değiştirdi, %6 değişti"))
                   .arg(table)
                   .arg(t.inBoth)
                   .arg(t.onlyInA)
                   .arg(t.onlyInB)
                   .arg(t.moved)
                   .arg(t.changed) +
               QLatin1Char('\n');
        for (const DiffEntry& e : t.entries) {
            // The report shows the name as reportName formats it, not the raw name.
            const QString name = QString::fromStdString(listexport::reportName(e.name));
            switch (e.kind) {
            case DiffEntry::Kind::OnlyInA:
                // A TV service only in A at position 12 reads "- TV 12. NAME" with the translated
                // table word.
                out += QStringLiteral("- %1 %2. %3\n").arg(table).arg(e.positionA).arg(name);
                break;
            case DiffEntry::Kind::OnlyInB:
                out += QStringLiteral("+ %1 %2. %3\n").arg(table).arg(e.positionB).arg(name);
                break;
            case DiffEntry::Kind::Changed: {
                QStringList changes;
                for (const listexport::FieldChange& f : e.changes)
                    changes << QStringLiteral("%1: %2 -> %3")
                                   .arg(fieldName(f.field), fieldValue(f.field, f.before),
                                        fieldValue(f.field, f.after));
                out += QStringLiteral("~ %1 %2 -> %3. %4: %5\n")
                           .arg(table)
                           .arg(e.positionA)
                           .arg(e.positionB)
                           .arg(name, changes.join(QLatin1String(", ")));
                break;
            }
            case DiffEntry::Kind::Moved:
                // A moved entry shows only its two positions, with no field list.
                out += QStringLiteral("> %1 %2 -> %3. %4\n")
                           .arg(table)
                           .arg(e.positionA)
                           .arg(e.positionB)
                           .arg(name);
                break;
            }
        }
    }
    // The section reports always follow every table, in the order favourites, satellites,
    // transponders.
    for (const listexport::SectionDiff* section : {&diff.favourites, &diff.satellites, &diff.transponders})
        out += sectionReport(*section);
    return out;
}

} // namespace

ListOutputCommands::ListOutputCommands(CTovanelView& view) : QObject(&view), m_view(view) {}

ListOutputCommands::~ListOutputCommands() {
    // A window that goes with the editor was not closed by the user.
    if (m_report)
        m_report->disconnect(this);
    // Deleting a null QPointer does nothing when the user has already closed the report.
    delete m_report;
}

void ListOutputCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdExportList, [this] { OnExportList(); });
    router.setHandler(res::kCmdPrintList, [this] { OnPrintList(); });
    router.setHandler(res::kCmdCompareWithFile, [this] { OnCompareWithFile(); });
}

QString ListOutputCommands::listTitle() const {
    const DocumentFile& file = m_view.documentFile();
    // An unnamed list, or one without a path, gets the untitled text.
    if (!file.named || file.path.isEmpty())
        return uiText("ListOutput", kUntitled);
    // The name the file pane shows: after a save the model tag's name
    // (demo[Normal].std), not the name the list was opened under.
    return QFileInfo(file.shownPath()).fileName();
}

std::optional<QString> ListOutputCommands::chooseExportPath(QWidget* parent) const {
    // An installed chooser replaces the file dialog entirely, suffix handling included.
    if (m_exportChooser)
        return m_exportChooser(parent);
    QString filter;
    QString path = QFileDialog::getSaveFileName(parent, uiText("ListOutput", kCaptionExport),
                                                m_view.fileChooser().startFolder(),
                                                QString::fromUtf8(kExportFilter), &filter);
    if (path.isEmpty())
        return std::nullopt;
    // A name typed without a type takes the chosen filter's.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter.startsWith(QStringLiteral("PDF")) ? QStringLiteral(".pdf") : QStringLiteral(".csv");
    return path;
}

void ListOutputCommands::OnExportList() {
    // Without data the command does nothing and shows no message.
    if (!m_view.GetDocument().hasData())
        return;
    const std::optional<QString> path = chooseExportPath(m_view.window());
    if (path)
        writeExport(*path);
}

bool ListOutputCommands::writeExport(const QString& path) {
    const CTovanelDoc& doc = m_view.GetDocument();
    QByteArray bytes;
    // Compared case-insensitively, so "LIST.PDF" is PDF; every other suffix, none included, is
    // written as CSV.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        bytes = print::listPdf(doc, TableChoice::Both, {listTitle(), QDate::currentDate()});
    } else {
        const std::string csv = listexport::csvText(listexport::buildListRows(doc), TableChoice::Both);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    }
    // The span views the bytes of `bytes`, which stays alive until the write returns.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const Status s =
        replaceFileAtomically(toNativePath(path), std::span(data, static_cast<std::size_t>(bytes.size())));
    // On failure the status's message is shown as an error and the status line is left unchanged.
    if (!s) {
        doc.prompter().message(s.message(), res::kCaptionError, PromptIcon::Error);
        return false;
    }
    reportOutcome(&m_view, uiText("Status", res::kStatusExported).arg(QFileInfo(path).fileName()));
    return true;
}

void ListOutputCommands::OnPrintList() {
    const CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.hasData())
        return;
    // High resolution and the locale's page size, with the list title as the document name the
    // printer shows.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(print::localePageSize());
    printer.setDocName(listTitle());
    QPrintPreviewDialog preview(&printer, m_view.window());
    preview.setObjectName(QStringLiteral("printPreview"));
    const print::ListPrintHeader header{listTitle(), QDate::currentDate()};
    // doc and header are captured by reference; both stay in scope until exec returns, and the
    // preview may ask to paint several times while it is open.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&doc, &header](QPrinter* target) { print::paintList(doc, TableChoice::Both, header, *target); });
    preview.exec();
}

void ListOutputCommands::OnCompareWithFile() {
    CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.hasData())
        return;
    // The same chooser as Open; cancelling it ends the command.
    const std::optional<QString> path = m_view.fileChooser().openFile(m_view.window());
    if (!path)
        return;
    compareWithFile(*path);
}

void ListOutputCommands::compareWithFile(const QString& path, const std::function<void()>& closed) {
    CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.hasData())
        return;
    // A null result means the file was not read; the comparison then ends with no report and the
    // old report stays as it was.
    const std::unique_ptr<CTovanelDoc> other = readListFile(path, doc.prompter());
    if (!other)
        return;

    // Stored before the window is built because showReport reads them again on each language
    // change.
    m_diff = listexport::compareLists(doc, *other, TableChoice::Both);
    m_reportPath = path;

    // Replacing a report cuts the old window's connections first, so its closed callback no longer
    // fires, and then deletes it: at most one report is open.
    if (m_report)
        m_report->disconnect(this);
    delete m_report;
    auto* window = new QDialog(m_view.window());
    m_report = window;
    window->setObjectName(QStringLiteral("compareReport"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window follows a switch of the interface's language.
    window->installEventFilter(this);
    auto* edit = new QPlainTextEdit(window);
    edit->setObjectName(QStringLiteral("compareText"));
    edit->setReadOnly(true);
    // Read-only but selectable by mouse and keyboard, so the report can be copied out.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("compareClose"));
    // Close rejects and closes the dialog, which WA_DeleteOnClose then destroys.
    connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    // The caller's closed callback runs when the dialog finishes; without one nothing is
    // connected.
    if (closed)
        connect(window, &QDialog::finished, this, [closed] { closed(); });
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    const QFontMetrics fm(edit->font());
    // About 90 'x' widths by 30 lines of the fixed font, so most lines fit without wrapping.
    window->resize(fm.horizontalAdvance(QLatin1Char('x')) * 90, fm.lineSpacing() * 30);
    // The text is filled before the window is shown, so it never appears empty.
    showReport();
    window->show();
}

void ListOutputCommands::showReport() {
    if (!m_report)
        return;
    m_report->setWindowTitle(uiText("ListOutput", kCompareTitle));
    // The widgets are found by the object names set when the window was built; a renamed object
    // would simply stop being refreshed.
    if (auto* close = m_report->findChild<QPushButton*>(QStringLiteral("compareClose")))
        close->setText(uiText("ListOutput", kCloseText));
    if (auto* edit = m_report->findChild<QPlainTextEdit*>(QStringLiteral("compareText")))
    {
        // The list's own file needs no name twice.
        const DocumentFile& file = m_view.documentFile();
        QString yours = uiText("ListOutput", kYourList);
        // The list title is added unless the list is named and its shown path is the same file as
        // B: comparing a saved list with its own file shows the label alone.
        if (!file.named || file.path.isEmpty() || !sameFile(file.shownPath(), m_reportPath))
            yours += QStringLiteral(" (%1)").arg(listTitle());
        // Two header lines, A for the list shown and B for the file read, then a blank line and
        // the diff report.
        edit->setPlainText(QStringLiteral("A: %1\nB: %2\n\n")
                               .arg(yours, uiText("ListOutput", kFileOnDisk)
                                               .arg(QDir::toNativeSeparators(m_reportPath))) +
                           diffReport(m_diff));
    }
}

bool ListOutputCommands::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the window is being destroyed, comparing with
    // the pointer to it would read a half-destroyed dialog.
    if (event->type() == QEvent::LanguageChange && watched == m_report)
        showReport();
    // The event is never consumed; it always goes on to the base filter.
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel::ui
