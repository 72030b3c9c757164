#pragma once
// The looks of StyleButton, one drawing per ButtonType. PaintButton clears the image, fills the
// face and then calls the drawing of the current type in the state to show; after it, PaintButton
// itself draws the pictures (PaintPictures), so a drawing never does.
//
// Adding a look: write `void drawXxx(ButtonPainter&, LookState)` in a file of its own, declare it
// here and put it into the table in StyleButtonLooks.cpp under its ButtonType. A drawing uses
// the painter's primitives and colour set, and calls PaintCaption(painter, mode) once, where its
// steps place the caption. A drawing that changes a property for a moment (the bold caption of
// the gradient bar) puts it back with a qScopeGuard, so that it is put back also when a step
// fails.

#include <cstdint>

namespace installer::controls {

class ButtonPainter;

enum class LookState {
  Normal,    // enabled, up
  Pressed,   // enabled, down
  Disabled,  // Enabled False, whatever the state
};

using LookDrawing = void (*)(ButtonPainter& painter, LookState state);

// The caption mode most drawings use: the hover colours while the pointer is over a normal
// button, the pressed mode, or the look's own disabled mode.
std::uint8_t captionModeFor(const ButtonPainter& painter, LookState state,
                            std::uint8_t disabledMode);

// The drawing of a ButtonType; nullptr for the types that draw nothing over the face (btBare and
// values outside 1 to 14).
LookDrawing lookFor(std::int32_t buttonType);

// btGradientRounded: vertical gradient, dark blue frame with corner dots, hover and focus rings.
void drawGradientRounded(ButtonPainter& painter, LookState state);

// StyleButtonBevelLooks.cpp: bevels and outlines over the plain face.
void drawRaised(ButtonPainter& painter, LookState state);
void drawDoubleBevel(ButtonPainter& painter, LookState state);
void drawLightFrame(ButtonPainter& painter, LookState state);
// btFlatFramed, btFlatHover and btBevelHover.
void drawFlatOrHoverBevel(ButtonPainter& painter, LookState state);
void drawTransparent(ButtonPainter& painter, LookState state);
void drawOval(ButtonPainter& painter, LookState state);

// StyleButtonPanelLooks.cpp: looks with a face of their own.
void drawLightRounded(ButtonPainter& painter, LookState state);
void drawFocusBox(ButtonPainter& painter, LookState state);
void drawHighlightHover(ButtonPainter& painter, LookState state);
void drawGradientBar(ButtonPainter& painter, LookState state);

}  // namespace installer::controls
