#include "mainframe.h"
#include "splashwnd.h"
#include "tovanelapp.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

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
