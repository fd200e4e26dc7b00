#pragma once

#include "resources/translate.h"

#include <QString>

#include <optional>

class QWidget;

namespace tovanel::ui {

// The open and save dialogs of the file commands: the chosen path, or nothing
// when the dialog was cancelled. The editor shows the Qt dialogs; tests
// answer from a script.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> openFile(QWidget* parent) = 0;
    // Appends ".std" to a name typed without an extension and confirms
    // before an existing file is replaced.
    virtual std::optional<QString> saveFile(QWidget* parent) = 0;

    // The folder the next dialog starts in (empty: the platform's choice).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }
    const QString& startFolder() const { return m_startFolder; }

  private:
    QString m_startFolder;
};

// "Satellite Data Files(*.std)" and "All files" filters, no initial name.
class QtFileChooser final : public FileChooser {
  public:
    std::optional<QString> openFile(QWidget* parent) override;
    std::optional<QString> saveFile(QWidget* parent) override;
    static QtFileChooser& instance();
};

inline constexpr char kStdFilter[] = TOVANEL_TR("Dialog", "Satellite Data Files(*.std);;All files (*)");
inline constexpr char kStdSuffix[] = "std";

} // namespace tovanel::ui
