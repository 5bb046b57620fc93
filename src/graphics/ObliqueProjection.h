#pragma once
#include "graphics/GraphicsWindow.h"

namespace quandril {

class CommandTable;

// The oblique parallel projection that SRK uses and SRD sets: the receding x
// axis of space is shortened by `distortion` and drawn at `angle` degrees
// below the negative horizontal; y and z keep their length.
struct ProjectionParameters {
    double distortion = 0.5;
    double angle = 45.0;
};

// The picture of the space point (x, y, z).
WorldPoint Project(const ProjectionParameters& p, double x, double y, double z);

// SRD, SRK.
void registerObliqueProjection(CommandTable& table);

} // namespace quandril
