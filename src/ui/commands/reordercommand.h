#pragma once

namespace tovanel::ui {

class CTovanelView;

// "Referans listeden sırala…": asks for an older list (the reference), puts
// both service tables of the open list into its order with its skip and lock
// marks and, when the user agrees, its favourite groups; one edit. Shows the
// summary and refills the page. Nothing changes when the reference is refused.
void ReorderLikeReference(CTovanelView& view);

} // namespace tovanel::ui
