#pragma once

// Marks a text for the translation catalogue where it stands. lupdate reads
// the marker (as an alias of QT_TRANSLATE_NOOP); the compiler sees the text
// alone, so the tables stay plain data without Qt. The editor looks the text
// up under the same context when it shows it.
#define TOVANEL_TR(context, text) text

// The same text under one more name: an entry of its own in the catalogue,
// so that one Turkish text can stand for several English ones. lupdate reads
// it as an alias of QT_TRANSLATE_NOOP3, the third argument naming the use.
#define TOVANEL_TR3(context, text, use) text
