// zarnovi-widget-gallery: the widget gallery in a window to try the widgets by hand (drag
// the lists, type into the boxes, move the slider), or headless with a screenshot.
//   zarnovi-widget-gallery [--headless] [--exit-after SECONDS] [--screenshots DIR]
#include "tests/screens/widgets/WidgetGallery.h"
#include "tools/demo/StandaloneScene.h"

int main(int argc, char** argv) {
    const StandaloneScene gallery{"zarnovi-widget-gallery", "Widget gallery", "widget-gallery.png",
                                  1};
    return runStandaloneScene(argc, argv, gallery, [] { return createWidgetGallery(); });
}
