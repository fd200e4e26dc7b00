#include "commands/reordercommand.h"

#include "commands/filecommands.h"
#include "database/reorder.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/messages.h"
#include "view/tovanelview.h"

#include <QFile>

#include <memory>
#include <string>

namespace tovanel::ui {

void ReorderLikeReference(CTovanelView& view) {
    CTovanelDoc& doc = view.GetDocument();
    if (!doc.m_hasData)
        return;
    const std::optional<QString> path = view.fileChooser().openFile(&view);
    if (!path)
        return;
    const std::unique_ptr<CTovanelDoc> reference = readListFile(*path, doc.prompter());
    if (!reference)
        return;

    ReorderOptions options;
    options.keepFavorites = !res::ask(doc.prompter(), res::kAskTakeReferenceFavorites);
    ReorderResult result;
    {
        EditScope edit(view);
        result = reorderLike(doc, *reference, options);
    }
    // The rows, the details and the special lists show the new order.
    view.LayoutPage(view.viewPage());
    reportOutcome(&view, uiText("Status", res::kStatusReordered));
    const std::string summary = reorderSummaryLine(ServiceKind::Tv, result.tv) + "\r" +
                                reorderSummaryLine(ServiceKind::Radio, result.radio);
    doc.prompter().message(summary, res::kCaptionReorder, PromptIcon::Information);
}

} // namespace tovanel::ui
