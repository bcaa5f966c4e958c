<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZQApplication</name>
    <message>
        <source>%d Bars</source>
        <extracomment>String representation of Clock with Bars</extracomment>
        <translation>%d Bars</translation>
    </message>
    <message>
        <source>%d Bars, %d Beats</source>
        <extracomment>String representation of Clock with Bars, and Beats</extracomment>
        <translation>%d Bars, %d Beats</translation>
    </message>
    <message>
        <source>%d Bars, %d Beats, %d Divisions</source>
        <extracomment>String representation of Clock with Bars, Beats, and Divisions</extracomment>
        <translation>%d Bars, %d Beats, %d Divisions</translation>
    </message>
    <message>
        <source>%d Bars, %d Beats, %d Divisions, %d Ticks</source>
        <extracomment>String representation of Clock with Bars, Beats, Divisons, and Ticks</extracomment>
        <translation>%d Bars, %d Beats, %d Divisions, %d Ticks</translation>
    </message>
    <message>
        <source>%d Bars, %d Beats, %d Divisions, %d Ticks, %d Subticks</source>
        <extracomment>String representation of Clock with Bars, Beats, Divisons, Ticks, and Subticks</extracomment>
        <translation>%d Bars, %d Beats, %d Divisions, %d Ticks, %d Subticks</translation>
    </message>
    <message>
        <source>%d Beats</source>
        <extracomment>Spoken part of a length</extracomment>
        <translation>%d Beats</translation>
    </message>
    <message>
        <source>%d Divisions</source>
        <extracomment>Spoken part of a length</extracomment>
        <translation>%d Divisions</translation>
    </message>
    <message>
        <source>%d Ticks</source>
        <extracomment>Spoken part of a length</extracomment>
        <translation>%d Ticks</translation>
    </message>
    <message>
        <source>/</source>
        <extracomment>Separator in TimeSignaturePropertyView.</extracomment>
        <translation>/</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Absolute</source>
        <extracomment>How a MIDI control sends its values</extracomment>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Absolute (Knob/Fader)</source>
        <extracomment>Menu item: how a MIDI control sends its values</extracomment>
        <translation>Absolute (Knob/Fader)</translation>
    </message>
    <message>
        <source>Activate to collapse</source>
        <translation>Activate to collapse</translation>
    </message>
    <message>
        <source>Activate to expand</source>
        <translation>Activate to expand</translation>
    </message>
    <message>
        <source>Activate to use value input</source>
        <extracomment>Accessibility hint read out to the user when a value can be scrubbed/tapped</extracomment>
        <translation>Activate to use value input</translation>
    </message>
    <message>
        <source>Ambience Removal</source>
        <translation>Ambience Removal</translation>
    </message>
    <message>
        <source>Any MIDI Port</source>
        <extracomment>Menu item: listen on every MIDI input</extracomment>
        <translation>Any MIDI Port</translation>
    </message>
    <message>
        <source>Assignments List</source>
        <extracomment>Accessibility label for the group containing the assignments and the learn button in the MIDI Learn panel</extracomment>
        <translation>Assignments List</translation>
    </message>
    <message>
        <source>Assignments that are available in all projects will not be affected.

This action cannot be undone.</source>
        <translation>Assignments that are available in all projects will not be affected.

This action cannot be undone.</translation>
    </message>
    <message>
        <source>At Rec-End</source>
        <translation>At Rec-End</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Label of the currently selected Default Value inspector</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmented</translation>
    </message>
    <message>
        <source>Automation Point</source>
        <extracomment>Name of automation point inspector in the inspector hierarchy</extracomment>
        <translation>Automation Point</translation>
    </message>
    <message>
        <source>Available in all projects</source>
        <translation>Available in all projects</translation>
    </message>
    <message>
        <source>Available in this project</source>
        <translation>Available in this project</translation>
    </message>
    <message>
        <source>BPM</source>
        <extracomment>Beats per minute unit of measure
