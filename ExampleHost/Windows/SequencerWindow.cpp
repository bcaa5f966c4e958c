#include "ExampleHost/Windows/SequencerWindow.h"

#include "ExampleHost/Adapters/StepSequencer/SequencerLibrary.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "ExampleHost/Windows/ValueDisplay.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"
#include "ZQApplication/StepSequencer/EditModeTraits.h"
#include "ZQApplication/StepSequencer/StepSequencerPitchConfigInteractor.h"
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerPitchConfigView.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace zq::example {

namespace {

using Context = ZQStepSequencerRandomizationContext;

constexpr double popoverWidth = 340;
/// What the dual view's tabs add to the height of a page.
constexpr int tabsHeight = 45;

const auto velocityFormatter = std::make_shared<VelocityFormatter>();

/// As tall as the library prefers, or taller where this font and these texts need it.
class PopoverContent final : public QWidget {
public:
    PopoverContent(QWidget* content, int preferredHeight) : preferredHeight_(preferredHeight) {
        setLayout(vStackLayout({content}));
    }

private:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            const int width = scaled(popoverWidth, *this);
            setFixedSize(width, std::max(scaled(preferredHeight_, *this), layout()->totalHeightForWidth(width)));
        }
        return QWidget::event(event);
    }

    int preferredHeight_;
};

/// Keeps exactly one row of the steps selected, as the sequencer always has a selected row.
///
/// A command that would leave none selected (Ctrl and a click on the selected row, or the clearing with which a screen
/// reader's selection begins) changes nothing, and one that selects replaces the row. Re-selecting once the selection
/// has become empty would not do: a screen reader clears and then adds, which would leave two rows selected.
class RowSelection final : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (selection.isEmpty())
            return;
        const QModelIndex row = selection.constFirst().topLeft();
        if (command.testFlag(Select) || (command.testFlag(Toggle) && !isRowSelected(row.row(), row.parent())))
            QItemSelectionModel::select(QItemSelection(row, row), ClearAndSelect | Rows);
    }
};

QTableWidget* stepTable(const Pattern& pattern) {
    auto* table = new QTableWidget(saturate<int>(pattern.rows.size()), PatternRow::stepCount);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setVerticalHeaderItem(row, new QTableWidgetItem(qString(elementAt(pattern.rows, row)->name)));
        for (int step = 0; step < table->columnCount(); ++step) {
            table->setItem(row, step, new QTableWidgetItem);
            table->item(row, step)->setTextAlignment(Qt::AlignCenter);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setCornerButtonEnabled(false);
    // The view leaves the deletion of its former selection model to us.
    const std::unique_ptr<QItemSelectionModel> former(table->selectionModel());
    table->setSelectionModel(new RowSelection(table->model(), table));
    table->selectRow(0);
    accessibilityLabel(*table, "Steps");
    return table;
}

} // namespace

SequencerWindow::SequencerWindow()
    : HostWindow("Step Sequencer"),
      sequencer_(std::make_shared<Sequencer>(history())),
      editModeMenu_(new QComboBox),
      steps_(stepTable(sequencer_->document.state())),
      rowButton_(button("Randomize Row…", &SequencerWindow::randomizeRow)),
      patternButton_(button("Randomize Pattern…", &SequencerWindow::randomizePattern)),
      dualButton_(button("Velocity and Value…", &SequencerWindow::randomizeVelocityAndValue)),
      pitchButton_(button("Pitch…", &SequencerWindow::configurePitch)) {
    installSequencerLibrary();
    for (const EditModeInfo& mode : editModes)
        editModeMenu_->addItem(mode.name);
    editModeMenu_->setCurrentIndex(EditMode::velocity);
    accessibilityLabel(*editModeMenu_, "Edit Mode");
    auto* keyAndScale = new QCheckBox("Offer key and scale");
    keyAndScale->setChecked(sequencer_->globalKeyAndScaleEnabled());

    setCentralWidget(vStack({hStack({new Label("Edit Mode"), editModeMenu_, spacer(), keyAndScale}),
                             {steps_, 1},
                             hStack({rowButton_, patternButton_, dualButton_, spacer(), pitchButton_})},
                            {.padding = 12}));
    setEnvironment(*centralWidget(), midiEventFormatter, velocityFormatter);
    resize(scaled(620, *this), scaled(300, *this));

    connect(editModeMenu_, &QComboBox::currentIndexChanged, this, [this] { showPattern(); });
    // The row shown selected, which a screen reader can change without moving the current cell.
    connect(steps_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const Int row = steps_->selectionModel()->selectedRows().value(0).row();
        if (std::exchange(sequencer_->selectedRow, row) != row)
            EditGuard::interruptAny();
    });
    connect(keyAndScale, &QCheckBox::toggled, this, [this](bool isOn) { sequencer_->offerKeyAndScale(isOn); });
    observers_.push_back(sequencer_->document.didChange.connect([this](ChangeCause) { showPattern(); }));
    observers_.push_back(sequencer_->didAskToDismiss.connect([this] {
        if (popover_)
            popover_->close();
    }));
    showPattern();
}

