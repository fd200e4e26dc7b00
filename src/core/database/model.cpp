/*
 * Maps a receiver model code to one of four fixed ModelInfo records, chosen by the code's last
 * decimal digit. The display text and the code written to a database stream are both derived from
 * that record, so modelClassText returns the same strings ClassifyModel carries.
 */
#include "database/model.h"

namespace tovanel {

namespace {

constexpr ModelInfo kNormal{ModelClass::Normal, false,      false,         false,
                            IdClass::Normal,    "[Normal]", "Normal Model"};
constexpr ModelInfo kPositioner{
    ModelClass::Positioner, true, false, false, IdClass::Positioner, "[Positioner]", "Positioner Model"};
constexpr ModelInfo kTwinTuner{ModelClass::TwinTunerPvr, false, true, true, IdClass::TwinTuner, "[TwinTuner]",
                               "Twin-Tuner PVR Model"};
constexpr ModelInfo kSingleTuner{
    ModelClass::SingleTunerPvr, false, true, false, IdClass::Normal, "[OneTunerPvr]",
    "Single-Tuner PVR Model"};

} // namespace

ModelInfo ClassifyModel(std::uint16_t modelCode) {
    // Only the last digit counts: 1234 % 10 is 4, a positioner, while 1230 and 1239 both fall to
    // normal.
    switch (modelCode % 10) {
    case 2:
    case 4:
        return kPositioner;
    case 6:
        return kTwinTuner;
    case 8:
        return kSingleTuner;
    default:
        return kNormal;
    }
}

std::string_view modelClassText(ModelClass modelClass) {
    switch (modelClass) {
    case ModelClass::Positioner:
        return kPositioner.text;
    case ModelClass::TwinTunerPvr:
        return kTwinTuner.text;
    case ModelClass::SingleTunerPvr:
        return kSingleTuner.text;
    case ModelClass::Normal:
        break;
    }
    return kNormal.text;
}

std::uint16_t wireModelCode(std::uint16_t modelCode) {
    // Example: 1238 ends in 8 and becomes 1236, the twin-tuner code. This cannot underflow, since
    // a code ending in 8 is at least 8.
    return ClassifyModel(modelCode).modelClass == ModelClass::SingleTunerPvr
               ? static_cast<std::uint16_t>(modelCode - 2)
               : modelCode;
}

} // namespace tovanel