Suffix for beats per minute unit of measure</extracomment>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that returns to the previous page</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Bar %d</source>
        <extracomment>Spoken part of a position</extracomment>
        <translation>Bar %d</translation>
    </message>
    <message>
        <source>Bass Note</source>
        <translation>Bass Note</translation>
    </message>
    <message>
        <source>Beat %d</source>
        <extracomment>Spoken part of a position</extracomment>
        <translation>Beat %d</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Behavior</translation>
    </message>
    <message>
        <source>Bluetooth MIDI Devices…</source>
        <extracomment>Last entry of the MIDI port menus in Track Inspector</extracomment>
        <translation>Bluetooth MIDI Devices…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel label for Use MIDI Input button in Chord Inspector View</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>Name of cell inspector in the inspector hierarchy</extracomment>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Cell Color</source>
        <translation>Cell Color</translation>
    </message>
    <message>
        <source>Cell Defaults</source>
        <extracomment>Name of cell defaults inspector in the inspector hierarchy</extracomment>
        <translation>Cell Defaults</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Cell Length</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <extracomment>Keypad key that makes the entry negative or positive</extracomment>
        <translation>Change Sign</translation>
    </message>
    <message>
        <source>Channel</source>
        <extracomment>Precedes the number of a MIDI channel</extracomment>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Channel Strip Behavior</source>
        <translation>Channel Strip Behavior</translation>
    </message>
    <message>
        <source>Choose the MIDI port for the assignment.</source>
        <translation>Choose the MIDI port for the assignment.</translation>
    </message>
    <message>
        <source>Chord</source>
        <extracomment>Name of chord inspector in the inspector hierarchy</extracomment>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Chord Group</source>
        <extracomment>Name of chord inspector in the inspector hierarchy</extracomment>
        <translation>Chord Group</translation>
    </message>
    <message>
        <source>Chord Types</source>
        <translation>Chord Types</translation>
    </message>
    <message>
        <source>Clip Length</source>
        <translation>Clip Length</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button that closes the MIDI Learn panel</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Collapse Details</source>
        <translation>Collapse Details</translation>
    </message>
    <message>
        <source>Collapse Fade End</source>
        <translation>Collapse Fade End</translation>
    </message>
    <message>
        <source>Collapse Fade Start</source>
        <translation>Collapse Fade Start</translation>
    </message>
    <message>
        <source>Collapse General</source>
        <translation>Collapse General</translation>
    </message>
    <message>
        <source>Collapse More</source>
        <translation>Collapse More</translation>
    </message>
    <message>
        <source>Collapse Play</source>
        <translation>Collapse Play</translation>
    </message>
    <message>
        <source>Collapse Quantize</source>
        <translation>Collapse Quantize</translation>
    </message>
    <message>
        <source>Collapse Record</source>
        <translation>Collapse Record</translation>
    </message>
    <message>
        <source>Collapse Spatial Playback</source>
        <translation>Collapse Spatial Playback</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Collapsed</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>Continuous</source>
        <extracomment>Kind of an assigned parameter</extracomment>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Corvel</source>
        <extracomment>Corvel label in Default Region Type popup in Track Inspector</extracomment>
        <translation>Corvel</translation>
    </message>
    <message>
        <source>Create Assignment to Keyboard Shortcut</source>
        <translation>Create Assignment to Keyboard Shortcut</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Assignment settings that match none of the offered behaviors</extracomment>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Decay</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <extracomment>Keypad key</extracomment>
        <translation>Decimal Separator</translation>
    </message>
    <message>
        <source>Decrement</source>
        <extracomment>Keypad key</extracomment>
        <translation>Decrement</translation>
    </message>
    <message>
        <source>Default Region Type</source>
        <translation>Default Region Type</translation>
    </message>
    <message>
        <source>Delay</source>
        <extracomment>Label of the delay in Track Inspector</extracomment>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Delay Unit</source>
        <translation>Delay Unit</translation>
    </message>
    <message>
        <source>Delay in Milliseconds</source>
        <extracomment>Entry of the delay unit menu in Track Inspector</extracomment>
        <translation>Delay in Milliseconds</translation>
    </message>
    <message>
        <source>Delay in Ticks</source>
        <extracomment>Entry of the delay unit menu in Track Inspector</extracomment>
        <translation>Delay in Ticks</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Keypad key that removes the last digit</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All Assignments</source>
        <translation>Delete All Assignments</translation>
    </message>
    <message>
        <source>Delete All Assignments?</source>
        <translation>Delete All Assignments?</translation>
    </message>
    <message>
        <source>Delete All Project Assignments</source>
        <translation>Delete All Project Assignments</translation>
    </message>
    <message>
        <source>Delete All Project Assignments?</source>
        <translation>Delete All Project Assignments?</translation>
    </message>
    <message>
        <source>Delete Assignment</source>
        <translation>Delete Assignment</translation>
    </message>
    <message>
        <source>Delete the Assignment "%@"?</source>
        <translation>Delete the Assignment "%@"?</translation>
    </message>
    <message>
        <source>Denominator</source>
        <extracomment>Denominator for time signature TimeSignaturePropertyView</extracomment>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminished</translation>
    </message>
    <message>
        <source>Direct</source>
        <extracomment>MIDI value mode</extracomment>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Division %d</source>
        <extracomment>Spoken part of a position</extracomment>
        <translation>Division %d</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that closes a sheet</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Edit Assignment</source>
        <translation>Edit Assignment</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Keypad key that sends the entry</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Expand Details</source>
        <translation>Expand Details</translation>
    </message>
    <message>
        <source>Expand Fade End</source>
        <translation>Expand Fade End</translation>
    </message>
    <message>
        <source>Expand Fade Start</source>
        <translation>Expand Fade Start</translation>
    </message>
    <message>
        <source>Expand General</source>
        <translation>Expand General</translation>
    </message>
    <message>
        <source>Expand More</source>
        <translation>Expand More</translation>
    </message>
    <message>
        <source>Expand Play</source>
        <translation>Expand Play</translation>
    </message>
    <message>
        <source>Expand Quantize</source>
        <translation>Expand Quantize</translation>
    </message>
    <message>
        <source>Expand Record</source>
        <translation>Expand Record</translation>
    </message>
    <message>
        <source>Expand Spatial Playback</source>
        <translation>Expand Spatial Playback</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Fade End</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Fade End</translation>
    </message>
    <message>
        <source>Fade Start</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Fade Start</translation>
    </message>
    <message>
        <source>Fill Gaps</source>
        <translation>Fill Gaps</translation>
    </message>
    <message>
        <source>Fine Tune</source>
        <translation>Fine Tune</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>MIDI value mode</extracomment>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Focused Track</source>
        <extracomment>An assignment that follows the focused track</extracomment>
        <translation>Focused Track</translation>
    </message>
    <message>
        <source>Focused track assignments apply to the currently focused track if it contains the parameter.</source>
        <translation>Focused track assignments apply to the currently focused track if it contains the parameter.</translation>
    </message>
    <message>
        <source>Follow Tempo</source>
        <translation>Follow Tempo</translation>
    </message>
    <message>
        <source>For buttons and switches.</source>
        <translation>For buttons and switches.</translation>
    </message>
    <message>
        <source>For buttons that only send a message when pressed.</source>
        <translation>For buttons that only send a message when pressed.</translation>
    </message>
    <message>
        <source>For controls such as knobs, faders, wheels, and touch strips.</source>
        <translation>For controls such as knobs, faders, wheels, and touch strips.</translation>
    </message>
    <message>
        <source>For endless rotary encoders.</source>
        <translation>For endless rotary encoders.</translation>
    </message>
    <message>
        <source>Formant Shift</source>
        <translation>Formant Shift</translation>
    </message>
    <message>
        <source>Formant Track</source>
        <translation>Formant Track</translation>
    </message>
    <message>
        <source>Formants</source>
        <translation>Formants</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Freeze Mode</source>
        <translation>Freeze Mode</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Game Controller</translation>
    </message>
    <message>
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Generate random values within the specified range for all steps in the row.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Generate random values within the specified range for all steps in the row.</translation>
    </message>
    <message>
        <source>Generate random values within the specified range for all steps in the targeted rows.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Generate random values within the specified range for all steps in the targeted rows.</translation>
    </message>
    <message>
        <source>Global Resolution</source>
        <translation>Global Resolution</translation>
    </message>
    <message>
        <source>Global Track Events</source>
        <extracomment>Name of global track events inspector in the inspector hierarchy</extracomment>
        <translation>Global Track Events</translation>
    </message>
    <message>
        <source>Grain Size</source>
        <translation>Grain Size</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Name of group inspector in the inspector hierarchy</extracomment>
        <translation>Group</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of a help button</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Caption of the higher of two notes</extracomment>
        <translation>High</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Ignore MIDI Notes While Learning</source>
        <translation>Ignore MIDI Notes While Learning</translation>
    </message>
    <message>
        <source>Increment</source>
        <extracomment>Keypad key
