#pragma once
// The modal screens the core asks for. Each method opens its form and returns
// when it is closed; a screen whose form has not been built yet says so in a
// plain notice instead.

#include <string>

#include "core/app/platform.h"

namespace kvt {
struct State;
}

namespace kvt::gui {

class QtScreens final : public Screens {
public:
    // The forms work on `state`; the hall-of-fame forms also play their sound
    // and open the online pages through `sound` and `links`.
    QtScreens(State& state, MessageBoxes& boxes, SoundOutput& sound, LinkOpener& links)
        : m_state(state), m_boxes(boxes), m_sound(sound), m_links(links) {}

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
    State& m_state;
    MessageBoxes& m_boxes;
    SoundOutput& m_sound;
    LinkOpener& m_links;
};

// The notice of a part of the game that is not there yet.
std::string notAvailableText(const std::string& what);

}  // namespace kvt::gui
