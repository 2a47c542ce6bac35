// The dialog's preview pane: how long one update takes on the sample drawings.
#pragma once

// Prints, for samples/demo, samples/mixed and samples/sjis, the median and the worst time of one
// update of the open pane, the form driven as the dialogs drive it.
void PreviewUpdateRows();
