/*
 * Fills in a missing HOME from the account entry of the real user id, leaving a non-empty value
 * untouched.
 */
#include "platform/home_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

void fnEnsureHomeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    const passwd* account = ::getpwuid(::getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] != '\0')
        qputenv("HOME", QByteArray(account->pw_dir));
}
