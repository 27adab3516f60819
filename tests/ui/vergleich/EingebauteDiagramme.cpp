// The comparison's window is looked into as a DVergleich: the test program
// has the chart module built in, so that the window and the test share one
// DVergleich class rather than the loaded module bringing its own.
#include <QtPlugin>

Q_IMPORT_PLUGIN(Diagrammplugin)
