#pragma once

#include <cstdint>
#include <string_view>

namespace tovanel {

enum class ModelClass { Normal, Positioner, TwinTunerPvr, SingleTunerPvr };

// The class the receiver identification compares: a single-tuner PVR counts
// as normal there.
enum class IdClass { Normal, Positioner, TwinTuner };

// Everything that follows from a model code's class, decided in one place.
struct ModelInfo {
    ModelClass modelClass;
    bool isPositioner;
    bool isTwinTuner;         // true for both PVR classes
    bool hasSecondTuner;      // twin-tuner PVR only: the second tuner's controls
    IdClass idClass;          // what the identification check compares
    std::string_view fileTag; // inserted before ".std" in a saved file's name
    std::string_view text;    // "Normal Model", "Positioner Model", ...
};

// The class of a receiver is decided by the last decimal digit of its model
// code: 2 or 4 positioner, 6 twin-tuner PVR, 8 single-tuner PVR, others normal.
ModelInfo ClassifyModel(std::uint16_t modelCode);

// "Normal Model", "Positioner Model", "Twin-Tuner PVR Model", "Single-Tuner PVR Model".
std::string_view modelClassText(ModelClass modelClass);

// The model code a database stream carries: single-tuner PVR receivers take
// the twin-tuner layout under the twin-tuner code (two less).
std::uint16_t wireModelCode(std::uint16_t modelCode);

// Every tag a file name may carry, in the order a save removes them.
inline constexpr std::string_view kModelFileTags[] = {"[Normal]", "[Positioner]", "[TwinTuner]", "[OneTuner]",
                                                      "[OneTunerPvr]"};

} // namespace tovanel
