#include "gui/app/qt_screens.h"

namespace kvt::gui {

std::string notAvailableText(const std::string& what) {
    return what + " is not available yet.";
}

void QtScreens::notAvailable(const std::string& what) { m_boxes.message(notAvailableText(what)); }

void QtScreens::showMultipleChoice(MultipleChoice&) { notAvailable("The multiple-choice screen"); }
void QtScreens::showMatching(Matching&) { notAvailable("The matching screen"); }
void QtScreens::showSorting(Sorting&) { notAvailable("The sorting screen"); }
void QtScreens::showScore(const ScoreReport&) { notAvailable("The score display"); }
void QtScreens::showSetup() { notAvailable("The setup dialog"); }
void QtScreens::showNameEntry() { notAvailable("The hall-of-fame name entry"); }
void QtScreens::showHallOfFame() { notAvailable("The hall of fame"); }
void QtScreens::showEditor() { notAvailable("The timeline editor"); }

}  // namespace kvt::gui
