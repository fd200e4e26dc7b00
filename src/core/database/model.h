#pragma once

#include <cstdint>
#include <string_view>

namespace tovanel {

enum class ModelClass { Normal, Positioner, TwinTunerPvr, SingleTunerPvr };

struct ModelInfo {
    ModelClass modelClass;
    bool isPositioner;
    bool isTwinTuner; // true for both PVR classes
};

// The class of a receiver is decided by the last decimal digit of its model code.
ModelInfo ClassifyModel(std::uint16_t modelCode);

// "Normal Model", "Positioner Model", "Twin-Tuner PVR Model", "Single-Tuner PVR Model".
std::string_view modelClassText(ModelClass modelClass);

} // namespace tovanel
