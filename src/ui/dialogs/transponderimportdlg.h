#pragma once

#include "database/transponderimport.h"
#include "scantable/scantable.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

class WrappedLabel;

// "Transponderleri içe aktar…" and "Tablodan yeni uydu…": the installed scan
// tables with a filter, or a table or satellites.xml chosen as a file (then
// the satellite in it), the new satellite's name, the two ticks and the
// preview of every entry's fate. What does not fit is said here and keeps OK
// off, so that nothing changes.
class TransponderImportDialog final : public QDialog {
    Q_OBJECT
  public:
    // Asks for a file; none when cancelled.
    using PathChooser = std::function<std::optional<QString>(QWidget*)>;

    // `satellite`: the list's satellite to import into; none for a new one.
    TransponderImportDialog(const CTovanelDoc& doc, std::optional<std::size_t> satellite, PathChooser chooser,
                            QWidget* parent);

    // Reads a table or satellites.xml, as "Dosya seç…" does with its answer.
    void openPath(const QString& path);
    // The plan the preview shows; none until a table is read.
    const std::optional<ImportPlan>& plan() const { return m_plan; }

    void accept() override;

  private:
    void fillTables();
    void installedChosen();
    void readTable(const QString& path, const QString& name);
    void xmlSatelliteChosen();
    void updatePreview();
    void showProblem(const QString& text);

    const CTovanelDoc& m_doc;
    std::optional<std::size_t> m_satellite;
    PathChooser m_chooser;
    std::optional<scantable::ReadResult> m_table;
    std::optional<ImportPlan> m_plan;

    QLineEdit* m_filter;
    QListWidget* m_tables;
    QLabel* m_source;
    QComboBox* m_xmlSatellite;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_updateRates;
    QCheckBox* m_includeS2;
    QTableWidget* m_preview;
    WrappedLabel* m_counts;
    WrappedLabel* m_problem;
    QPushButton* m_ok;
};

// "42 transponder eklendi, 58 zaten vardı" for a plan carried out.
QString importOutcomeText(const ImportPlan& plan);

} // namespace tovanel::ui
