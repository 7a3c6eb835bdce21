#pragma once

#include <memory>

#include "RoadLayout.h"

// The benchmark world built straight on Bullet, with no wrapper: the same road, barriers
// and triggers, and a btRaycastVehicle for the bus and each car. It is the baseline the
// engine's physics is measured against in the same run.
class BareBulletWorld {
public:
    // With `driving`, every wheel pulls with the same force the engine's wheels get.
    BareBulletWorld(const bench::RoadLayout& layout, bool driving);
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    void Step(float dt);
    // The closest hit of a ray, triggers included, as a plain Bullet query makes it.
    bool Raycast(const bench::RoadLayout::Ray& ray) const;
    // How many wheels touch the ground after the last step, of how many.
    int WheelsOnGround() const;
    int WheelCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
