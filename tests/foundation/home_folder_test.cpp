#include "platform/home_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

// Without HOME the player's folders would fall under the root folder; the account's home stands in.
// A HOME that is set is left alone.
TEST(HomeFolder, AnUnsetOrEmptyHomeIsTakenFromTheAccount)
{
    const QByteArray saved = qgetenv("HOME");
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        if (home == nullptr)
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        fnEnsureHomeFolder();
        EXPECT_EQ(qgetenv("HOME"), QByteArray(account->pw_dir));
    }
    qputenv("HOME", "/tmp/somewhere-else");
    fnEnsureHomeFolder();
    EXPECT_EQ(qgetenv("HOME"), QByteArray("/tmp/somewhere-else"));
    qputenv("HOME", saved);
}