What a MIDI control does to its parameter</extracomment>
        <translation>Increment</translation>
    </message>
    <message>
        <source>Increment By</source>
        <translation>Increment By</translation>
    </message>
    <message>
        <source>Internal MIDI In</source>
        <translation>Internal MIDI In</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Key Limit</source>
        <translation>Key Limit</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <extracomment>Subtitle of an assignment to a key command</extracomment>
        <translation>Keyboard Shortcut</translation>
    </message>
    <message>
        <source>Learn Device Control</source>
        <translation>Learn Device Control</translation>
    </message>
    <message>
        <source>Learn MIDI</source>
        <extracomment>Title for MIDI Learn panel</extracomment>
        <translation>Learn MIDI</translation>
    </message>
    <message>
        <source>Learn Orvid Control</source>
        <translation>Learn Orvid Control</translation>
    </message>
    <message>
        <source>Learning Device Control</source>
        <extracomment>Accessibility value of a row that waits for a MIDI control</extracomment>
        <translation>Learning Device Control</translation>
    </message>
    <message>
        <source>Learning Orvid Control</source>
        <extracomment>Accessibility value of a row that waits for a parameter</extracomment>
        <translation>Learning Orvid Control</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Lock Time Position</source>
        <translation>Lock Time Position</translation>
    </message>
    <message>
        <source>Lock Time Position is on</source>
        <translation>Lock Time Position is on</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Loop Length</source>
        <translation>Loop Length</translation>
    </message>
    <message>
        <source>Loop Offset</source>
        <translation>Loop Offset</translation>
    </message>
    <message>
        <source>Loop Start</source>
        <translation>Loop Start</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Caption of the lower of two notes</extracomment>
        <translation>Low</translation>
    </message>
    <message>
        <source>Lower Key Limit</source>
        <translation>Lower Key Limit</translation>
    </message>
    <message>
        <source>Lower Velocity Limit</source>
        <translation>Lower Velocity Limit</translation>
    </message>
    <message>
        <source>MIDI</source>
        <extracomment>Label of the currently selected Default Value inspector
