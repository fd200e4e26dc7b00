#include "database/model.h"

namespace tovanel {

ModelInfo ClassifyModel(std::uint16_t modelCode) {
    switch (modelCode % 10) {
    case 2:
    case 4:
        return {ModelClass::Positioner, true, false};
    case 6:
        return {ModelClass::TwinTunerPvr, false, true};
    case 8:
        return {ModelClass::SingleTunerPvr, false, true};
    default:
        return {ModelClass::Normal, false, false};
    }
}

std::string_view modelClassText(ModelClass modelClass) {
    switch (modelClass) {
    case ModelClass::Positioner:
        return "Positioner Model";
    case ModelClass::TwinTunerPvr:
        return "Twin-Tuner PVR Model";
    case ModelClass::SingleTunerPvr:
        return "Single-Tuner PVR Model";
    case ModelClass::Normal:
        break;
    }
    return "Normal Model";
}

} // namespace tovanel
