/*
 * Picks the plate colour by the label's contrast ratio against each candidate, with a tie going to
 * dark.
 */
#include "paint_maze/banner_plate.h"

#include "platform/ui/graphics.h"

using namespace platform;

Color BannerPlate::PlateFor(const Color& label, const Color& dark, const Color& light) {
    return ContrastRatio(label, dark) >= ContrastRatio(label, light) ? dark : light;
}

void BannerPlate::Start() {
    Text* label = text.Get();
    Image* image = plate.Get();
    if (label && image) image->color = PlateFor(label->color, dark, light);
}
