#include "commands/reordercommand.h"

#include "document/listfile.h"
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
    if (!doc.hasData())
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
    // The counts are worded by the editor: the prompter shows the summary in
    // the interface's language.
    QString summary = QString::fromUtf8(res::kReorderSummary.text.data(),
                                        static_cast<qsizetype>(res::kReorderSummary.text.size()));
    for (const ReorderCounts& c : {result.tv, result.radio})
        summary = summary.arg(c.matched).arg(c.byName).arg(c.added()).arg(c.notFound());
    doc.prompter().message(summary.toStdString(), res::kReorderSummary.caption, res::kReorderSummary.icon);
}

} // namespace tovanel::ui
