#pragma once

#include <QString>

namespace tovanel::ui {

// The values the form exchanges with its controls: the view loads the
// controls from them and reads them back with their validation messages.
struct FormValues {
    int lnbPower = 0;
    int sw12V = 0;
    int tone22k = 0;
    int lowerLnb = 0;
    QString upperLnbText;
    QString satelliteNameText;
    QString transponderText;
    QString favoriteText;
    int scrambled = 0;
    int locked = 0;
    int skip = 0;
    QString modelText;
    unsigned pcrPid = 0;
    unsigned pmtPid = 0;
    unsigned videoPid = 0;
    unsigned audioPid = 0;
    unsigned serviceId = 0;
    int loopMode = -1;
    // The tuner whose LNB settings the satellite page shows (0 or 1).
    int tunerIndex = -1;
};

} // namespace tovanel::ui
