/*
 * Adds up the bar heights afresh on each call: ribbon 120 plus a top dock of 30 at 144 pixels per
 * inch gives 160.
 */
#include "model/window_metrics.h"

TWindowMetrics gWindowMetrics;

int fnTableAreaTop()
{
    const TWindowMetrics& window = gWindowMetrics;
    int top = window.TopDockHeight;
    if (window.RibbonVisible) {
        top = window.RibbonHeight;
        if (window.FloatingBarVisible && window.FloatingBarDockedTop)
            top += window.TopDockHeight;
    }
    if (window.PixelsPerInch > 96)
        top += 10;
    return top;
}
