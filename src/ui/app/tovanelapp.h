#pragma once

#include "database/tovaneldoc.h"
#include "platform/qtprompter.h"
#include "app/userguidewnd.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovanel::ui {

class CMainFrame;
class RecoveryKeeper;

// The editor's start-up: one document, one main frame with its form view for
// the whole run, a file named on the command line opened at once.
class CTovanelApp final : public QObject {
    Q_OBJECT
  public:
    struct CommandLine {
        QString fileName;
        bool showSplash = true;
    };

    CTovanelApp();
    ~CTovanelApp() override;

    static CommandLine ParseCommandLine(const QStringList& arguments);

    // Chooses the interface's language for this run ("--lang", else the
    // remembered choice, else the system locale) and installs it.
    static void ApplyStartupLanguage(const std::optional<QString>& commandLine);

    // False ends the program.
    bool InitInstance(const QStringList& arguments);
    void OnAppAbout();
    // Shows the user guide beside the main window.
    void OnHelpGuide();
    CUserGuideWnd* userGuide() const { return m_guide; }

    CTovanelDoc& document() { return *m_doc; }
    CMainFrame* mainFrame() const { return m_frame.get(); }
    // This run's recovery; none when its folder could not be used.
    RecoveryKeeper* recovery() const;

  protected:
    // Offers what editors that are gone left unsaved, then starts this run's recovery.
    void startRecovery();
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<CTovanelDoc> m_doc;
    CQtPrompter m_prompter;
    std::unique_ptr<CMainFrame> m_frame;
    // A child of the frame, which deletes it.
    QPointer<CUserGuideWnd> m_guide;
};

} // namespace tovanel::ui
