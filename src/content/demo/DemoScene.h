#pragma once

namespace br {

class Camera;
class GameObject;

// A street to look at: grass, a road with lane markings, a bus with the camera behind it,
// traffic, buildings and trees under a day sky. Used by the demo, the screenshot tests and
// the benchmarks; `blocks` repeats the street ahead to make the scene bigger.
class DemoScene {
public:
    struct Options {
        int blocks = 1;
        int carsPerBlock = 2;
    };
    struct Result {
        GameObject* bus = nullptr;
        Camera* camera = nullptr;
        int renderers = 0;
    };

    static Result Build(const Options& options);
    static Result Build() { return Build(Options{}); }

private:
    static void Populate(const Options& options, Result& result);
};

}  // namespace br
