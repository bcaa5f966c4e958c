/*
 * Gives the row tests two parameters, a window and a controller that turns the requests it
 * overrides into lines of text, so a test can compare a whole exchange, order included. A test
 * puts its row into the window with show(), works it, and then reads taken(). The controller only
 * records and never changes a parameter, so the host's answer to a request has to be played by the
 * test itself.
 */
#pragma once

#include "Support/Widgets.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <sstream>

namespace zq::test {

using Log = std::vector<std::string>;

/// Writes each request down as "verb id value index".
class RequestLog final : public NullParameterUpdateController {
public:
    void setParameter(const NumericParameterChangeRequest& r) override { add("set", r, r.value.doubleValue()); }
    void setParameter(const MidiParameterSetRequest& r) override { add("midi", r, r.value.value); }
    void setParameter(const StringParameterChangeRequest& r) override { add("text", r, r.value); }
    void setParameter(const SelectableParameterChangeRequest& r) override { add("select", r, r.selectedValue); }
    void changeParameter(const NumericParameterChangeRequest& r) override { add("change", r, r.value.intValue()); }
    void changeParameterWithoutLCDUpdate(const NumericParameterChangeRequest& r) override {
        add("quiet", r, r.value.intValue());
    }
    void setParameter(const BoolParameterChangeRequest& r) override { add("bool", r, r.value); }
    void triggerAction(const ActionParameterRequest& r) override { add("action", r, '-'); }
    void changeParameter(const ClockParameterChangeRequest& r) override {
        // A clock request keeps its index inside the value, so it is repacked into a type that has
        // the two fields add() reads.
        add("clock", ActionParameterRequest{r.parameterID, r.value.index}, r.value.value);
    }
    void endUpdate(Int parameterID) override { log_.push_back("end " + std::to_string(parameterID)); }

    Log taken() { return std::exchange(log_, {}); }

    std::function<void()> onRequest = [] {};

private:
    void add(const char* verb, const auto& request, const auto& value) {
        std::ostringstream line;
        line << verb << ' ' << Int(request.parameterID) << ' ' << value << ' ' << request.index;
        log_.push_back(line.str());
        // Runs after the line is stored, so a hook that deletes the row still leaves its request
        // in the log. endUpdate() does not run the hook.
        onRequest();
    }

    Log log_;
};

/// Shows one row, over the parameters 1 and 2, above a field that can take the focus.
class RowFixture : public testing::Test {
protected:
    template <class Row>
    Row& show(Row* row) {
        elsewhere = new QLineEdit;
        // A second call destroys the window of the first, so keep no reference to a row across it.
        window = shown(vStack({row, elsewhere}), {320, 100});
        return *row;
    }

    static void enter(QWidget& control, const std::string& text) {
        click(control);
        type(text);
        press(Qt::Key_Return);
    }

    static QWidget& key(const std::string& name) { return find(openPopup(), name); }

    std::shared_ptr<ParameterViewModel> parameter = std::make_shared<ParameterViewModel>(1, "0");
    std::shared_ptr<ParameterViewModel> second = std::make_shared<ParameterViewModel>(2, "9");
    std::shared_ptr<RequestLog> requests = std::make_shared<RequestLog>();
    QWidget* elsewhere = nullptr;
    // Declared last and so destroyed first, while the parameters and the log still exist.
    std::unique_ptr<QWidget> window;
};

} // namespace zq::test