QPushButton* SequencerWindow::button(const QString& title, void (SequencerWindow::*action)()) {
    auto* button = new QPushButton(title);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

ZQStepSequencerEditMode SequencerWindow::editMode() const {
    return saturate<ZQStepSequencerEditMode>(editModeMenu_->currentIndex());
}

void SequencerWindow::showPattern() {
    for (int row = 0; row < steps_->rowCount(); ++row) {
        int step = 0;
        for (const Int value : elementAt(sequencer_->document.state().rows, row)->values.at(editMode()))
            steps_->item(row, step++)
                ->setText(editModes.at(editMode()).isSwitch() ? (value ? "On" : "–") : QString::number(value));
    }
}

SequencerWindow::Page SequencerWindow::page(ZQStepSequencerEditMode mode, Context context) {
    const auto state = sequencer_->settings(mode);
    const auto interactor =
        std::make_shared<StepSequencerRandomizationInteractor>(sequencer_, state, context, velocityFormatter);
    ParameterComponentsBuilder components;
    components.build<StepSequencerRandomizationParameterID>(
        interactor,
        {.midiEventFormatter = velocityFormatter, .parameterPublisher = std::make_shared<ValueDisplay>(*this)});
    components.controller()->update();
    return {{components.viewModel(), components.controller(), state}, interactor->contentHeight()};
}

void SequencerWindow::randomizeRow() {
    randomize(*rowButton_, Context::row);
}

void SequencerWindow::randomizePattern() {
    randomize(*patternButton_, Context::pattern);
}

void SequencerWindow::randomize(QPushButton& anchor, Context context) {
    const auto [components, height] = page(editMode(), context);
    present(anchor,
            new StepSequencerRandomizationView(components.viewModel, components.controller, context, components.state,
                                               velocityFormatter, sequencer_),
            height);
}

void SequencerWindow::randomizeVelocityAndValue() {
    const Page velocity = page(EditMode::velocity, Context::pattern);
    const Page value = page(EditMode::automationValue, Context::pattern);
    present(*dualButton_, new StepSequencerDualRandomizationView(velocity.components, value.components, sequencer_),
            std::max(velocity.contentHeight, value.contentHeight) + tabsHeight);
}

void SequencerWindow::configurePitch() {
    ParameterComponentsBuilder components;
    components.build<StepSequencerPitchConfigParameterID>(
        std::make_shared<StepSequencerPitchConfigInteractor>(sequencer_));
    components.controller()->update();
    auto* view = new StepSequencerPitchConfigView(components.viewModel(), components.controller(), sequencer_);
    // The Key and Scale rows show only while the host offers them.
    const auto update = [controller = components.controller()](const auto&...) { controller->update(); };
    view->retain(sequencer_->document.didChange.connect(update));
    view->retain(sequencer_->keyAndScaleOfferDidChange.connect(update));
    present(*pitchButton_, view, StepSequencerPitchConfigView::preferredHeight);
}

void SequencerWindow::present(QPushButton& anchor, QWidget* content, int preferredHeight) {
    // A screen reader can press a button that lies behind the open one.
    if (popover_)
        popover_->close();
    // As when the button is pressed, also for a popover opened from elsewhere; the focus comes back to it on closing.
    anchor.setFocus(Qt::OtherFocusReason);
    pending_ = {&anchor, std::make_unique<PopoverContent>(content, preferredHeight)};
    // A popup that opens before the window is first activated holds the keyboard while that happens, and the window
    // then stays without the focus after the popup has closed.
    if (hasBeenActive_)
        presentPending();
}

void SequencerWindow::presentPending() {
    if (auto [anchor, content] = std::move(pending_); content)
        popover_ = presentPopover(*anchor, content.release(), {.title = anchor->text().chopped(1).toStdString()});
}

bool SequencerWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !std::exchange(hasBeenActive_, true))
        presentPending();
    return HostWindow::event(event);
}

} // namespace zq::example
