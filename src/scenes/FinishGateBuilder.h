#pragma once

namespace br {

class GameObject;
struct TrackBox;

// The look of the finish: a gate that reads as one from far down the road, with a post beyond
// each barrier, a FINISH banner across the top and a chequered strip on the road. It has no
// collider of its own; the finish zone it stands on keeps the rule.
class FinishGateBuilder {
public:
    // Builds the gate under `finish`, the zone object standing at the box's base. `clearance`
    // is how far beyond the road's edge the posts stand.
    static void Build(const TrackBox& box, float clearance, bool night, GameObject* finish);

    // Where the banner's lower edge is above the road, its height, and the posts' radius.
    static constexpr float BannerBottom = 5.2f;
    static constexpr float BannerHeight = 1.5f;
    static constexpr float PostRadius = 0.28f;

    FinishGateBuilder() = delete;
};

}  // namespace br