MIDI label in Default Region Type popup in Track Inspector</extracomment>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>MIDI Control</translation>
    </message>
    <message>
        <source>MIDI Feedback</source>
        <translation>MIDI Feedback</translation>
    </message>
    <message>
        <source>MIDI In Channel</source>
        <translation>MIDI In Channel</translation>
    </message>
    <message>
        <source>MIDI Input</source>
        <translation>MIDI Input</translation>
    </message>
    <message>
        <source>MIDI Message</source>
        <translation>MIDI Message</translation>
    </message>
    <message>
        <source>MIDI Out Channel</source>
        <translation>MIDI Out Channel</translation>
    </message>
    <message>
        <source>MIDI Output</source>
        <translation>MIDI Output</translation>
    </message>
    <message>
        <source>MIDI values 63 and below turn off %@. MIDI values 64 and above turn it on.</source>
        <translation>MIDI values 63 and below turn off %@. MIDI values 64 and above turn it on.</translation>
    </message>
    <message>
        <source>MIDI values 63 and below turn on %@. MIDI values 64 and above turn it off.</source>
        <translation>MIDI values 63 and below turn on %@. MIDI values 64 and above turn it off.</translation>
    </message>
    <message>
        <source>Major</source>
        <extracomment>Title of a group of major scales in a menu</extracomment>
        <translation>Major</translation>
    </message>
    <message>
        <source>Minor</source>
        <extracomment>Title of a group of minor scales in a menu</extracomment>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Misc</source>
        <extracomment>Title of a group of misc scales in a menu</extracomment>
        <translation>Misc</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens the menu of the MIDI Learn panel
Spoken name of the button that opens the submix page</extracomment>
        <translation>More</translation>
    </message>
    <message>
        <source>Move a MIDI
control</source>
        <extracomment>Label in the MIDI Learn Recents list when learning was started</extracomment>
        <translation>Move a MIDI
control</translation>
    </message>
    <message>
        <source>Move a Orvid Pro control</source>
        <extracomment>Label in the MIDI Learn Recents list when learning was started</extracomment>
        <translation>Move a Orvid Pro control</translation>
    </message>
    <message>
        <source>Move a control in Orvid Pro or on your
MIDI device to start assigning.</source>
        <extracomment>Text shown for empty assignment when no assignments are available and learning is started in MIDI Learn panel</extracomment>
        <translation>Move a control in Orvid Pro or on your
MIDI device to start assigning.</translation>
    </message>
    <message>
        <source>Move a control to create
a new assignment.</source>
        <extracomment>Text shown for empty assignment when assignments are available and learning is started in MIDI Learn panel</extracomment>
        <translation>Move a control to create
a new assignment.</translation>
    </message>
    <message>
        <source>Moving the encoder triggers the keyboard shortcut.</source>
        <translation>Moving the encoder triggers the keyboard shortcut.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No Reset</source>
        <translation>No Reset</translation>
    </message>
    <message>
        <source>No Transpose</source>
        <translation>No Transpose</translation>
    </message>
    <message>
        <source>No assignments. Start learning
to create an assignment.</source>
        <extracomment>Text shown for empty assignment when learning is stopped in MIDI Learn panel</extracomment>
        <translation>No assignments. Start learning
to create an assignment.</translation>
    </message>
    <message>
        <source>Non-zero MIDI values trigger the keyboard shortcut.</source>
        <translation>Non-zero MIDI values trigger the keyboard shortcut.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Label for Device Control when no device control is assigned, yet</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Name of note inspector in the inspector hierarchy</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes in this pattern are shown as chord degrees that follow the Chord track.</source>
        <extracomment>footer help text in a step sequencer popover for configuring pitch and scale</extracomment>
        <translation>Notes in this pattern are shown as chord degrees that follow the Chord track.</translation>
    </message>
    <message>
        <source>Notes in this pattern are shown as chord degrees that follow the region chords.</source>
        <extracomment>footer help text in a step sequencer popover for configuring pitch and scale</extracomment>
        <translation>Notes in this pattern are shown as chord degrees that follow the region chords.</translation>
    </message>
    <message>
        <source>Notes in this pattern are transposed to the project key at the start of the region.</source>
        <extracomment>footer help text in a step sequencer popover for configuring pitch and scale</extracomment>
        <translation>Notes in this pattern are transposed to the project key at the start of the region.</translation>
    </message>
    <message>
        <source>Notes in this pattern belong to the %@ %@ scale.</source>
        <extracomment>footer help text in a step sequencer popover for configuring pitch and scale</extracomment>
        <translation>Notes in this pattern belong to the %@ %@ scale.</translation>
    </message>
    <message>
        <source>Numerator</source>
        <extracomment>Numerator for time signature TimeSignaturePropertyView
Title for Time Signature popup value</extracomment>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Octave</source>
        <extracomment>Heading in the note chooser</extracomment>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Octave %@</source>
        <extracomment>A key of the note chooser</extracomment>
        <translation>Octave %@</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>Off Value</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Offset the values of all steps in the row by a random amount ±.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Offset the values of all steps in the row by a random amount ±.</translation>
    </message>
    <message>
        <source>Offset the values of all steps in the targeted rows by a random amount ±.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Offset the values of all steps in the targeted rows by a random amount ±.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>On Value</translation>
    </message>
    <message>
        <source>Ondra</source>
        <translation>Ondra</translation>
    </message>
    <message>
        <source>Ondra &amp; Follow</source>
        <translation>Ondra &amp; Follow</translation>
    </message>
    <message>
        <source>Ondra Mode</source>
        <translation>Ondra Mode</translation>
    </message>
    <message>
        <source>Ondra Pitch</source>
        <extracomment>Name of the pitch mode in Track Inspector</extracomment>
        <translation>Ondra Pitch</translation>
    </message>
    <message>
        <source>One's Complement</source>
        <extracomment>MIDI value format</extracomment>
        <translation>One's Complement</translation>
    </message>
    <message>
        <source>One's Complement format interprets:
