/*
 * Asks before a destructive action, in a sheet with two texts and two buttons. presentAlert builds
 * the sheet and has it watch the owner before Sheet takes it over, so that hiding the owner ends
 * it too. Cancel only ends the sheet; the other button ends it and then runs the action.
 */
#include "ZQApplication/Platform/Views/Alert.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QPushButton>

namespace zq {

namespace {

class AlertSheet final : public Sheet, public AccessibleElement {
public:
    explicit AlertSheet(Alert alert) : Sheet(alert.destructiveButton, {290, 0}) {
        zqAccessibilityIdentifier(*this, "alert");
        accessibilityLabel(*this, alert.title);
        accessibilityHint(*this, alert.message);

        auto* cancel = makeButton(localized("Cancel"), [this] { endSheet(); });
        setCancelButton(cancel);
        // Only the action is moved out of `alert`, since its texts are still read below.
        confirm_ = makeButton(alert.destructiveButton, [this, action = std::move(alert.action)] {
            endSheet();
            action();
        });
        QWidget* texts = vStack({
            new Label(alert.title, {.font = Font::headline(), .alignment = Qt::AlignCenter, .wraps = true}),
            new Label(
                alert.message,
                {.font = Font::footnote(), .color = Color::secondary(), .alignment = Qt::AlignCenter, .wraps = true}),
        });
        setLayout(vStackLayout({texts, hStack({cancel, confirm_})}, {.spacing = 16, .padding = 18}));
        // Return and Space both land on Cancel, so a stray key cannot confirm.
        cancel->setDefault(true);
        cancel->setFocus();
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::AlertMessage; }
    bool combinesChildren() const override { return false; }

private:
    void refresh() override {
        QPalette colors;
        colors.setColor(QPalette::ButtonText, qColor(Color::destructive()));
        confirm_->setPalette(colors);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return Sheet::eventFilter(watched, event);
        // A spontaneous hide comes from the window system, as when the window is minimized, and
        // leaves the alert open.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            endSheet();
        return false;
    }

    QPushButton* confirm_;
};

} // namespace

void presentAlert(QWidget& owner, Alert alert) {
    auto sheet = std::make_unique<AlertSheet>(std::move(alert));
    // The filter needs the raw pointer, so it is installed before ownership moves on. Qt drops it
    // when the sheet is destroyed.
    owner.installEventFilter(sheet.get());
    Sheet::present(std::move(sheet), owner);
}

} // namespace zq
