#pragma once

class QWidget;

namespace tovanel::ui {

// Puts the form table's texts, the fixed drop-down items and the tool tips
// on the form's controls (found by their "controlId" property) in the
// language shown. Run once the form exists and again on every language
// change; selections and values stay as they are.
void applyFormTexts(QWidget* form);

} // namespace tovanel::ui