• MIDI value 1 as +1
• MIDI value 126 as -1</source>
        <extracomment>Explains a MIDI value format</extracomment>
        <translation>One's Complement format interprets:
• MIDI value 1 as +1
• MIDI value 126 as -1</translation>
    </message>
    <message>
        <source>Original Tempo</source>
        <translation>Original Tempo</translation>
    </message>
    <message>
        <source>Orvid Pro</source>
        <translation>Orvid Pro</translation>
    </message>
    <message>
        <source>Orvid control</source>
        <translation>Orvid control</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pattern</source>
        <extracomment>Name of pattern inspector in the inspector hierarchy
Pattern label in Default Region Type popup in Track Inspector</extracomment>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percussive</translation>
    </message>
    <message>
        <source>Pinned assignments apply to the specific track or plug-in instance.</source>
        <translation>Pinned assignments apply to the specific track or plug-in instance.</translation>
    </message>
    <message>
        <source>Pinned to Track %@</source>
        <translation>Pinned to Track %@</translation>
    </message>
    <message>
        <source>Pitch Source</source>
        <translation>Pitch Source</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Play From</source>
        <translation>Play From</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Prefer Focused Track Mode for New Assignments</source>
        <translation>Prefer Focused Track Mode for New Assignments</translation>
    </message>
    <message>
        <source>Pressing the toggle increments the %@ within the Range.</source>
        <translation>Pressing the toggle increments the %@ within the Range.</translation>
    </message>
    <message>
        <source>Pressing the toggle performs the keyboard shortcut.</source>
        <translation>Pressing the toggle performs the keyboard shortcut.</translation>
    </message>
    <message>
        <source>Pressing the toggle sets %@ to the On Value. Pressing the toggle again sets it to the Off Value.</source>
        <translation>Pressing the toggle sets %@ to the On Value. Pressing the toggle again sets it to the Off Value.</translation>
    </message>
    <message>
        <source>Pressing the toggle sets %@ to the On Value. Releasing the toggle sets it to the Off Value.</source>
        <translation>Pressing the toggle sets %@ to the On Value. Releasing the toggle sets it to the Off Value.</translation>
    </message>
    <message>
        <source>Pressing the toggle sets %@ to the Value.</source>
        <translation>Pressing the toggle sets %@ to the Value.</translation>
    </message>
    <message>
        <source>Pressing the toggle sets the %@ value.</source>
        <translation>Pressing the toggle sets the %@ value.</translation>
    </message>
    <message>
        <source>Pressing the toggle turns off %@. Releasing the toggle turns it on.</source>
        <translation>Pressing the toggle turns off %@. Releasing the toggle turns it on.</translation>
    </message>
    <message>
        <source>Pressing the toggle turns on %@. Pressing the toggle again turns it off.</source>
        <translation>Pressing the toggle turns on %@. Pressing the toggle again turns it off.</translation>
    </message>
    <message>
        <source>Pressing the toggle turns on %@. Releasing the toggle turns it off.</source>
        <translation>Pressing the toggle turns on %@. Releasing the toggle turns it off.</translation>
    </message>
    <message>
        <source>Pressing the trigger increments the %@ within the Range.</source>
        <translation>Pressing the trigger increments the %@ within the Range.</translation>
    </message>
    <message>
        <source>Pressing the trigger performs the keyboard shortcut.</source>
        <translation>Pressing the trigger performs the keyboard shortcut.</translation>
    </message>
    <message>
        <source>Pressing the trigger sets the %@ to the On Value. Pressing the trigger again sets it to the Off Value.</source>
        <translation>Pressing the trigger sets the %@ to the On Value. Pressing the trigger again sets it to the Off Value.</translation>
    </message>
    <message>
        <source>Pressing the trigger sets the %@ to the Value.</source>
        <translation>Pressing the trigger sets the %@ to the Value.</translation>
    </message>
    <message>
        <source>Pressing the trigger sets the %@ value.</source>
        <translation>Pressing the trigger sets the %@ value.</translation>
    </message>
    <message>
        <source>Pressing the trigger turns %@ on. Pressing the trigger again turns it off.</source>
        <translation>Pressing the trigger turns %@ on. Pressing the trigger again turns it off.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Probability</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Project Start</source>
        <extracomment>Project Start string shown as replacement for the corresponding clock value in Global Tracks Inspector</extracomment>
        <translation>Project Start</translation>
    </message>
    <message>
        <source>Q Loop Start</source>
        <translation>Q Loop Start</translation>
    </message>
    <message>
        <source>Q Start</source>
        <translation>Q Start</translation>
    </message>
    <message>
        <source>Q-Algorithm</source>
        <translation>Q-Algorithm</translation>
    </message>
    <message>
        <source>Q-AntiFlam</source>
        <translation>Q-AntiFlam</translation>
    </message>
    <message>
        <source>Q-Flam</source>
        <translation>Q-Flam</translation>
    </message>
    <message>
        <source>Q-Length</source>
        <translation>Q-Length</translation>
    </message>
    <message>
        <source>Q-Range</source>
        <translation>Q-Range</translation>
    </message>
    <message>
        <source>Q-Reference</source>
        <translation>Q-Reference</translation>
    </message>
    <message>
        <source>Q-Strength</source>
        <translation>Q-Strength</translation>
    </message>
    <message>
        <source>Q-Swing</source>
        <translation>Q-Swing</translation>
    </message>
    <message>
        <source>Q-Velocity</source>
        <translation>Q-Velocity</translation>
    </message>
    <message>
        <source>Quantize</source>
        <translation>Quantize</translation>
    </message>
    <message>
        <source>Randomize the values of all steps in the row according to the Probability amount.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Randomize the values of all steps in the row according to the Probability amount.</translation>
    </message>
    <message>
        <source>Randomize the values of all steps in the targeted rows according to the Probability amount.</source>
        <extracomment>footer help text in a step sequencer popover for configuring randomization parameters</extracomment>
        <translation>Randomize the values of all steps in the targeted rows according to the Probability amount.</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Range</translation>
    </message>
    <message>
        <source>Range Lower Bound</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Range Lower Bound</translation>
    </message>
    <message>
        <source>Range Max</source>
        <translation>Range Max</translation>
    </message>
    <message>
        <source>Range Min</source>
        <translation>Range Min</translation>
    </message>
    <message>
        <source>Range Upper Bound</source>
        <extracomment>Step Sequencer randomization option</extracomment>
        <translation>Range Upper Bound</translation>
    </message>
    <message>
        <source>Rec-Length</source>
        <translation>Rec-Length</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Region</source>
        <extracomment>Name of region inspector for a cell in the inspector hierarchy
