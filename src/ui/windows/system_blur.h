// BlurSystemLayer: blurs what lies below the system layer's windows while a window that stands over the screen shows
// (the character window, the photo window's QR panel). The blur works on quarter-size copies, so it stays cheap.
#pragma once

class Blur;

void BlurSystemLayer(bool blurred);
// The blur on the system layer's camera, made on first use.
Blur& SystemLayerBlur();
