#pragma once

#include "export/listdiff.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// The open list taken elsewhere: Dosya › "Dışa aktar…" (CSV or PDF by the
// chosen file type), Dosya › "Yazdır…" (a print preview of the printed
// list) and Fonksiyonlar › "Dosya ile karşılaştır…" (the comparison with a
// list on disk, as plain text in a window of its own). None of them changes
// the list.
class ListOutputCommands final : public QObject {
    Q_OBJECT
  public:
    explicit ListOutputCommands(CTovanelView& view);
    ~ListOutputCommands() override;

    void registerCommands(CommandRouter& router);

    void OnExportList();
    void OnPrintList();
    void OnCompareWithFile();
    // The comparison report of the list shown against the list in `path`;
    // `closed` runs when the user closes its window.
    void compareWithFile(const QString& path, const std::function<void()>& closed = {});

    // The export's save dialog: the chosen path with its suffix, or nothing
    // when cancelled. Tests answer it from a script.
    using PathChooser = std::function<std::optional<QString>(QWidget* parent)>;
    void setExportChooser(PathChooser chooser) { m_exportChooser = std::move(chooser); }

    // The last comparison window, while it is open.
    QDialog* reportWindow() const { return m_report; }

    // The title the printed list and the PDF carry: the open file's name.
    QString listTitle() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The comparison window's title, button and report in the language shown.
    void showReport();
    std::optional<QString> chooseExportPath(QWidget* parent) const;
    bool writeExport(const QString& path);

    CTovanelView& m_view;
    PathChooser m_exportChooser;
    QPointer<QDialog> m_report;
    // What the last comparison found, worded again after a language switch.
    listexport::ListDiff m_diff;
    QString m_reportPath;
};

} // namespace tovanel::ui
