#pragma once

#include "common/prompter.h"
#include "resources/translate.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tovanel::ui {

inline constexpr char kMsgEnterInteger[] = TOVANEL_TR("Message", "Please enter an integer.");
inline constexpr char kMsgEnterPositiveInteger[] = TOVANEL_TR("Message", "Please enter a positive integer.");
inline constexpr char kMsgEnterIntegerBetween[] =
    TOVANEL_TR("Message", "Please enter an integer between %1 and %2.");

// One exchange between controls and values, in one direction. Saving reads
// and validates each control in call order; the first failure shows its
// message, puts the focus on the failing edit with its text selected, and
// turns every later call into a no-op.
class DataExchange final {
  public:
    DataExchange(bool saveAndValidate, Prompter& prompter) : m_save(saveAndValidate), m_prompter(prompter) {}

    bool saving() const { return m_save; }
    bool failed() const { return m_failed; }

    void check(QCheckBox* box, int& value);
    void text(QWidget* control, QString& value); // a label or an edit
    void signedInt(QLineEdit* edit, int& value);
    void unsignedInt(QLineEdit* edit, unsigned& value);
    // Only when saving and not failed: the range check of the last value read.
    void range(QLineEdit* edit, unsigned value, unsigned low, unsigned high);
    void comboIndex(QComboBox* combo, int& index);
    // Only when saving and not failed: the verdict of a check made outside
    // the exchange, which has shown its own message. A refusal selects the
    // field as the exchange's own refusals do.
    void verify(QLineEdit* edit, bool ok);
    // Limits what the user can type into an edit; applied when loading.
    void maxChars(QLineEdit* edit, int count);

  private:
    void fail(QLineEdit* edit, const QString& message, PromptIcon icon);
    void refuse(QLineEdit* edit);

    bool m_save;
    Prompter& m_prompter;
    bool m_failed = false;
};

// Parsers used by the exchange: surrounding blanks allowed, nothing else.
bool parseSignedInt(const QString& text, int& out);
bool parseUnsignedInt(const QString& text, unsigned& out);

} // namespace tovanel::ui
