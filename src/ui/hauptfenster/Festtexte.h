#pragma once

class QWidget;

// The window's boxes that say the same whatever is entered: the instructions
// with the link to more information above the form, and the copyright with
// the web site's link below the info box. Their links open the site.
void ErzeugeGebrauchsanweisung(QWidget* flaeche);
// Returns the box, whose free corner takes the panel's toggle.
QWidget* ErzeugeCopyright(QWidget* flaeche);
