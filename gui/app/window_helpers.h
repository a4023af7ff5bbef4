#pragma once
// Placing windows: every form centres itself on the screen when it loads, and
// the question screens centre their frame when resized.

class QWidget;

namespace kvt::gui {

// Puts the form's outer rectangle (frame and caption included) in the middle
// of its screen.
void centerForm(QWidget* form);

// Hides the frame, places it at half the difference between the form's outer
// size and its own, and shows it again. Because the outer size includes the
// form's border and caption, the frame sits a little below and right of the
// centre of the form's inner area.
void centerFrame(QWidget* frame, QWidget* form);

}  // namespace kvt::gui
