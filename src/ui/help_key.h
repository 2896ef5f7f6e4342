#pragma once

class QWidget;

// F1 in the form shows that page of the program's help.
void fnBindHelpTopic(QWidget* form, int context);
