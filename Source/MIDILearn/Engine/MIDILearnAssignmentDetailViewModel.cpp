/*
 * Fills the tracked fields from a plain set of values and passes each one the record itself as its
 * owner. A detail added to `Values` reaches observers only if it also gets a tracked field and an
 * initializer here, listed in the order of declaration.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentDetailViewModel.h"

namespace zq {

MIDILearnAssignmentDetailViewModel::MIDILearnAssignmentDetailViewModel(const Values& values)
    : orvidUIControlTitle(this, values.orvidUIControlTitle),
      orvidUIControlSubtitle(this, values.orvidUIControlSubtitle),
      deviceControlTitle(this, values.deviceControlTitle),
      navigationTitle(this, values.navigationTitle),
      flipGroup(this, values.flipGroup),
      isExclusive(this, values.isExclusive),
      assignmentClass(this, values.assignmentClass),
      midiInputDevice(this, values.midiInputDevice),
      midiInputValue(this, values.midiInputValue),
      midiInputVerboseValue(this, values.midiInputVerboseValue),
      touchRelease(this, values.touchRelease),
      valueFormat(this, values.valueFormat),
      valueMode(this, values.valueMode),
      multiply(this, values.multiply),
      minValue(this, values.minValue),
      maxValue(this, values.maxValue) {}

} // namespace zq
