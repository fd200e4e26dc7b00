#pragma once

namespace tovanel::ui {

class CTovanelView;

// "Referans listeden sırala…": asks for an older list (the reference) and
// whether to take its favourite groups, then shows the review of what matches
// with the options (names, new services); Apply puts both service tables of
// the open list into the reference's order with its skip and lock marks, as
// one edit, and refills the page. Nothing changes when the reference is
// refused or the review cancelled, except services copied from the reference
// in the review, each copy an edit of its own.
void ReorderLikeReference(CTovanelView& view);

} // namespace tovanel::ui
