/*
 * Puts translated texts on a form's controls. Each child with a controlId property gets the text
 * of every res::kForm101 entry with its id: a label's text, a group box's title or a button's
 * text. Combos are renamed in place from newline-separated item texts. Tool tips are cleared and
 * then set from res::kFormTips. The LNB-type and DiSEqC combos, found by object name, are renamed
 * from their own lists, and the service filter gets its placeholder and tip.
 */
#include "platform/formtexts.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <span>

namespace tovanel::ui {

namespace {

// Renames the items a drop-down list was filled with, in place, so that the
// chosen index stays.
void renameItems(QComboBox* combo, const QStringList& texts) {
    // Blocks the combo's signals while it is renamed, so connected handlers do not react to the
    // text changes.
    const QSignalBlocker block(combo);
    // Goes only as far as the shorter list: extra items keep their text and extra texts are
    // dropped.
    for (int i = 0; i < combo->count() && i < texts.size(); ++i)
        combo->setItemText(i, texts[i]);
}

QStringList shown(std::span<const char* const> sources) {
    QStringList texts;
    for (const char* s : sources)
        texts.push_back(uiText("Form", s));
    return texts;
}

} // namespace

void applyFormTexts(QWidget* form) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QVariant idValue = w->property("controlId");
        if (!idValue.isValid())
            continue;
        // Every table entry is scanned, so several entries with one id are all applied in table
        // order.
        const int id = idValue.toInt();
        for (const res::FormControl& c : res::kForm101) {
            if (c.id != id)
                continue;
            // A null or empty text leaves the control's current text.
            if (c.text && *c.text) {
                const QString text = uiText("Form", c.text);
                if (auto* label = qobject_cast<QLabel*>(w))
                    label->setText(text);
                else if (auto* box = qobject_cast<QGroupBox*>(w))
                    box->setTitle(text);
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    button->setText(text);
            }
            // The tuner-number combo keeps its items even when its entry lists some.
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && c.items && id != res::kIdcTunerNumber)
                renameItems(combo, uiText("Form", c.items).split(QLatin1Char('\n')));
        }
        // Cleared first, so a tip from the previous language does not stay on a control that has
        // no entry; when several entries match, the last one wins.
        w->setToolTip(QString());
        for (const res::FormTip& t : res::kFormTips)
            if (t.id == id)
                w->setToolTip(uiText("Tooltip", t.text));
    }
    // These combos are found by the name "idc" followed by their id number.
    if (auto* lnb = form->findChild<QComboBox*>(QStringLiteral("idc%1").arg(res::kIdcLnbType)))
        renameItems(lnb, shown(res::kLnbTypes));
    if (auto* diseqc = form->findChild<QComboBox*>(QStringLiteral("idc%1").arg(res::kIdcDiseqc)))
        renameItems(diseqc, shown(res::kDiseqcChoices));
    if (auto* filter = form->findChild<QLineEdit*>(QStringLiteral("serviceFilter"))) {
        filter->setPlaceholderText(uiText("Form", res::kServiceFilterPlaceholder));
        filter->setToolTip(uiText("Tooltip", res::kServiceFilterTip));
    }
}

} // namespace tovanel::ui
