#include "ExampleHost/Windows/MIDILearn/HostControls.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPointer>

namespace zq::example {

namespace {

constexpr const char* spokenProperty = "zqSpokenValue";

/// Speaks the text that the screen shows, where Qt's own interface speaks the position, and still reads and sets the
/// position as a number.
class SpokenSliderInterface final : public QAccessibleWidget,
                                    public QAccessibleValueInterface,
                                    public ReadOnlyTextInterface {
public:
    explicit SpokenSliderInterface(QAbstractSlider& slider) : QAccessibleWidget(&slider, QAccessible::Slider) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return slider() ? slider()->value() : QVariant(); }
    void setCurrentValue(const QVariant& value) override {
        if (slider())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider() ? slider()->maximum() : QVariant(); }
    QVariant minimumValue() const override { return slider() ? slider()->minimum() : QVariant(); }
    QVariant minimumStepSize() const override { return slider() ? slider()->singleStep() : QVariant(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyTextInterface::text;

private:
    // Null while the slider is being destroyed.
    QAbstractSlider* slider() const { return qobject_cast<QAbstractSlider*>(object()); }
    QString shown() const { return slider() ? slider()->property(spokenProperty).toString() : QString(); }
    QString readOnlyText() const override { return shown(); }
    QRect textRect() const override { return rect(); }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* slider = qobject_cast<QAbstractSlider*>(object);
    return slider && slider->property(spokenProperty).isValid() ? new SpokenSliderInterface(*slider) : nullptr;
}

} // namespace

void speakValue(QAbstractSlider& slider, const std::string& shown) {
    // Qt asks the factory installed last first, and its own was installed with the application.
    static const bool isInstalled = (QAccessible::installFactory(makeInterface), true);
    (void)isInstalled;
    const bool isNew = !slider.property(spokenProperty).isValid();
    if (!isNew && slider.property(spokenProperty).toString() == qString(shown))
        return;
    slider.setProperty(spokenProperty, qString(shown));
    // An interface that Qt made before knows nothing of the text.
    if (QAccessibleInterface* made = isNew ? QAccessible::queryAccessibleInterface(&slider) : nullptr;
        made && !dynamic_cast<SpokenSliderInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    accessibleValueDidChange(slider);
}

void identify(QWidget& widget, const std::string& identifier, const std::string& name) {
    widget.setObjectName(qString(identifier));
    widget.setAccessibleName(qString(name));
}

namespace {

/// One undo step for each press of a slider, from the press to the release, whatever the press does. The step opens
/// before the slider sees the press: a dial jumps to where it is pressed, and a slider's groove moves by a page, before
/// Qt calls the slider pressed, if it ever does. A slider that is hidden or destroyed in mid-drag is never released, so
/// the guard ends the step then too. When something else ends it, such as Undo or a new selection, the guard takes the
/// mouse away; a slider goes on following it regardless, so the rest of that drag is held back here.
///
/// Whether the slider is down is followed from its signals rather than asked: a slider that is destroyed with the focus
/// loses it, and so ends its edit, when it is no longer a slider.
class SliderDrag final : public QObject {
public:
    SliderDrag(QAbstractSlider& slider, std::shared_ptr<UndoHistory> history)
        : QObject(&slider),
          history_(std::move(history)),
          edit_(slider, [history = history_] { history->close(); }),
          isDown_(slider.isSliderDown()) {
        slider.installEventFilter(this);
        connect(&slider, &QAbstractSlider::sliderPressed, this, [this] {
            isDown_ = true;
            begin();
        });
        // What a slider changes as it comes up, such as a wheel springing back, belongs to the step.
        connect(&slider, &QAbstractSlider::sliderReleased, this, [this] {
            isDown_ = false;
            edit_.end();
        });
    }

private:
    void begin() {
        if (!edit_.isOpen() && edit_.begin())
            history_->open();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Only the first button begins a gesture; a second one joins the gesture under way.
            if (const auto* press = static_cast<QMouseEvent*>(event); press->buttons() == press->button()) {
                const QPointer slider = watched;
                isInterrupted_ = false;
                begin();
                // Ending somebody else's edit can destroy the slider.
                return !slider;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The release comes here even after a press that the slider ignored. A slider that went down ends the
            // step once it is up.
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton && !isDown_)
                edit_.end();
            return false;
        case QEvent::UngrabMouse:
            isInterrupted_ = isDown_;
            return false;
        case QEvent::MouseMove:
            return isInterrupted_;
        default:
            return false;
        }
    }

    std::shared_ptr<UndoHistory> history_;
    EditGuard edit_;
    bool isDown_;
    bool isInterrupted_ = false;
};

} // namespace

void groupDragsForUndo(QAbstractSlider& slider, const std::shared_ptr<UndoHistory>& history) {
    new SliderDrag(slider, history);
}

QWidget* titledPlate(QWidget* heading, QWidget* content) {
    return platter(vStack({heading, content, spacer()}), Color::contentBackground(), 8, 10);
}

} // namespace zq::example
