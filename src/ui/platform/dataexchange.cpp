/*
 * Moves values between dialog controls and fields in one direction, fixed when the exchange is
 * built: loading writes the values into the controls, and saving reads them back and checks them.
 * Once a failure is recorded, every exchange call returns at once, so only the first bad control
 * in call order is reported. Number fields go through parseSignedInt and parseUnsignedInt, which
 * accept surrounding blanks, one leading sign and decimal digits. A failure first shows its
 * message through the prompter and then gives the focus to the failing edit.
 */
#include "platform/dataexchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace tovanel::ui {

namespace {
constexpr std::string_view kAppCaption = kAppTitle;

// Adds the digits from the left and stops as soon as the running value passes `limit`, so the
// value cannot overflow: the limit is at most the unsigned maximum, so v*10+9 always fits in
// unsigned long long. For example, "4294967296" with limit 4294967295 fails at its last digit.
// Empty input and any non-digit fail, and `out` is written only on success.
bool parseDigits(QStringView s, unsigned long long limit, unsigned long long& out) {
    if (s.isEmpty())
        return false;
    unsigned long long v = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + static_cast<unsigned>(c.unicode() - u'0');
        if (v > limit)
            return false;
    }
    out = v;
    return true;
}
} // namespace

bool parseSignedInt(const QString& text, int& out) {
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    // Only one sign is taken off, so "--5" or "- 5" reaches parseDigits with a non-digit and
    // fails.
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    unsigned long long v = 0;
    // The limit is one higher for negatives so that "-2147483648" (INT_MIN) is accepted. The
    // negation below is done in long long, so 2147483648 never has to fit in an int.
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (!parseDigits(s, limit, v))
        return false;
    out = negative ? static_cast<int>(-static_cast<long long>(v)) : static_cast<int>(v);
    return true;
}

bool parseUnsignedInt(const QString& text, unsigned& out) {
    QStringView s = QStringView(text).trimmed();
    // Only a plus sign is removed, so "-0" fails on its '-'.
    if (!s.isEmpty() && s.front() == u'+')
        s = s.mid(1);
    unsigned long long v = 0;
    if (!parseDigits(s, std::numeric_limits<unsigned>::max(), v))
        return false;
    out = static_cast<unsigned>(v);
    return true;
}

// The message box comes first; refuse then records the failure and moves the focus.
void DataExchange::fail(QLineEdit* edit, const QString& message, PromptIcon icon) {
    m_prompter.message(message.toStdString(), kAppCaption, icon);
    refuse(edit);
}

void DataExchange::refuse(QLineEdit* edit) {
    m_failed = true;
    if (edit) {
        // After the message, so that the field takes the focus back from the box.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

// The outside check has already shown its own message, so a refusal here only records the failure
// and selects the field.
void DataExchange::verify(QLineEdit* edit, bool ok) {
    if (!m_failed && m_save && !ok)
        refuse(edit);
}

void DataExchange::check(QCheckBox* box, int& value) {
    if (m_failed)
        return;
    if (m_save) {
        // Saving writes only 0 or 1, so the partly checked state (2) is only ever loaded.
        value = box->isChecked() ? 1 : 0;
    } else if (value == 2) {
        // Partly checked: a flag that some of the selected services have.
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        // The box is made two-state again, so one shown partly checked earlier cannot stay in that
        // state. Any value other than 0 and 2 loads as checked.
        box->setTristate(false);
        box->setChecked(value != 0);
    }
}

void DataExchange::text(QWidget* control, QString& value) {
    if (m_failed)
        return;
    // A control that is neither an edit nor a label is left alone, with no failure.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (m_save)
            value = edit->text();
        else
            edit->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (m_save)
            value = label->text();
        else
            label->setText(value);
    }
}

void DataExchange::signedInt(QLineEdit* edit, int& value) {
    if (m_failed)
        return;
    if (!m_save) {
        edit->setText(QString::number(value));
        return;
    }
    int v = 0;
    // On a parse failure the field is left unchanged and the rest of the exchange is skipped.
    if (!parseSignedInt(edit->text(), v))
        return fail(edit, QString::fromUtf8(kMsgEnterInteger), PromptIcon::None);
    value = v;
}

void DataExchange::unsignedInt(QLineEdit* edit, unsigned& value) {
    if (m_failed)
        return;
    if (!m_save) {
        edit->setText(QString::number(value));
        return;
    }
    unsigned v = 0;
    if (!parseUnsignedInt(edit->text(), v))
        return fail(edit, QString::fromUtf8(kMsgEnterPositiveInteger), PromptIcon::None);
    value = v;
}

// Checks a value that has already been read, so this call must follow the signedInt or unsignedInt
// call for the same edit. For example, low 1, high 99 and value 0 fill the message with 1 and 99.
void DataExchange::range(QLineEdit* edit, unsigned value, unsigned low, unsigned high) {
    if (m_failed || !m_save)
        return;
    if (value < low || value > high)
        fail(edit, QString::fromUtf8(kMsgEnterIntegerBetween).arg(low).arg(high), PromptIcon::Warning);
}

void DataExchange::comboIndex(QComboBox* combo, int& index) {
    if (m_failed)
        return;
    if (m_save)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void DataExchange::maxChars(QLineEdit* edit, int count) {
    // Applied only on loading, so a saving exchange leaves the limit alone.
    if (!m_failed && !m_save)
        edit->setMaxLength(count);
}

} // namespace tovanel::ui
