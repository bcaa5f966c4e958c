// The yardstick: what a form of stock widgets with as many rows as the region inspector costs on this machine.

#include "Benchmarks/Painting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QScrollArea>
#include <QSpinBox>

namespace zq::benchmarks {
namespace {

constexpr int rowCount = 41;
constexpr int menuItemCount = 12;

/// Spin boxes, combo boxes and check boxes in turn: 14, 14 and 13 of them.
QWidget* control(int row) {
    if (row % 3 == 0)
        return new QSpinBox;
    if (row % 3 == 2)
        return new QCheckBox;
    auto* menu = new QComboBox;
    for (int item = 0; item < menuItemCount; ++item)
        menu->addItem("Item " + QString::number(item));
    return menu;
}

std::unique_ptr<QScrollArea> openPlainForm() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int row = 0; row < rowCount; ++row)
        form->addRow("Parameter " + QString::number(row), control(row));
    auto area = std::make_unique<QScrollArea>();
    area->setWidgetResizable(true);
    area->setWidget(page);
    showAndPaint(*area);
    return area;
}

void PlainFormOpen(benchmark::State& state) {
    measureOpening(state, openPlainForm);
}
BENCHMARK(PlainFormOpen);

void PlainFormRefresh(benchmark::State& state) {
    const auto form = openPlainForm();
    const auto spinBoxes = form->findChildren<QSpinBox*>();
    for (auto _ : state) {
        for (QSpinBox* box : spinBoxes)
            box->setValue((box->value() + 1) % box->maximum());
        settle();
    }
}
BENCHMARK(PlainFormRefresh);

} // namespace
} // namespace zq::benchmarks
