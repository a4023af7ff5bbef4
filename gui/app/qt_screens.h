#pragma once
// The modal screens the core asks for. Each method opens its form and returns
// when it is closed; a screen whose form has not been built yet says so in a
// plain notice instead.

#include <string>

#include "core/app/platform.h"

namespace kvt::gui {

class QtScreens final : public Screens {
public:
    explicit QtScreens(MessageBoxes& boxes) : m_boxes(boxes) {}

    void showMultipleChoice(MultipleChoice& screen) override;
    void showMatching(Matching& screen) override;
    void showSorting(Sorting& screen) override;
    void showScore(const ScoreReport& report) override;
    void showSetup() override;
    void showNameEntry() override;
    void showHallOfFame() override;
    void showEditor() override;

private:
    void notAvailable(const std::string& what);
    MessageBoxes& m_boxes;
};

// The notice of a part of the game that is not there yet.
std::string notAvailableText(const std::string& what);

}  // namespace kvt::gui