Name of region inspector in the inspector hierarchy</extracomment>
        <translation>Region</translation>
    </message>
    <message>
        <source>Region Defaults</source>
        <extracomment>Name of region defaults inspector in the inspector hierarchy</extracomment>
        <translation>Region Defaults</translation>
    </message>
    <message>
        <source>Relative</source>
        <extracomment>How a MIDI control sends its values
MIDI value mode</extracomment>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Relative (Encoder Knob)</source>
        <extracomment>Menu item: how a MIDI control sends its values</extracomment>
        <translation>Relative (Encoder Knob)</translation>
    </message>
    <message>
        <source>Releasing the toggle sets %@ to the Value.</source>
        <translation>Releasing the toggle sets %@ to the Value.</translation>
    </message>
    <message>
        <source>Releasing the toggle sets the %@ to the On Value. Releasing the toggle again sets it to the Off Value.</source>
        <translation>Releasing the toggle sets the %@ to the On Value. Releasing the toggle again sets it to the Off Value.</translation>
    </message>
    <message>
        <source>Releasing the toggle sets the %@ value.</source>
        <translation>Releasing the toggle sets the %@ value.</translation>
    </message>
    <message>
        <source>Releasing the toggle turns on %@. Releasing the toggle again turns it off.</source>
        <translation>Releasing the toggle turns on %@. Releasing the toggle again turns it off.</translation>
    </message>
    <message>
        <source>Repeat Until Released</source>
        <translation>Repeat Until Released</translation>
    </message>
    <message>
        <source>Resize Panel</source>
        <extracomment>Accessibility label for the resize handle of the MIDI Learn panel</extracomment>
        <translation>Resize Panel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Root Note</source>
        <translation>Root Note</translation>
    </message>
    <message>
        <source>Rotate</source>
        <extracomment>MIDI value mode</extracomment>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Name of row inspector in the inspector hierarchy</extracomment>
        <translation>Row</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scaled</source>
        <extracomment>MIDI value mode</extracomment>
        <translation>Scaled</translation>
    </message>
    <message>
        <source>Scene</source>
        <extracomment>Name of scene inspector in the inspector hierarchy</extracomment>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Select label in Default Region Type popup in Track Inspector</extracomment>
        <translation>Select</translation>
    </message>
    <message>
        <source>Select Next Track</source>
        <translation>Select Next Track</translation>
    </message>
    <message>
        <source>Select Previous Track</source>
        <translation>Select Previous Track</translation>
    </message>
    <message>
        <source>Send Value</source>
        <translation>Send Value</translation>
    </message>
    <message>
        <source>Send values back to your MIDI controller when the %@ value changes. [Learn more…](%@)</source>
        <extracomment>The name of a parameter, and the address of a help page</extracomment>
        <translation>Send values back to your MIDI controller when the %@ value changes. [Learn more…](%@)</translation>
    </message>
    <message>
        <source>Set Value</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Set Value</translation>
    </message>
    <message>
        <source>Set Value on Press</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Set Value on Press</translation>
    </message>
    <message>
        <source>Set Value on Release</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Set Value on Release</translation>
    </message>
    <message>
        <source>Sign-Magnitude</source>
        <extracomment>MIDI value format</extracomment>
        <translation>Sign-Magnitude</translation>
    </message>
    <message>
        <source>Sign-Magnitude format interprets:
