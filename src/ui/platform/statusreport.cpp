/*
 * Forwards a status report from any widget to the top-level window that holds it, when that window
 * is a StatusReceiver. A null widget or any other kind of window drops the report silently.
 */
#include "platform/statusreport.h"

#include <QWidget>

namespace tovanel::ui {

namespace {
StatusReceiver* receiverOf(const QWidget* from) {
    return from ? dynamic_cast<StatusReceiver*>(from->window()) : nullptr;
}
} // namespace

void reportOutcome(const QWidget* from, const QString& text) {
    if (StatusReceiver* r = receiverOf(from))
        r->showOutcome(text);
}

void reportFileName(const QWidget* from, const QString& path) {
    if (StatusReceiver* r = receiverOf(from))
        r->showFileName(path);
}

} // namespace tovanel::ui
