#pragma once

#include "ExampleHost/Scenes.h"
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/PanelWindow.h"

#include <QAbstractSlider>
#include <QLabel>
#include <gmock/gmock.h>

namespace zq::test {

/// The example host's MIDI-learn window with its panel, on a clock that the test moves.
class MIDILearnJourney : public testing::Test {
protected:
    explicit MIDILearnJourney(std::string_view scene = "midi-learn") : window_(example::openScene(scene)) { wait(); }

    example::HostWindow& host() const { return *window_; }
    example::MIDILearnWindow& window() const { return static_cast<example::MIDILearnWindow&>(*window_); }
    PanelWindow& panel() const { return window().panel(); }

    /// Lets the throttle and the animations run out.
    void wait() {
        for (int turn = 0; turn < 3; ++turn) {
            settle();
            queue.advance(Duration(200));
        }
        settle();
    }

    /// Clicks whatever has that identifier or name, in the panel or in the window.
    void tap(const std::string& name) {
        click(find(window(), name));
        wait();
    }

    /// Takes hold of one of the mixer's parameters, as in "Keys.Volume", without moving it.
    void touch(const std::string& parameter) {
        QWidget& control = find(window(), parameter);
        const auto* slider = qobject_cast<QAbstractSlider*>(&control);
        const int grip =
            slider ? 8 + (control.width() - 16) * slider->value() / slider->maximum() : control.width() - 2;
        click(control, {grip, control.height() / 2});
        wait();
    }

    /// Moves one of the controller's knobs or faders with the keyboard.
    void turn(const std::string& control, Qt::Key key = Qt::Key_Up) {
        window().activateWindow();
        find(window(), control).setFocus();
        settle();
        press(key);
        wait();
    }

    /// Assigns the knob to each of the parameters; the last ends up in the first row.
    void learn(std::initializer_list<const char*> parameters) {
        tap("learnButton");
        for (const char* parameter : parameters) {
            touch(parameter);
            turn("knob");
        }
        tap("learnButton");
    }

    QWidget& row(int index) const { return find(panel(), "controlRow_" + std::to_string(index)); }

    /// What a screen reader says for each row.
    std::vector<std::string> rows() const {
        std::vector<std::string> spoken;
        for (int index = 0; index <= std::ssize(window().surface().assignments.all()); ++index) {
            if (QWidget* shown = findShowing(panel(), "controlRow_" + std::to_string(index)))
                spoken.push_back(accessibleName(*shown));
        }
        return spoken;
    }

    /// Clicks the row's chevron.
    void openRow(int index) {
        QWidget& half = find(row(index), "deviceControl");
        click(half, {half.width() - 15, half.height() / 2});
        wait();
    }

    /// Opens a pop-up or menu and picks from it.
    void pick(const std::string& name, const std::vector<std::string>& path) {
        QWidget& control = find(panel(), name);
        click(control, {control.width() - 14, control.height() / 2});
        pickFromMenu(path);
        wait();
    }

    /// The texts of the labels that the panel is showing.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const QLabel* label : panel().findChildren<QLabel*>()) {
            if (label->isVisible())
                all.push_back(label->text().toStdString());
        }
        return all;
    }

    /// What the mixer's parameter reads, as in "0.0 dB".
    std::string reading(const std::string& parameter) const { return accessibleValue(find(window(), parameter)); }

    ManualQueue queue;

private:
    std::unique_ptr<example::HostWindow> window_;
};

} // namespace zq::test