• MIDI value 1 as +1
• MIDI value 65 as -1</source>
        <extracomment>Explains a MIDI value format</extracomment>
        <translation>Sign-Magnitude format interprets:
• MIDI value 1 as +1
• MIDI value 65 as -1</translation>
    </message>
    <message>
        <source>Slice Length</source>
        <translation>Slice Length</translation>
    </message>
    <message>
        <source>Spatial Playback</source>
        <extracomment>Title of an inspector section</extracomment>
        <translation>Spatial Playback</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Learning</source>
        <extracomment>Start Learning label for button in MIDI Learn panel.</extracomment>
        <translation>Start Learning</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>Name of step inspector in the inspector hierarchy</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Stop Learning</source>
        <extracomment>Stop Learning label for button in MIDI Learn panel.</extracomment>
        <translation>Stop Learning</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Sus 2</source>
        <translation>Sus 2</translation>
    </message>
    <message>
        <source>Sus 4</source>
        <translation>Sus 4</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>Name of take inspector in the inspector hierarchy</extracomment>
        <translation>Take</translation>
    </message>
    <message>
        <source>Take Folder</source>
        <extracomment>Name of take folder inspector in the inspector hierarchy</extracomment>
        <translation>Take Folder</translation>
    </message>
    <message>
        <source>The MIDI value that your controller sends when the toggle is pressed.</source>
        <translation>The MIDI value that your controller sends when the toggle is pressed.</translation>
    </message>
    <message>
        <source>The global resolution applies to all relative assignments that use it. [Learn more...](%@)</source>
        <translation>The global resolution applies to all relative assignments that use it. [Learn more...](%@)</translation>
    </message>
    <message>
        <source>The interpreted values of %@ adjust %@ in steps over the Range.</source>
        <translation>The interpreted values of %@ adjust %@ in steps over the Range.</translation>
    </message>
    <message>
        <source>The name applies to all assignments for this MIDI message on this channel and port.</source>
        <translation>The name applies to all assignments for this MIDI message on this channel and port.</translation>
    </message>
    <message>
        <source>The values of %@ (%@ to %@) are scaled onto the Range.</source>
        <extracomment>A MIDI message with its lowest and its highest value</extracomment>
        <translation>The values of %@ (%@ to %@) are scaled onto the Range.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message>
        <source>This assignment was made in Orvid Pro for Orrin and can't be edited in Orvid Pro for Pelta.</source>
        <translation>This assignment was made in Orvid Pro for Orrin and can't be edited in Orvid Pro for Pelta.</translation>
    </message>
    <message>
        <source>Tick %d</source>
        <extracomment>Spoken part of a position</extracomment>
        <translation>Tick %d</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Time Signature</source>
        <translation>Time Signature</translation>
    </message>
    <message>
        <source>To decrement the %@, set Increment By to a negative value.</source>
        <translation>To decrement the %@, set Increment By to a negative value.</translation>
    </message>
    <message>
        <source>To pin the assignment to a specific track, focus a track that contains the parameter.</source>
        <translation>To pin the assignment to a specific track, focus a track that contains the parameter.</translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>How a MIDI control sends its values
Kind of an assigned parameter
MIDI value mode
What a MIDI control does to its parameter</extracomment>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Toggle (Button)</source>
        <extracomment>Menu item: how a MIDI control sends its values</extracomment>
        <translation>Toggle (Button)</translation>
    </message>
    <message>
        <source>Toggle (Momentary)</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Toggle (Momentary)</translation>
    </message>
    <message>
        <source>Toggle on Press</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Toggle on Press</translation>
    </message>
    <message>
        <source>Toggle on Release</source>
        <extracomment>What a MIDI control does to its parameter</extracomment>
        <translation>Toggle on Release</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>Name of track inspector in the inspector hierarchy</extracomment>
        <translation>Track</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpose</translation>
    </message>
    <message>
        <source>Trigger</source>
        <extracomment>How a MIDI control sends its values
Kind of an assigned parameter
What a MIDI control does to its parameter</extracomment>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger Mode</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>Turning the encoder clockwise turns on %@. Turning the encoder counterclockwise turns it off.</source>
        <translation>Turning the encoder clockwise turns on %@. Turning the encoder counterclockwise turns it off.</translation>
    </message>
    <message>
        <source>Two's Complement</source>
        <extracomment>MIDI value format</extracomment>
        <translation>Two's Complement</translation>
    </message>
    <message>
        <source>Two's Complement format interprets:
• MIDI value 1 as +1
• MIDI value 127 as -1</source>
        <extracomment>Explains a MIDI value format</extracomment>
        <translation>Two's Complement format interprets:
