/*
 * Declares the builder for the cell inspector and for the inspector of its default values. The
 * context is taken over once, at construction, while the host's clip manager resources come in
 * with each call. Both public builders are const, so a call leaves the factory's own members as
 * they were.
 */
#pragma once

#include "ZQApplication/Inspectors/Cell/CellInspectorMenuEnumerators.h"
#include "ZQApplication/Inspectors/Cell/MultiClipManagerResources.h"
#include "ZQApplication/Inspectors/Factories/InspectorAssembly.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"

namespace zq {

/// The cell builders' share of `InternalInspectorFactoryContext`, with the factory's sections.
struct CellInspectorFactoryContext {
    std::shared_ptr<InspectorSectionRepository> sectionsRepository{};
    std::shared_ptr<ParameterUpdatePublisher> parameterUpdatePublisher{};
    std::shared_ptr<UndoTransaction> undoTransaction{};
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter{};
    std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel{};
    CellInspectorMenuEnumerators cellInspectorMenuEnumerators{};
    // Empty unless it is set, whereas the internal context starts with a callback that returns
    // false. Calling an empty `std::function` throws.
    std::function<bool()> useIndividualRegionColors{};
};

/// Builds the two kinds of cell inspector for `InternalInspectorFactory`.
class CellInspectorFactory {
public:
    explicit CellInspectorFactory(CellInspectorFactoryContext context) : context_(std::move(context)) {}

    ReplaceableInspector cellInspector(const MultiClipManagerResources& resources) const;
    Inspector cellDefaultValuesInspector(const MultiClipManagerResources& resources) const;

private:
    // Declared only, which is enough for the reference parameter below and keeps the details of a
    // kind out of this header.
    struct Kind;

    ReplaceableInspector buildCellInspector(const Kind& kind, const MultiClipManagerResources& resources) const;

    CellInspectorFactoryContext context_;
};

} // namespace zq
