/*
 * Starts the editor in two stages. A short-lived QCoreApplication answers --help and --version and
 * ends the run, and it is destroyed before the real QApplication is built, since Qt allows one
 * application object at a time. Main then strips --screenshot and --lang from the arguments,
 * rejects a bad language with status 2 and applies the language. It passes what remains to
 * CTovanelApp::InitInstance. With --screenshot, the splash is turned off before the application is
 * built, and a timer saves the main window and ends the event loop with the save's result.
 */
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "platform/language.h"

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
    // Local to this function, so it is destroyed on return, before main constructs its
    // QApplication.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tovanel::kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Channel-list editor and serial loader for satellite receivers."));
    // Makes single-dash words such as "-lang", "-help" and "-Embedding" read as the long options,
    // the same spellings takeLanguageOption accepts.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("screenshot"), QStringLiteral("Save a picture of the main window to <path> and quit."),
        QStringLiteral("path")));
    parser.addOption(QCommandLineOption(QStringLiteral("lang"),
                                        QStringLiteral("Interface language for this run: tr (Turkish), en "
                                                       "(English) or original (the original texts)."),
                                        QStringLiteral("tr|en|original")));
    // Both names form one option, declared so the help text lists it; nothing here acts on it.
    parser.addOption(QCommandLineOption({QStringLiteral("Embedding"), QStringLiteral("Automation")},
                                        QStringLiteral("Start without the splash window.")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Satellite data file (.std) to open."),
                                 QStringLiteral("[file]"));
    (void)parser.parse(QCoreApplication::arguments());
    // The parse result is ignored so an unknown switch does not stop the run; isSet still reports
    // help and version when they were given.
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        // The name is whatever QCoreApplication reports; this function does not set one.
        std::printf("%s %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                    tovanel::kVersion);
        return 0;
    }
    // No information option was given, so main goes on to open the editor.
    return std::nullopt;
}

// "--screenshot PATH": start without the splash, save a picture of the main
// window once it is shown, and quit. Used to keep the documentation's
// screenshot current.
QString takeScreenshotOption(QStringList& args) {
    // Only the separate "--screenshot PATH" form is taken; "--screenshot=PATH" stays in the
    // arguments.
    const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
    // A trailing "--screenshot" with no path returns empty, so no screenshot is taken and the
    // switch stays in args.
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString path = args[at + 1];
    // Removes both the switch and its path so neither reaches InitInstance.
    args.remove(at, 2);
    return path;
}

// "--lang tr|en|original" (or "--lang=en"): the interface's language for this run
// only; the remembered choice stays.
std::optional<QString> takeLanguageOption(QStringList& args) {
    // Starts at 1 to skip the program name; only the first --lang found is taken.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--lang") || a == QLatin1String("-lang")) {
            // A trailing "--lang" with no value is dropped and counts as not given.
            if (i + 1 >= args.size()) {
                args.remove(i);
                return std::nullopt;
            }
            const QString value = args[i + 1];
            args.remove(i, 2);
            return value;
        }
        if (a.startsWith(QLatin1String("--lang="))) {
            // 7 is the length of "--lang=", so "--lang=en" yields "en".
            const QString value = a.mid(7);
            args.remove(i);
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerInformationOptions(argc, argv))
        return *status;
    QApplication qapp(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const QString screenshot = takeScreenshotOption(args);
    const std::optional<QString> language = takeLanguageOption(args);
    // A bad value ends the run with status 2 before any window is made.
    if (language && !tovanel::ui::parseLanguage(*language)) {
        std::fprintf(stderr, "tovanel: --lang takes tr, en or original, not %s\n",
                     language->toLocal8Bit().constData());
        return 2;
    }
    // Receives nullopt when --lang was absent.
    tovanel::ui::CTovanelApp::ApplyStartupLanguage(language);
    if (!screenshot.isEmpty())
        tovanel::ui::CSplashWnd::splashEnabled = false;

    tovanel::ui::CTovanelApp app;
    // InitInstance sees the arguments with --screenshot and --lang already removed.
    if (!app.InitInstance(args))
        return 1;
    if (!screenshot.isEmpty()) {
        // Fires 800 ms after the event loop starts; the lambda captures app and screenshot by
        // reference, and both outlive exec as locals of main.
        QTimer::singleShot(800, &app, [&] {
            const bool ok = app.mainFrame()->grab().save(screenshot);
            std::fprintf(stderr, ok ? "tovanel: saved %s\n" : "tovanel: cannot save %s\n",
                         screenshot.toLocal8Bit().constData());
            // This status becomes the return value of exec below, so a failed save ends the run
            // with 1.
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }
    return QApplication::exec();
}