• MIDI value 1 as +1
• MIDI value 127 as -1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <extracomment>MIDI value format</extracomment>
        <translation>Unsigned</translation>
    </message>
    <message>
        <source>Upper Key Limit</source>
        <translation>Upper Key Limit</translation>
    </message>
    <message>
        <source>Upper Velocity Limit</source>
        <translation>Upper Velocity Limit</translation>
    </message>
    <message>
        <source>Use Global Resolution</source>
        <translation>Use Global Resolution</translation>
    </message>
    <message>
        <source>Use MIDI Input</source>
        <extracomment>Use MIDI Input label in Chord Inspector View</extracomment>
        <translation>Use MIDI Input</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Velocity Limit</source>
        <translation>Velocity Limit</translation>
    </message>
    <message>
        <source>Velocity Offset</source>
        <translation>Velocity Offset</translation>
    </message>
    <message>
        <source>Voice Isolation</source>
        <translation>Voice Isolation</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>Wrap Around</translation>
    </message>
    <message>
        <source>X-OR</source>
        <extracomment>MIDI value mode</extracomment>
        <translation>X-OR</translation>
    </message>
    <message>
        <source>beat per minute</source>
        <extracomment>Singular form of beats per minute unit of measure for Narrel</extracomment>
        <translation>beat per minute</translation>
    </message>
    <message>
        <source>beats per minute</source>
        <extracomment>Beats per minute unit of measure for Narrel</extracomment>
        <translation>beats per minute</translation>
    </message>
    <message>
        <source>cent</source>
        <extracomment>Cent unit of meassure for Narrel</extracomment>
        <translation>cent</translation>
    </message>
    <message>
        <source>ct</source>
        <extracomment>Cent unit of measure</extracomment>
        <translation>ct</translation>
    </message>
    <message>
        <source>dB</source>
        <extracomment>Decibel unit of measure
Decibel unit of measure for Narrel</extracomment>
        <translation>dB</translation>
    </message>
    <message>
        <source>diminished 7</source>
        <translation>diminished 7</translation>
    </message>
    <message>
        <source>inactive assignment</source>
        <extracomment>Accessibility hint for an assignment which is currently inactive because the controller is not connected</extracomment>
        <translation>inactive assignment</translation>
    </message>
    <message>
        <source>infinity</source>
        <extracomment>Spoken for a setting that has no limit</extracomment>
        <translation>infinity</translation>
    </message>
    <message>
        <source>major 7</source>
        <translation>major 7</translation>
    </message>
    <message>
        <source>millisecond</source>
        <extracomment>Singular form of milliseconds unit of meassure for Narrel</extracomment>
        <translation>millisecond</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <extracomment>Spoken for the delay unit in Track Inspector
milliseconds unit of meassure for Narrel</extracomment>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds unit of measure</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>multiple values</source>
        <extracomment>Label for the asterisk indicating a mixed value selection</extracomment>
        <translation>multiple values</translation>
    </message>
    <message>
        <source>no three</source>
        <translation>no three</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>Label when no color is selected e.g. for a Marker</extracomment>
        <translation>not set</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>seconds unit of measure</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Singular form of seconds unit of meassure for Narrel</extracomment>
        <translation>second</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>seconds unit of meassure for Narrel</extracomment>
        <translation>seconds</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>The suffix added to the number of selected events. The text is shown below the inspector hierarchy when a event inspector is shown</extracomment>
        <translation>selected</translation>
    </message>
    <message>
        <source>semitone</source>
        <extracomment>Singular form of semitones unit of meassure for Narrel</extracomment>
        <translation>semitone</translation>
    </message>
    <message>
        <source>semitones</source>
        <extracomment>Semitones unit of meassure for Narrel</extracomment>
        <translation>semitones</translation>
    </message>
    <message>
        <source>st</source>
        <extracomment>Semitone unit of measure</extracomment>
        <translation>st</translation>
    </message>
    <message>
        <source>step</source>
        <extracomment>Singular form of steps unit of measure
Singular form of steps unit of measure for Narrel</extracomment>
        <translation>step</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>Steps unit of measure for Narrel
steps unit of measure</extracomment>
        <translation>steps</translation>
    </message>
    <message>
        <source>tick</source>
        <extracomment>Singular form of ticks unit of meassure for Narrel</extracomment>
        <translation>tick</translation>
    </message>
    <message>
        <source>ticks</source>
        <extracomment>Spoken for the delay unit in Track Inspector
ticks unit of meassure for Narrel</extracomment>
        <translation>ticks</translation>
    </message>
    <message>
        <source>tk</source>
        <extracomment>ticks unit of measure</extracomment>
        <translation>tk</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>♭13</source>
        <translation>♭13</translation>
    </message>
    <message>
        <source>♭5</source>
        <translation>♭5</translation>
    </message>
    <message>
        <source>♭9</source>
        <translation>♭9</translation>
    </message>
    <message>
        <source>♯11</source>
        <translation>♯11</translation>
    </message>
    <message>
        <source>♯5</source>
        <translation>♯5</translation>
    </message>
    <message>
        <source>♯9</source>
        <translation>♯9</translation>
    </message>
</context>
</TS>
