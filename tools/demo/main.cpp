// zarnovi-demo: the engine demo scene in a window, or headless with a screenshot.
//   zarnovi-demo [--headless] [--exit-after SECONDS] [--screenshots DIR]
// Headless runs last 5 s unless told otherwise and write DIR/demo.png.
#include "tools/demo/DemoScene.h"
#include "tools/demo/StandaloneScene.h"

int main(int argc, char** argv) {
    const StandaloneScene demo{"zarnovi-demo", "Zarnovi engine demo", "demo.png", 5};
    return runStandaloneScene(argc, argv, demo, [] { return demo::DemoScene::create(); });
}
