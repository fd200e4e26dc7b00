#include "commands/listoutputcommands.h"

#include "commands/filecommands.h"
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

constexpr char kExportFilter[] = "CSV (*.csv);;PDF (*.pdf)";
constexpr std::string_view kCaptionExport = TOVANEL_TR("ListOutput", "Dışa aktar");
constexpr std::string_view kCompareTitle = TOVANEL_TR("ListOutput", "Dosya ile karşılaştır");
constexpr std::string_view kUntitled = TOVANEL_TR("ListOutput", "Adsız liste");
constexpr std::string_view kCloseText = TOVANEL_TR("ListOutput", "Kapat");

using listexport::TableChoice;

} // namespace

ListOutputCommands::ListOutputCommands(CTovanelView& view) : QObject(&view), m_view(view) {}

ListOutputCommands::~ListOutputCommands() {
    delete m_report;
}

void ListOutputCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdExportList, [this] { OnExportList(); });
    router.setHandler(res::kCmdPrintList, [this] { OnPrintList(); });
    router.setHandler(res::kCmdCompareWithFile, [this] { OnCompareWithFile(); });
}

QString ListOutputCommands::listTitle() const {
    const DocumentFile& file = m_view.documentFile();
    if (!file.named || file.path.isEmpty())
        return uiText("ListOutput", kUntitled);
    return QFileInfo(file.path).fileName();
}

std::optional<QString> ListOutputCommands::chooseExportPath(QWidget* parent) const {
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
    if (!m_view.GetDocument().m_hasData)
        return;
    const std::optional<QString> path = chooseExportPath(m_view.window());
    if (path)
        writeExport(*path);
}

bool ListOutputCommands::writeExport(const QString& path) {
    const CTovanelDoc& doc = m_view.GetDocument();
    QByteArray bytes;
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        bytes = print::listPdf(doc, TableChoice::Both, {listTitle(), QDate::currentDate()});
    } else {
        const std::string csv = listexport::csvText(listexport::buildListRows(doc), TableChoice::Both);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const Status s =
        replaceFileAtomically(toNativePath(path), std::span(data, static_cast<std::size_t>(bytes.size())));
    if (!s) {
        doc.prompter().message(s.message(), res::kCaptionError, PromptIcon::Error);
        return false;
    }
    return true;
}

void ListOutputCommands::OnPrintList() {
    const CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.m_hasData)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(print::localePageSize());
    printer.setDocName(listTitle());
    QPrintPreviewDialog preview(&printer, m_view.window());
    preview.setObjectName(QStringLiteral("printPreview"));
    const print::ListPrintHeader header{listTitle(), QDate::currentDate()};
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&doc, &header](QPrinter* target) { print::paintList(doc, TableChoice::Both, header, *target); });
    preview.exec();
}

void ListOutputCommands::OnCompareWithFile() {
    CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.m_hasData)
        return;
    const std::optional<QString> path = m_view.fileChooser().openFile(m_view.window());
    if (!path)
        return;
    compareWithFile(*path);
}

void ListOutputCommands::compareWithFile(const QString& path) {
    CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.m_hasData)
        return;
    const std::unique_ptr<CTovanelDoc> other = readListFile(path, doc.prompter());
    if (!other)
        return;

    const listexport::ListDiff diff = listexport::compareLists(doc, *other, TableChoice::Both);
    const QString text = QStringLiteral("A: %1\nB: %2\n\n").arg(listTitle(), QDir::toNativeSeparators(path)) +
                         QString::fromStdString(listexport::diffText(diff, true));

    delete m_report;
    auto* window = new QDialog(m_view.window());
    m_report = window;
    window->setObjectName(QStringLiteral("compareReport"));
    window->setWindowTitle(uiText("ListOutput", kCompareTitle));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* edit = new QPlainTextEdit(window);
    edit->setObjectName(QStringLiteral("compareText"));
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setPlainText(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    buttons->button(QDialogButtonBox::Close)->setText(uiText("ListOutput", kCloseText));
    connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    const QFontMetrics fm(edit->font());
    window->resize(fm.horizontalAdvance(QLatin1Char('x')) * 90, fm.lineSpacing() * 30);
    window->show();
}

} // namespace tovanel::ui
