#include "commands/reordercommand.h"

#include "commands/otherlistcommands.h"
#include "database/merge.h"
#include "database/reorder.h"
#include "dialogs/reorderreviewdlg.h"
#include "document/listfile.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/messages.h"
#include "view/tovanelview.h"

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
    const bool keepFavorites = !res::ask(doc.prompter(), res::kAskTakeReferenceFavorites);

    // Services of the reference the scan lacks come over as a merge of those
    // rows does, first into the review's copy of the list; on Apply the
    // copies and the reorder are one step, so that one undo takes back both.
    const auto copy = [&doc, &reference](CTovanelDoc& target, ServiceKind kind,
                                         const std::vector<std::size_t>& positions) {
        MergeOptions options;
        options.tv = kind == ServiceKind::Tv;
        options.radio = !options.tv;
        options.at = positions;
        const MergeResult result = mergeFrom(target, *reference, options);
        if (!result.merged) {
            tellMergeDoesNotFit(doc.prompter(), result);
            return false;
        }
        return (options.tv ? result.tv : result.radio).copied > 0;
    };
    ReorderOptions options;
    std::vector<ReorderReviewDialog::Copy> copies;
    {
        const RequestHold hold(view);
        ReorderReviewDialog review(doc, *reference, keepFavorites, copy, &view);
        if (review.exec() != QDialog::Accepted)
            return;
        options = review.options();
        copies = review.copies();
    }
    {
        EditScope edit(view);
        for (const ReorderReviewDialog::Copy& c : copies)
            copy(doc, c.kind, c.positions);
        reorderLike(doc, *reference, options);
    }
    // The rows, the details and the special lists show the new order.
    view.LayoutPage(view.viewPage());
    reportOutcome(&view, uiText("Status", res::kStatusReordered));
}

} // namespace tovanel::ui
