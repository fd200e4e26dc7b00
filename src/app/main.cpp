#include "mainframe.h"
#include "splashwnd.h"
#include "tovanelapp.h"

#include <tovanel/version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// "--help" and "--version" print and end the run instead of opening the
// editor. Other switches are left to the application, which ignores the
// ones it does not know. Runs before any window system is needed.
std::optional<int> answerInformationOptions(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tovanel::kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Channel-list editor and serial loader for satellite receivers."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("screenshot"), QStringLiteral("Save a picture of the main window to <path> and quit."),
        QStringLiteral("path")));
    parser.addOption(QCommandLineOption({QStringLiteral("Embedding"), QStringLiteral("Automation")},
                                        QStringLiteral("Start without the splash window.")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Satellite data file (.std) to open."),
                                 QStringLiteral("[file]"));
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                    tovanel::kVersion);
        return 0;
    }
    return std::nullopt;
}

// "--screenshot PATH": start without the splash, save a picture of the main
// window once it is shown, and quit. Used to keep the documentation's
// screenshot current.
QString takeScreenshotOption(QStringList& args) {
    const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString path = args[at + 1];
    args.remove(at, 2);
    return path;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerInformationOptions(argc, argv))
        return *status;
    QApplication qapp(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const QString screenshot = takeScreenshotOption(args);
    if (!screenshot.isEmpty())
        tovanel::ui::CSplashWnd::splashEnabled = false;

    tovanel::ui::CTovanelApp app;
    if (!app.InitInstance(args))
        return 1;
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(800, &app, [&] {
            const bool ok = app.mainFrame()->grab().save(screenshot);
            std::fprintf(stderr, ok ? "tovanel: saved %s\n" : "tovanel: cannot save %s\n",
                         screenshot.toLocal8Bit().constData());
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }
    return QApplication::exec();
}
