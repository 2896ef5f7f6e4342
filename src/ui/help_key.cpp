/*
 * Gives a form an F1 shortcut that opens one help page.
 */
#include "ui/help_key.h"

#include "ui/commands.h"

#include <QShortcut>
#include <QWidget>

void fnBindHelpTopic(QWidget* form, int context)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), form);
    // Limits the key to focus inside this form, so other forms can bind F1 to their own page.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, form, [context] { AppHelp(context); });
}
