#include "commands.h"
#include "stderrprompter.h"

#include "common/atomicfile.h"
#include "listprint.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

// print: the channel list as a PDF. The only command that needs Qt: its
// fonts and PDF writer want a QGuiApplication, which runs on the offscreen
// platform so that no display is needed.
namespace tovanel::cli {

namespace {

// Qt's own notices (a missing XDG_RUNTIME_DIR, font fallbacks) say nothing
// about the user's list: they are held back and shown only when the print
// fails, where they may tell why.
std::vector<std::string>& heldQtMessages() {
    static std::vector<std::string> held;
    return held;
}

void holdQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::cerr << text.toStdString() << std::endl;
        return;
    }
    heldQtMessages().push_back(text.toStdString());
}

int failWithQtMessages(const std::string& message) {
    for (const std::string& held : heldQtMessages())
        std::cerr << held << '\n';
    std::cerr << message << '\n';
    return kExitFailed;
}

struct PrintArgs {
    std::string file;
    std::string output;
    std::string table = "both";
    std::string lang; // "tr", "en", "original", or empty for the locale's
};

// The catalogue of the paper's language; none for the original's texts. The
// language when none is asked for is the editor's default: Turkish under a
// Turkish locale, English elsewhere.
const char* printCatalogue(const std::string& lang) {
    if (lang == "original")
        return nullptr;
    if (lang.empty() ? QLocale::system().language() == QLocale::Turkish : lang == "tr")
        return print::kTurkishCatalogue;
    return print::kEnglishCatalogue;
}

int runPrint(const PrintArgs& args) {
    StderrPrompter prompter;
    const auto doc = readDocument(args.file, prompter);
    if (!doc)
        return kExitFailed;

    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The offscreen platform reads fonts from a folder, not from the system's
    // own list: the system's fonts folder.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows")) +
                                   QStringLiteral("\\Fonts"))
                                      .toLocal8Bit());
#endif
    qInstallMessageHandler(holdQtMessage);
    static int argc = 1;
    static char name[] = "tovanel-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // The printed texts are the original's at the source; only the PDF
    // changes language, what the command itself says stays English.
    QTranslator translator;
    const char* catalogue = printCatalogue(args.lang);
    if (catalogue && (!translator.load(QString::fromLatin1(catalogue)) ||
                      !QCoreApplication::installTranslator(&translator)))
        return failWithQtMessages("print: the texts of the language could not be loaded");

    print::ListPrintHeader header;
    header.fileName = QFileInfo(QString::fromLocal8Bit(args.file)).fileName();
    header.date = QDate::currentDate();
    const auto tables = listexport::parseTableChoice(args.table).value_or(listexport::TableChoice::Both);
    const QByteArray pdf = print::listPdf(*doc, tables, header);
    if (pdf.isEmpty())
        return failWithQtMessages("print: the PDF could not be made");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pdf.constData());
    if (Status s = replaceFileAtomically(args.output, std::span(bytes, static_cast<std::size_t>(pdf.size())));
        !s)
        return failWithQtMessages(s.message());
    return kExitOk;
}

} // namespace

void addPrintCommands(CLI::App& app, CommandTable& table) {
    auto args = std::make_shared<PrintArgs>();
    auto* sub = app.add_subcommand("print", "Print the channel list as a PDF (needs no display)");
    sub->add_option("FILE", args->file, "Satellite data file (.std)")->required();
    sub->add_option("-o,--output", args->output, "PDF file to write")->required();
    sub->add_option("--table", args->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    sub->add_option("--lang", args->lang,
                    "Language of the printed texts, tr, en or original (the original texts); by default "
                    "Turkish under a Turkish locale, else English")
        ->check(CLI::IsMember({"tr", "en", "original"}));
    table.add(sub, [args] { return runPrint(*args); });
}

} // namespace tovanel::cli
